// Tests of the inventory file: round trips, older versions, foreign files and every truncation.
#include "core/shopping/InventoryFile.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/VersionBanner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Parses bytes held in memory the same way a file on disk is parsed.
InventoryFile::Contents Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return InventoryFile::Load(in, "test.sbi");
}

// The sample has a non-ASCII item name and a category with no items, so the encoding and empty
// categories are both exercised. It is built fresh on each call because categories are held by
// unique_ptr.
std::vector<std::unique_ptr<CInvCat>> SampleCategories() {
    std::vector<std::unique_ptr<CInvCat>> categories;
    categories.push_back(std::make_unique<CInvCat>("Pantry"));
    categories.back()->AddItem({"Rice", 2, 4, "basmati", "7", "3.50", "Market"});
    categories.back()->AddItem({"Cr\u00E8me", 0, 1, "", "", "", ""});
    categories.push_back(std::make_unique<CInvCat>("Empty"));
    categories.push_back(std::make_unique<CInvCat>("Freezer"));
    categories.back()->AddItem({"Peas", 5, 2, "", "", "", ""});
    return categories;
}

InventoryOptions SampleOptions() {
    InventoryOptions options;
    options.showExtraColumns = true;
    options.addWhenUsing = false;
    options.replenishFactor = 5;
    options.lowStockPercent = 30;
    options.lowStockColor = kNoColor;
    return options;
}

// Flattens the items of all categories in order. The comparisons that use it see item order, not
// category boundaries.
std::vector<CInvItem> ItemsOf(const std::vector<std::unique_ptr<CInvCat>>& categories) {
    std::vector<CInvItem> items;
    for (const auto& category : categories) {
        items.insert(items.end(), category->Items().begin(), category->Items().end());
    }
    return items;
}

} // namespace

// The arguments are counters, categories, the current category index and options. Writing the
// loaded contents again must give the exact same bytes.
TEST(InventoryFile, RoundTripsCategoriesItemsAndOptionsToTheSameBytes) {
    const std::string bytes = InventoryFile::ToBytes({3, 3}, SampleCategories(), 2, SampleOptions());
    const auto contents = Read(bytes);
    EXPECT_FALSE(contents.damaged);
    EXPECT_TRUE(contents.hasOptions);
    EXPECT_EQ(contents.options, SampleOptions());
    EXPECT_EQ(contents.currentCategory, 2);
    ASSERT_EQ(contents.categories.size(), 3U);
    EXPECT_EQ(contents.categories[1]->Name(), "Empty");
    EXPECT_EQ(ItemsOf(contents.categories), ItemsOf(SampleCategories()));
    EXPECT_EQ(InventoryFile::ToBytes(contents.header.counters, contents.categories, 2, contents.options), bytes);
}

// Every strict prefix of a good file is loaded. A prefix too short to be recognised throws
// NotAListFileError and is skipped. Any other prefix must be flagged damaged and keep only items
// that were written, in order.
TEST(InventoryFile, KeepsTheItemsBeforeTheDamageAtEveryTruncation) {
    const std::string bytes = InventoryFile::ToBytes({1, 0}, SampleCategories(), 0, SampleOptions());
    const std::vector<CInvItem> all = ItemsOf(SampleCategories());
    std::size_t previous = 0;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::istringstream in(bytes.substr(0, length));
        InventoryFile::Contents contents;
        try {
            contents = InventoryFile::Load(in, "cut.sbi");
        } catch (const NotAListFileError&) {
            continue;
        }
        EXPECT_TRUE(contents.damaged) << length;
        const std::vector<CInvItem> items = ItemsOf(contents.categories);
        // A cut never loses an item a shorter cut kept, and what is kept is what was written.
        EXPECT_GE(items.size(), previous) << length;
        previous = items.size();
        ASSERT_LE(items.size(), all.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i], all[i]) << length;
        }
    }
    // The longest prefix, one byte short of the file, already holds every item, so the last bytes
    // come after the item data.
    EXPECT_EQ(previous, all.size());
}

// A version 200 file goes straight from the banner to its integers, with no counter dwords, as the
// current layout has. It must still load undamaged.
TEST(InventoryFile, ReadsVersion200WithoutCounters) {
    ArchiveWriter writer;
    writer.WriteString(VersionBanner::ForVersion(200));
    writer.WriteInt(0);
    writer.WriteInt(1);
    writer.WriteString("Bulk");
    writer.WriteInt(1);
    writer.WriteInt(7);
    writer.WriteString("Flour");
    writer.WriteInt(1);
    writer.WriteInt(2);
    for (int i = 0; i < 4; ++i) {
        writer.WriteString("");
    }
    writer.WriteInt(0);
    writer.WriteInt(0);
    writer.WriteInt(0);
    for (int option : {1, 0, 0, 1, 1, 2, 15, 255}) {
        writer.WriteInt(option);
    }
    writer.WriteInt(0);
    const auto contents = Read(writer.TakeBytes());
    EXPECT_FALSE(contents.damaged);
    EXPECT_FALSE(contents.header.hasCounters);
    ASSERT_EQ(contents.categories.size(), 1U);
    EXPECT_EQ(contents.categories[0]->Items()[0].goal, 2);
    EXPECT_TRUE(contents.options.showExtraColumns);
    EXPECT_EQ(contents.options.ReplenishAmount(), 3);
}

// PNG bytes are not a banner, so Load throws. A current file with a negative count, by contrast,
// loads as damaged with no categories.
TEST(InventoryFile, RefusesForeignFilesAndNegativeCounts) {
    EXPECT_THROW(Read("\x89PNG\r\n"), NotAListFileError);
    ArchiveWriter writer;
    // The current layout puts two counter dwords after the banner, before the integers.
    writer.WriteString(VersionBanner::Current());
    writer.WriteDword(0);
    writer.WriteDword(0);
    writer.WriteInt(0);
    writer.WriteInt(-1);
    const auto contents = Read(writer.TakeBytes());
    EXPECT_TRUE(contents.damaged);
    EXPECT_TRUE(contents.categories.empty());
}
