// The handheld's menu database: its record layout, version-3 files, damage, and byte-identical round trips.
#include "core/handheld/HandheldMenuFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Item = CSBMeal::Item;

// The count defaults to 1, and the ids default to 0 for items not tied to a recipe.
Item MakeItem(std::int32_t kind, const std::string& text, std::uint32_t bookId = 0, std::uint32_t recipeId = 0,
              std::int32_t count = 1) {
    Item item;
    item.kind = kind;
    item.text = text;
    item.bookId = bookId;
    item.recipeId = recipeId;
    item.count = count;
    return item;
}

// The first menu has a rule and a Lunch meal with one item of each kind, added as simple, then
// linked, then unlinked. A second, empty menu with id 1 follows it, which the damage test relies
// on.
std::vector<std::unique_ptr<CSBMenu>> SampleMenus() {
    std::vector<std::unique_ptr<CSBMenu>> menus;
    auto menu = std::make_unique<CSBMenu>();
    menu->SetId(0x10003);
    menu->SetRule(CMenuRule(2, 3, 12, 2005));
    menu->SetMeal("Lunch");
    menu->AddItem("Lunch", MakeItem(Item::SimpleItem, "Apple (medium)", 0, 0, 2));
    menu->AddItem("Lunch", MakeItem(Item::LinkedRecipe, "Apple Pie", 7, 12));
    menu->AddItem("Lunch", MakeItem(Item::UnlinkedRecipe, "Old Soup"));
    menus.push_back(std::move(menu));
    auto empty = std::make_unique<CSBMenu>();
    empty->SetId(1);
    menus.push_back(std::move(empty));
    return menus;
}

TEST(HandheldMenuFileTest, LaysOutTheMenuRecordWithItemsGroupedByKind) {
    // The counters {6, 4} must come out as the database's current and synchronised counters.
    const PalmDatabase database = HandheldMenuFile::ToDatabase({6, 4}, SampleMenus(), 0).database;
    EXPECT_EQ(database.name, "Savorbridge Menu");
    EXPECT_EQ(database.type, "SBMU");
    EXPECT_EQ(database.version, 4);
    EXPECT_EQ(database.Counters().current, 6U);
    EXPECT_EQ(database.Counters().synchronised, 4U);
    EXPECT_EQ(database.appInfo, std::string("\x04\x00\x02\xFF", 4));
    // Inside the record the linked recipe comes first, then the unlinked one, then the simple
    // item, which is the reverse of the order they were added. Each text ends with a zero.
    const std::string expected = std::string("\x04\x00\x01\x00\x03\x00\x00\x00\x00\x02\x03\x0C\x07\xD5\x01", 15) +
                                 "Lunch" + '\0' + std::string("\x01\x00\x00\x00\x07\x00\x00\x00\x0C\x00\x01", 11) +
                                 "Apple Pie" + '\0' + std::string("\x01\x00\x01", 3) + "Old Soup" + '\0' +
                                 std::string("\x01\x00\x02", 3) + "Apple (medium)" + '\0';
    EXPECT_EQ(database.records[0].data, expected);
}

TEST(HandheldMenuFileTest, ReadsBackRulesMealsItemsAndIds) {
    const PalmDatabase database = HandheldMenuFile::ToDatabase({6, 4}, SampleMenus(), 0).database;
    const HandheldMenuFile::Contents read =
        HandheldMenuFile::FromDatabase(PalmDatabase::FromBytes(database.ToBytes("m.pdb"), "m.pdb"), "m.pdb");
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.counters.current, 6U);
    // lastMenuId comes back as the sample menu's 0x10003, not the empty menu's 1.
    EXPECT_EQ(read.lastMenuId, 0x10003);
    ASSERT_EQ(read.menus.size(), 2U);
    const CSBMenu& menu = *read.menus[0];
    EXPECT_EQ(menu.Rule(), CMenuRule(2, 3, 12, 2005));
    const auto& items = menu.FindMeal("Lunch")->Items();
    ASSERT_EQ(items.size(), 3U);
    // Items read back in the order they were written, so the linked recipe is first and the simple
    // item with count 2 is last.
    EXPECT_EQ(items[0].bookId, 7U);
    EXPECT_EQ(items[0].recipeId, 12U);
    EXPECT_EQ(items[2].count, 2);
    EXPECT_EQ(items[2].kind, Item::SimpleItem);
}

