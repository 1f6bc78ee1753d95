// The import wizard's choices, kept from one run of the wizard to the next, and the summary they make.
#include "core/importing/ImportOptions.h"

#include <array>

namespace {

// Indexed by dataKind, in the order of the DataKind enum; Summary reads any value outside 0 to 3,
// such as NoKind (-1), as index 0, "recipes".
constexpr std::array<const char*, 4> kKindNames = {"recipes", "menu planning data", "a shopping list",
                                                   "inventory data"};
// Indexed by separator, in the order of the Separator enum; Summary reads any value outside 0 to 2
// as Tabs.
constexpr std::array<const char*, 3> kSeparatorNames = {"spaces.", "tabs.", "commas."};
constexpr const char* kAutomatic = "\r\nThe format of the data will be determined automatically.";
constexpr const char* kMergeNote =
    "\r\n\r\nNOTE: If the imported data is the same as existing data, you will have a chance to merge the two sets "
    "of data.";

bool IsHandheld(int source) {
    return source == ImportOptions::PalmDevice || source == ImportOptions::PocketPcDevice;
}

} // namespace

std::string ImportOptions::Summary() const {
    const std::size_t kind = dataKind >= 0 && dataKind < 4 ? static_cast<std::size_t>(dataKind) : 0;
    std::string details;
    // The order of the branches decides the text: recipes from a text file or web page always get
    // the automatic-format line whatever textFormat holds, and only other kinds look at
    // textFormat; a handheld source ignores both.
    if (!IsHandheld(source) && dataKind == Recipes) {
        details = kAutomatic;
    } else if (!IsHandheld(source) && textFormat == FixedWidth) {
        details = "\r\nThe data is expected to be in fixed-width columns. The widths will be determined automatically.";
    } else if (!IsHandheld(source) && textFormat == Delimited) {
        // For example, separator 2 gives "The data is expected to be delimited by commas."
        details = std::string("\r\nThe data is expected to be delimited by ") +
                  kSeparatorNames[static_cast<std::size_t>(separator >= 0 && separator < 3 ? separator : Tabs)];
    } else if (!IsHandheld(source)) {
        // Reached for Automatic, NotChosen or any other textFormat value.
        details = kAutomatic;
    } else {
        // The checked-off warning, when present, comes before the merge note.
        if (dataKind == ShoppingList) {
            details = "\r\nItems that were checked off on the PDA will be deleted.";
        }
        details += kMergeNote;
    }
    return std::string("You have selected to import ") + kKindNames[kind] + " from " + path + "." + details;
}

std::string ImportOptions::DefaultPath(const std::string& folder) const {
    std::string base = folder;
    // Adds a '/' only when the folder lacks one: "docs" and "docs/" both give "docs/Recipes.txt",
    // and an empty folder gives "Recipes.txt".
    if (!base.empty() && base.back() != '/') {
        base += '/';
    }
    return base + "Recipes.txt";
}
