// The shopping list and the inventory written for a handheld and read back: counters, checked-off rows, categories.
#include "core/shopping/HandheldLists.h"

#include "core/handheld/HandheldInventoryFile.h"
#include "core/handheld/HandheldShoppingFile.h"
#include "core/model/TableQuantityRules.h"
#include "core/platform/AtomicFile.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "core/shopping/InventoryFile.h"
#include "core/shopping/KitchenLists.h"
#include "core/shopping/ShoppingListFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Row = HandheldShoppingFile::Row;

// Members are built in declaration order. The folder, settings, prompts, tables and rules come
// before the lists and the handheld, which keep references to them.
class HandheldListsTest : public ::testing::Test {
protected:
    HandheldListsTest() {
        // The storage path must point at the temporary folder before LoadShoppingList runs, so the
        // list is read from, and saved to, that folder.
        settings.m_dataStoragePath = folder.Path().string();
        lists.LoadShoppingList();
    }

    ShoppingList& List() { return lists.Current(); }

    // Leaves two rows, a plain one and one from inventory category 3, with counters {5, 2} that
    // differ. The modified flag is cleared so a test sees only what its own call changes.
    void FillList() {
        List().AddItem("2 lb", "flour");
        CInvItem beans{"Canned beans", 1, 4, "", "7", "0.99", "Corner Shop"};
        List().AddInventoryItem(3, beans);
        List().Sync() = {5, 2};
        List().ClearModified();
    }

    // The desktop never writes the bought flag: the handheld's check marks are set here by hand.
    std::filesystem::path WriteHandheldList(const std::vector<Row>& rows, const SyncPair& counters) {
        // The ".pdb" name makes ExportList-style callers treat the path as a handheld database.
        const std::filesystem::path path = folder / "Savorbridge_Shopping_List.pdb";
        PalmDatabase database = HandheldShoppingFile::ToDatabase(counters, rows, 0).database;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Row i's check mark is set by OR-ing bit 0 into byte 1 of record i, which assumes one
            // record per row, in row order.
            database.records[i].data[1] = static_cast<char>(database.records[i].data[1] | (rows[i].bought ? 1 : 0));
        }
        database.Save(path);
        return path;
    }

    TempDir folder;
    CSettings settings;
    ScriptedPrompts prompts;
    UnitTables tables;
    TableQuantityRules rules{tables};
    KitchenLists lists{settings, prompts, rules};
    HandheldLists handheld{lists, prompts};
};

// Export copies the current counter (5) into the synchronised one and marks the list modified, so
// the new counters get saved. A second export with equal counters leaves the list unmodified.
TEST_F(HandheldListsTest, ExportingSynchronisesTheCountersAndMarksTheListToBeSaved) {
    FillList();
    const std::filesystem::path path = folder / "list.pdb";
    ASSERT_TRUE(handheld.ExportList(path));
    EXPECT_EQ(List().Sync().current, 5U);
    EXPECT_EQ(List().Sync().synchronised, 5U);
    EXPECT_TRUE(List().Modified());
    const PalmDatabase database = PalmDatabase::Load(path);
    EXPECT_EQ(database.type, "SBSL");
    EXPECT_EQ(database.Counters().current, 5U);
    EXPECT_EQ(database.Counters().synchronised, 5U);
    // Reading the file back shows the inventory flag of each row survives, and that no row is
    // exported as bought.
    const auto read = HandheldShoppingFile::FromDatabase(database, path);
    ASSERT_EQ(read.rows.size(), 2U);
    EXPECT_FALSE(read.rows[0].inventory);
    EXPECT_TRUE(read.rows[1].inventory);
    EXPECT_FALSE(read.rows[1].bought);

    List().ClearModified();
    ASSERT_TRUE(handheld.ExportList(path));
    EXPECT_FALSE(List().Modified()) << "already synchronised: nothing to save again";
}

// A path not named as a ".pdb" database, here a ".sbs" file, is written in the ShoppingListFile
// format, which keeps the same rows and counters.
TEST_F(HandheldListsTest, AnyOtherNameIsTheListFileAPocketPcReads) {
    FillList();
    const std::filesystem::path path = folder / "Pocket" / "SavorbridgeShoppingList.sbs";
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(handheld.ExportList(path));
    const ShoppingListFile::Contents contents = ShoppingListFile::Load(path);
    EXPECT_EQ(contents.rows.size(), 2U);
    EXPECT_EQ(contents.header.counters.synchronised, 5U);
}

