// The handheld's inventory database: the category block, the item records, and byte-identical round trips.
#include "core/handheld/HandheldInventoryFile.h"

#include "support/ByteString.h"
#include "support/IndependentPalmReader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Category = HandheldInventoryFile::Category;
using Item = HandheldInventoryFile::Item;

// The three categories are out of case-insensitive order, one name starts lower-case and "Canned
// Food" has no items. Flour fills all seven item fields, while the other items leave their texts
// empty.
std::vector<Category> SampleCategories() {
    return {
        {"pantry", {{"Flour", 2, 4, "bread flour", "7", "1.99", "Corner Shop"}, {"Rice", 0, 1, "", "", "", ""}}},
        {"Bulk", {{"Oats", 5, 5, "", "", "", ""}}},
        {"Canned Food", {}},
    };
}

// The counters {3, 3} and the trailing 0 are held fixed so that two writes of the same categories
// can be compared byte for byte.
HandheldInventoryFile::Written Write(const std::vector<Category>& categories) {
    return HandheldInventoryFile::ToDatabase({3, 3}, categories, 0);
}

// Returns the zero-ended name in one 16-byte slot after the block's 2-byte prefix. For example,
// slot 3 starts at 2 + 3 * 16 = 50.
std::string Slot(const std::string& block, std::size_t slot) {
    const std::string name = block.substr(2 + slot * 16, 16);
    return name.substr(0, name.find('\0'));
}

// Appends the zero that ends each text field in an item record.
std::string Text(const std::string& text) {
    return text + std::string(1, '\0');
}

TEST(HandheldInventoryFileTest, WritesTheCategoryBlockSortedByNameIgnoringCase) {
    const PalmDatabase database = Write(SampleCategories()).database;
    EXPECT_EQ(database.name, "Savorbridge Inventory");
    EXPECT_EQ(database.type, "SBIN");
    EXPECT_EQ(database.version, 3);
    const std::string& block = database.appInfo;
    // 276 bytes hold the 2-byte prefix, 16 slots of 16 bytes ending at offset 258, and the bytes
    // checked from 258 and at 274 and 275.
    ASSERT_EQ(block.size(), 276U);
    EXPECT_EQ(block.substr(0, 2), Bytes({0, 0}));
    // Ignoring case, "pantry" sorts after "Canned Food" despite its lower-case first letter, and
    // unused slots stay empty.
    EXPECT_EQ(Slot(block, 0), "Bulk");
    EXPECT_EQ(Slot(block, 1), "Canned Food");
    EXPECT_EQ(Slot(block, 2), "pantry");
    EXPECT_EQ(Slot(block, 3), "");
    // The three used slots get 0x80, 0x81 and 0x82, followed by 0. Byte 274 is 0x83, which is 0x80
    // plus the number of categories; the seventeen-category test confirms it as 0x80 + 17.
    EXPECT_EQ(block.substr(258, 4), Bytes({0x80, 0x81, 0x82, 0}));
    EXPECT_EQ(static_cast<unsigned char>(block[274]), 0x83);
    EXPECT_EQ(block[275], 0);
}

TEST(HandheldInventoryFileTest, WritesOneRecordPerItemInItsCategorysSlot) {
    const PalmDatabase database = Write(SampleCategories()).database;
    // One record is written per item, so the empty "Canned Food" adds none.
    ASSERT_EQ(database.records.size(), 3U);
    // Records follow the sorted slots: Oats from Bulk (slot 0) comes first, then Flour and Rice
    // from pantry (slot 2). The record attributes carry that slot number, and counts are written
    // as decimal text.
    EXPECT_EQ(database.records[0].data.substr(0, 6), Bytes({10}) + Text("Oats"));
    EXPECT_EQ(database.records[0].attributes, 0);
    EXPECT_EQ(database.records[1].data, Bytes({10}) + Text("Flour") + Text("2") + Text("4") + Text("bread flour") +
                                            Text("7") + Text("1.99") + Text("Corner Shop"));
    EXPECT_EQ(database.records[1].attributes, 2);
    EXPECT_EQ(database.records[2].attributes, 2);
    // Unique ids here start at 1, unlike the book database, where they start at 0.
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        EXPECT_EQ(database.records[i].uniqueId, i + 1);
    }
}

TEST(HandheldInventoryFileTest, SeventeenCategoriesWriteSixteenAndNoItemsOfTheLast) {
    std::vector<Category> categories;
    for (char c = 'A'; c <= 'Q'; ++c) {
        categories.push_back({std::string(1, c), {{std::string("item ") + c, 1, 2, "", "", "", ""}}});
    }
    // The swap makes Q the first input and A the last. Q is still left out because sorting places
    // it seventeenth, past the 16 slots, so slot 15 holds P.
    std::swap(categories.front(), categories.back());
    const HandheldInventoryFile::Written written = Write(categories);
    EXPECT_TRUE(written.truncated);
    EXPECT_EQ(Slot(written.database.appInfo, 15), "P");
    // Byte 274 counts all 17 categories given, not the 16 written.
    EXPECT_EQ(static_cast<unsigned char>(written.database.appInfo[274]), 0x80 + 17);
    ASSERT_EQ(written.database.records.size(), 16U);
    for (const PalmDatabase::Record& record : written.database.records) {
        EXPECT_EQ(record.data.find("item Q"), std::string::npos);
    }
}

