// Tests of the import wizard's summary of its choices.
#include "core/importing/ImportOptions.h"

#include <gtest/gtest.h>

namespace {

// Summary is the fixed opening, the data kind, "from" and the path, then \r\n and a sentence
// chosen by source, format and separator; for the Palm device the format is NotChosen and the
// sentence is about checked-off items and merging.
TEST(ImportOptions, SummarySaysWhatComesFromWhereAndHow) {
    struct Case {
        int kind;
        int source;
        int format;
        int separator;
        std::string details;
    };
    const std::vector<Case> cases = {
        {ImportOptions::Recipes, ImportOptions::TextFile, ImportOptions::FixedWidth, ImportOptions::Tabs,
         "\r\nThe format of the data will be determined automatically."},
        {ImportOptions::ShoppingList, ImportOptions::TextFile, ImportOptions::Delimited, ImportOptions::Commas,
         "\r\nThe data is expected to be delimited by commas."},
        {ImportOptions::Inventory, ImportOptions::TextFile, ImportOptions::FixedWidth, ImportOptions::Tabs,
         "\r\nThe data is expected to be in fixed-width columns. The widths will be determined automatically."},
        {ImportOptions::ShoppingList, ImportOptions::PalmDevice, ImportOptions::NotChosen, ImportOptions::Tabs,
         "\r\nItems that were checked off on the PDA will be deleted.\r\n\r\nNOTE: If the imported data is the same "
         "as existing data, you will have a chance to merge the two sets of data."},
    };
    // Indexed by the dataKind value, so the test assumes Recipes, ShoppingList and Inventory are
    // 0, 2 and 3 in that order.
    const std::vector<std::string> kinds = {"recipes", "menu planning data", "a shopping list", "inventory data"};
    for (const auto& c : cases) {
        ImportOptions options;
        options.dataKind = c.kind;
        options.source = c.source;
        options.textFormat = c.format;
        options.separator = c.separator;
        // The path appears verbatim after "from", ending the first sentence with a full stop.
        options.path = "/home/me/list.txt";
        EXPECT_EQ(options.Summary(), "You have selected to import " + kinds[static_cast<std::size_t>(c.kind)] +
                                         " from /home/me/list.txt." + c.details);
    }
}

} // namespace