TEST(HandheldMenuFileTest, MenusReadBackWriteTheVeryBytesTheyWereReadFrom) {
    // The same trailing argument, 99, is passed to both writes, so it cannot account for any
    // difference in bytes.
    const std::string first = HandheldMenuFile::ToDatabase({6, 4}, SampleMenus(), 99).database.ToBytes("m.pdb");
    const HandheldMenuFile::Contents read =
        HandheldMenuFile::FromDatabase(PalmDatabase::FromBytes(first, "m.pdb"), "m.pdb");
    // Writing the counters and menus that were read reproduces the original bytes exactly.
    EXPECT_EQ(HandheldMenuFile::ToDatabase(read.counters, read.menus, 99).database.ToBytes("m.pdb"), first);
}

// An unlinked recipe item whose book is closed keeps its ids through the handheld.
TEST(HandheldMenuFileTest, AnUnlinkedRecipeWithIdsTravelsWithThem) {
    auto menus = SampleMenus();
    // An unlinked item still carries book id 9 and recipe id 4. The read keeps both ids, so being
    // unlinked does not drop them.
    menus[0]->AddItem("Lunch", MakeItem(Item::UnlinkedRecipe, "Stew", 9, 4));
    const auto read = HandheldMenuFile::FromDatabase(HandheldMenuFile::ToDatabase({}, menus, 0).database, "m.pdb");
    const auto& items = read.menus[0]->FindMeal("Lunch")->Items();
    const auto stew = std::find_if(items.begin(), items.end(), [](const Item& i) { return i.text == "Stew"; });
    ASSERT_NE(stew, items.end());
    EXPECT_EQ(stew->bookId, 9U);
    EXPECT_EQ(stew->recipeId, 4U);
}

TEST(HandheldMenuFileTest, CutsLongTextsToTheirFieldAndSaysSo) {
    auto menus = SampleMenus();
    // Thirty characters exceed the field, so the text reads back as 29, one short to leave room
    // for its ending zero.
    menus[0]->AddItem("Lunch", MakeItem(Item::SimpleItem, std::string(30, 'x')));
    const HandheldMenuFile::Written written = HandheldMenuFile::ToDatabase({}, menus, 0);
    EXPECT_TRUE(written.truncated);
    const auto read = HandheldMenuFile::FromDatabase(written.database, "m.pdb");
    EXPECT_EQ(read.menus[0]->FindMeal("Lunch")->Items().back().text, std::string(29, 'x'));
    EXPECT_FALSE(HandheldMenuFile::ToDatabase({}, SampleMenus(), 0).truncated);
}

TEST(HandheldMenuFileTest, AVersionThreeDatabaseHasTheThreeDefaultMealsUnnamed) {
    PalmDatabase database;
    database.type = "SBMU";
    database.version = 3;
    // A version-3 record is built by hand, with "Toast" as its only text and no meal names. The
    // reader supplies three meals named Breakfast to Dinner and files Toast under the first.
    database.records.push_back({std::string("\x04\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00", 14) +
                                    std::string("\x00\x00\x01\x00\x01", 5) + "Toast" + '\0' + std::string(6, '\0'),
                                0, 0});
    const auto read = HandheldMenuFile::FromDatabase(database, "m.pdb");
    ASSERT_FALSE(read.damaged);
    ASSERT_EQ(read.menus[0]->Meals().size(), 3U);
    EXPECT_EQ(read.menus[0]->Meals()[0]->Name(), "Breakfast");
    EXPECT_EQ(read.menus[0]->Meals()[0]->Items()[0].text, "Toast");
    EXPECT_EQ(read.menus[0]->Meals()[2]->Name(), "Dinner");
}

TEST(HandheldMenuFileTest, RefusesOtherDatabasesAndKeepsMenusBeforeADamagedRecord) {
    PalmDatabase database = HandheldMenuFile::ToDatabase({}, SampleMenus(), 0).database;
    database.type = "SBBK";
    EXPECT_THROW(HandheldMenuFile::FromDatabase(database, "m.pdb"), NotAPalmDatabaseError);
    database.type = "SBMU";
    database.version = 2;
    EXPECT_THROW(HandheldMenuFile::FromDatabase(database, "m.pdb"), NotAPalmDatabaseError);
    database.version = 4;
    // After the swap, the empty menu's record comes first and the full menu's record second. Every
    // cut of the second record leaves exactly the first menu and sets damaged.
    std::swap(database.records[0], database.records[1]);
    const std::string whole = database.records[1].data;
    // Every prefix length is tried, from empty up to one byte short of the whole record.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        database.records[1].data = whole.substr(0, size);
        const auto read = HandheldMenuFile::FromDatabase(database, "m.pdb");
        EXPECT_TRUE(read.damaged);
        EXPECT_EQ(read.menus.size(), 1U);
    }
}

} // namespace