TEST(HandheldInventoryFileTest, EqualNamesGoBeforeTheOnesAlreadyPlaced) {
    // "Misc" and "misc" are equal ignoring case. The later input "misc" ends up before "Misc", as
    // the test name describes.
    const std::vector<Category> categories = {{"Misc", {}}, {"misc", {}}, {"Bulk", {}}};
    const auto sorted = HandheldInventoryFile::SortedCategories(categories);
    ASSERT_EQ(sorted.size(), 3U);
    EXPECT_EQ(sorted[0]->name, "Bulk");
    EXPECT_EQ(sorted[1]->name, "misc");
    EXPECT_EQ(sorted[2]->name, "Misc");
}

TEST(HandheldInventoryFileTest, CutsNamesAndTextsToTheirFields) {
    const std::string longName(16, 'c');
    const std::vector<Category> categories = {{longName, {{std::string(500, 'n'), 1, 1, "", "", "", ""}}}};
    const HandheldInventoryFile::Written written = Write(categories);
    EXPECT_TRUE(written.truncated);
    // A 16-character name keeps 15 characters, leaving room for the zero in its slot. Likewise,
    // the 500-character item name reads back as 499.
    EXPECT_EQ(Slot(written.database.appInfo, 0), std::string(15, 'c'));
    const auto read = HandheldInventoryFile::FromDatabase(written.database, "i.pdb");
    EXPECT_EQ(read.items.at(0).item.name, std::string(499, 'n'));
    // An item name of 499 characters fits exactly and raises no flag.
    EXPECT_FALSE(Write({{"Pantry", {{std::string(499, 'n'), 1, 1, "", "", "", ""}}}}).truncated);
}

TEST(HandheldInventoryFileTest, AnInventoryReadBackWritesTheVeryBytesItWasReadFrom) {
    const std::string bytes = Write(SampleCategories()).database.ToBytes("i.pdb");
    const auto read = HandheldInventoryFile::FromDatabase(PalmDatabase::FromBytes(bytes, "i.pdb"), "i.pdb");
    ASSERT_EQ(read.slotNames.size(), 16U);
    std::vector<Category> categories;
    // The category list is rebuilt from the slot names, skipping empty slots. The filled slots are
    // the first three, so list index equals stored.slot for the items added below.
    for (const std::string& name : read.slotNames) {
        if (!name.empty()) {
            categories.push_back({name, {}});
        }
    }
    for (const auto& stored : read.items) {
        categories.at(stored.slot).items.push_back(stored.item);
    }
    // Slot 2 is pantry, and its Flour and Rice items must read back equal to the input.
    EXPECT_EQ(categories.at(2).items, SampleCategories().front().items);
    EXPECT_EQ(Write(categories).database.ToBytes("i.pdb"), bytes);
}

TEST(HandheldInventoryFileTest, ReadsItemsTheHandheldWrote) {
    PalmDatabase database = Write({}).database;
    // This is a handheld-style record. "+3" reads as count 3 and "x" as 0, and the last text has
    // no ending zero yet is still read. Attributes 0x13 are expected to give slot 3.
    database.records.push_back({Bytes({10}) + Text("Tea") + Text("+3") + Text("x") + "misc only", 0x13, 1});
    // A record holding only its leading byte reads as an item whose fields are all empty.
    database.records.push_back({Bytes({10}), 1, 2});
    // An empty record stops the reading and sets damaged, so the record after it is never read.
    database.records.push_back({std::string(), 0, 3});
    database.records.push_back({Bytes({10}) + Text("never read"), 0, 4});
    const auto read = HandheldInventoryFile::FromDatabase(database, "i.pdb");
    ASSERT_EQ(read.items.size(), 2U);
    EXPECT_EQ(read.items[0].slot, 3U);
    EXPECT_EQ(read.items[0].item, (Item{"Tea", 3, 0, "misc only", "", "", ""}));
    EXPECT_EQ(read.items[1].item, Item{});
    EXPECT_TRUE(read.damaged);
}

TEST(HandheldInventoryFileTest, RefusesOtherDatabasesAndOtherVersions) {
    // The shopping list's type is refused, and so are versions on either side of 3.
    for (const auto& [type, version] :
         std::vector<std::pair<std::string, std::uint16_t>>{{"SBSL", 3}, {"SBIN", 2}, {"SBIN", 4}}) {
        PalmDatabase database = Write(SampleCategories()).database;
        database.type = type;
        database.version = version;
        EXPECT_THROW(HandheldInventoryFile::FromDatabase(database, "i.pdb"), NotAPalmDatabaseError) << type << version;
    }
}

TEST(HandheldInventoryFileTest, AFileCutAtAnyByteIsRefusedOrReadAsFarAsItIsSound) {
    const std::string whole = Write(SampleCategories()).database.ToBytes("i.pdb");
    for (std::size_t size = 0; size < whole.size(); ++size) {
        try {
            const auto read =
                HandheldInventoryFile::FromDatabase(PalmDatabase::FromBytes(whole.substr(0, size), "i.pdb"), "i.pdb");
            EXPECT_LE(read.items.size(), 3U);
            // Slot names are either absent or the full 16; a partial set must never appear.
            EXPECT_TRUE(read.slotNames.empty() || read.slotNames.size() == 16U);
        } catch (const NotAPalmDatabaseError&) {
        }
    }
}

TEST(HandheldInventoryFileTest, AnIndependentReaderSeesTheSameDatabase) {
    // The test is skipped, not failed, when the external reader is not installed.
    if (!IndependentPalmReaderInstalled()) {
        GTEST_SKIP() << "perl with Palm::PDB (Debian package libpalm-pdb-perl) is not installed";
    }
    const TempDir dir;
    const PalmDatabase database = Write(SampleCategories()).database;
    // The file is saved to disk so that a separately written reader can parse it and compare it
    // with the in-memory database.
    database.Save(dir / "inventory.pdb");
    ExpectIndependentReaderAgrees(dir / "inventory.pdb", database);
}

} // namespace