// A 20-character amount and a 50-character item are both too long for the handheld's cells, yet
// the user gets a single warning for the whole export.
TEST_F(HandheldListsTest, ACutCellIsReportedOnce) {
    List().AddItem(std::string(20, '1'), "flour");
    List().AddItem("1", std::string(50, 'x'));
    ASSERT_TRUE(handheld.ExportList(folder / "list.pdb"));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{HandheldLists::kListCutWarning});
}

// The missing subfolder is not created. The export fails, and its one message contains the
// folder's name.
TEST_F(HandheldListsTest, AFolderThatCannotBeWrittenIsNamedToTheUser) {
    FillList();
    EXPECT_FALSE(handheld.ExportList(folder / "missing" / "list.pdb"));
    ASSERT_EQ(prompts.Texts().size(), 1U);
    EXPECT_NE(prompts.Texts()[0].find("missing"), std::string::npos);
}

// The stamp pairs the list's own counters (current 5) with the file header's counters {9, 5}. A
// file that doesn't exist gives no stamp, and the user is asked one question.
TEST_F(HandheldListsTest, TheStampComparesTheListWithTheFilesHeader) {
    FillList();
    const auto path = WriteHandheldList({}, {9, 5});
    const auto stamp = handheld.ReadListStamp(path);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->own.current, 5U);
    EXPECT_EQ(stamp->stored.current, 9U);
    EXPECT_EQ(stamp->stored.synchronised, 5U);
    EXPECT_FALSE(handheld.ReadListStamp(folder / "none.pdb").has_value());
    EXPECT_EQ(prompts.Questions().size(), 1U);
}

// Without merge the file's rows take the list's place; rows checked off on
// the handheld are gone, and a checked-off inventory row's count is on hand.
TEST_F(HandheldListsTest, ImportingReplacesTheListAndBooksCheckedOffItemsIntoTheInventory) {
    FillList();
    // Category 0's beans start with 1 on hand. The checked-off inventory row adds its 3, giving
    // the 4 checked below.
    lists.GetInventory().Category(0).AddItem({"Canned beans", 1, 4, "", "", "", ""});
    const auto path = WriteHandheldList({Row{{"1", "milk", "", "", ""}, false, false},
                                         Row{{"3", "Canned beans", "", "", ""}, true, true},
                                         Row{{"2", "eggs", "", "", ""}, false, true}},
                                        {8, 5});
    // The arguments are: no merge, and book checked-off items into the inventory. Milk is not
    // checked off and stays. Eggs are checked off but not inventory, so they are just dropped.
    ASSERT_TRUE(handheld.ImportList(path, false, true));
    ASSERT_EQ(List().RowCount(), 1U);
    EXPECT_EQ(List().Row(0).Cell(ShoppingRow::Item), "milk");
    EXPECT_EQ(lists.GetInventory().Category(0).FindItem("Canned beans")->onHand, 4);
    EXPECT_TRUE(List().Modified());
    // The list takes the file's current counter (8) and counts as synchronised, but is still
    // marked to be saved.
    EXPECT_FALSE(List().Sync().Changed());
    EXPECT_EQ(List().Sync().current, 8U);
}

// With merge, "1 lb Flour" matches the list's "2 lb flour" regardless of case. The amounts add to
// "3 lb", so the row count stays 2.
TEST_F(HandheldListsTest, MergingAddsTheFilesAmountsToEqualItems) {
    FillList();
    const auto path = WriteHandheldList({Row{{"1 lb", "Flour", "", "", ""}, false, false}}, {5, 5});
    ASSERT_TRUE(handheld.ImportList(path, true, false));
    ASSERT_EQ(List().RowCount(), 2U);
    EXPECT_EQ(List().Row(0).Cell(ShoppingRow::Amount), "3 lb");
}

TEST_F(HandheldListsTest, AForeignFileLeavesTheListAsItWas) {
    FillList();
    // Text that is not a database makes ImportList fail before the list is touched. The user gets
    // one message saying the file is not valid.
    const auto path = folder.Write("list.pdb", "not a database at all, not even close to one");
    EXPECT_FALSE(handheld.ImportList(path, false, false));
    EXPECT_EQ(List().RowCount(), 2U);
    ASSERT_EQ(prompts.Texts().size(), 1U);
    EXPECT_NE(prompts.Texts()[0].find("not a valid"), std::string::npos);
}

// An inventory round trip through the handheld keeps every item's texts in
// their own fields; misc, aisle, cost and store do not trade places.
TEST_F(HandheldListsTest, AnInventoryComesBackFromTheHandheldAsItWent) {
    Inventory& inventory = lists.GetInventory();
    inventory.Category(0).AddItem({"Flour", 2, 4, "bread flour", "7", "1.99", "Corner Shop"});
    inventory.Category(2).AddItem({"Beans", 1, 6, "", "", "", ""});
    // A deep copy is taken because the import replaces the inventory's categories, and the
    // comparison needs the state from before export.
    const Inventory::Categories before = [&] {
        Inventory::Categories copy;
        for (const auto& category : inventory.AllCategories()) {
            copy.push_back(std::make_unique<CInvCat>(*category));
        }
        return copy;
    }();
    const std::filesystem::path path = folder / "inventory.pdb";
    ASSERT_TRUE(handheld.ExportInventory(path));
    ASSERT_TRUE(handheld.ImportInventory(path, false));
    // The count is 4 because the inventory starts with its default categories. Categories are then
    // matched by name, not by position.
    ASSERT_EQ(inventory.CategoryCount(), 4U);
    for (const auto& category : before) {
        const auto found = std::find_if(inventory.AllCategories().begin(), inventory.AllCategories().end(),
                                        [&](const auto& read) { return read->Name() == category->Name(); });
        ASSERT_NE(found, inventory.AllCategories().end()) << category->Name();
        EXPECT_EQ((*found)->Items(), category->Items()) << category->Name();
    }
}

// "PANTRY" matches category 0 regardless of case. Flour is already there, so it keeps its 2 on
// hand and the file's 9 is ignored. Sugar is appended, and "Spices" becomes a fifth category.
TEST_F(HandheldListsTest, MergingAnInventoryFindsCategoriesIgnoringCaseAndSkipsEqualItems) {
    Inventory& inventory = lists.GetInventory();
    inventory.Category(0).AddItem({"Flour", 2, 4, "", "", "", ""});
    const std::filesystem::path path = folder / "inventory.pdb";
    const std::vector<HandheldInventoryFile::Category> categories = {
        {"PANTRY", {{"Flour", 9, 9, "", "", "", ""}, {"Sugar", 1, 1, "", "", "", ""}}}, {"Spices", {}}};
    HandheldInventoryFile::ToDatabase({4, 4}, categories, 0).database.Save(path);
    ASSERT_TRUE(handheld.ImportInventory(path, true));
    EXPECT_EQ(inventory.CategoryCount(), 5U);
    const auto& pantry = inventory.Category(0).Items();
    ASSERT_EQ(pantry.size(), 2U);
    EXPECT_EQ(pantry[0].onHand, 2);
    EXPECT_EQ(pantry[1].name, "Sugar");
    EXPECT_TRUE(inventory.Modified());
    // After a merge the inventory needs saving, but its counters match the file's {4, 4}, so
    // nothing is left to synchronise.
    EXPECT_FALSE(inventory.Sync().Changed());
}

} // namespace

namespace {

// The handheld's record list counts to 65535: a longer list is refused with
// the file's name, not written in part.
TEST_F(HandheldListsTest, AListLongerThanTheHandheldHoldsIsRefusedWithTheFilesName) {
    // 70000 default rows exceed the 65535 a handheld list can count. No file may be left behind,
    // and the message names it.
    ShoppingList::Rows rows(70000);
    List().Replace(std::move(rows), {1, 0});
    EXPECT_FALSE(handheld.ExportList(folder / "list.pdb"));
    EXPECT_FALSE(std::filesystem::exists(folder / "list.pdb"));
    ASSERT_EQ(prompts.Texts().size(), 1U);
    EXPECT_NE(prompts.Texts()[0].find("list.pdb"), std::string::npos);
}

} // namespace
