// Tests of the shopping lists' and the inventory's files in the data folder: missing, unchanged, damaged and foreign
// files.
#include "core/shopping/KitchenLists.h"
#include "core/model/TableQuantityRules.h"
#include "core/platform/AtomicFile.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "core/shopping/InventoryFile.h"
#include "core/shopping/ShoppingListFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class KitchenListsTest : public ::testing::Test {
protected:
    // The constructor body runs only after every member is built, so the data folder is set before
    // any load or save call a test makes; the test at the end changes it again after construction
    // and expects the save to fail there.
    KitchenListsTest() { settings.m_dataStoragePath = folder.Path().string(); }

    // Builds the bytes of a list file whose row i holds amount i + 1 and item "item i", with the
    // other three cells empty, and counters {2, 1}; for example rows = 2 gives ("1", "item 0") and
    // ("2", "item 1").
    std::string ListBytes(int rows) const {
        std::vector<ShoppingRow> written(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            written[static_cast<std::size_t>(i)].cells = {std::to_string(i + 1), "item " + std::to_string(i), "", "",
                                                          ""};
        }
        return ShoppingListFile::ToBytes({2, 1}, written);
    }

    // Members are built in declaration order, and rules refers to tables while lists refers to
    // settings, prompts and rules, so this order has to stay.
    TempDir folder;
    CSettings settings;
    ScriptedPrompts prompts;
    UnitTables tables;
    TableQuantityRules rules{tables};
    KitchenLists lists{settings, prompts, rules};
};

} // namespace

// With neither file present nothing is reported, the inventory gets its four default categories,
// and saving the unchanged lists succeeds without creating either file.
TEST_F(KitchenListsTest, MissingFilesAreEmptyListsAndADefaultInventory) {
    lists.LoadShoppingList();
    lists.LoadDefaultList();
    EXPECT_TRUE(lists.Current().Empty());
    EXPECT_EQ(lists.GetInventory().CategoryCount(), 4U);
    EXPECT_TRUE(prompts.Questions().empty());
    EXPECT_TRUE(lists.SaveAll());
    EXPECT_FALSE(std::filesystem::exists(lists.ShoppingListPath()));
    EXPECT_FALSE(std::filesystem::exists(lists.InventoryPath()));
}

TEST_F(KitchenListsTest, WritesTheListOnlyWhenItChanged) {
    const std::string bytes = ListBytes(2);
    folder.Write(ShoppingListFile::kCurrentListName, bytes);
    lists.LoadShoppingList();
    ASSERT_EQ(lists.Current().RowCount(), 2U);
    // Removing the file shows that a save of an unchanged list returns true without writing
    // anything.
    std::filesystem::remove(lists.ShoppingListPath());
    EXPECT_TRUE(lists.SaveShoppingList());
    EXPECT_FALSE(std::filesystem::exists(lists.ShoppingListPath()));

    // The amount "1" merges into the loaded row ("1", "item 0"), so the saved row reads "2" and no
    // third row is added.
    lists.Current().AddItem("1", "item 0");
    EXPECT_TRUE(lists.SaveShoppingList());
    const auto saved = ShoppingListFile::Load(lists.ShoppingListPath());
    EXPECT_EQ(saved.rows[0].row.Cell(ShoppingRow::Amount), "2");
    // The file's counters already showed a change since the last sync: it still counts once.
    EXPECT_EQ(saved.header.counters.current, 2U);
    // A successful save clears the list's modified flag.
    EXPECT_FALSE(lists.Current().Modified());
}

TEST_F(KitchenListsTest, KeepsADamagedListAsideBeforeWritingOverItAndSaysSoOnce) {
    const std::string whole = ListBytes(3);
    // Cutting the last three bytes damages only the third row, so the two rows before it load and
    // one question about the damage is asked.
    const std::string cut = whole.substr(0, whole.size() - 3);
    folder.Write(ShoppingListFile::kCurrentListName, cut);
    lists.LoadShoppingList();
    EXPECT_EQ(lists.Current().RowCount(), 2U);
    ASSERT_EQ(prompts.Questions().size(), 1U);
    EXPECT_NE(prompts.Questions()[0].text.find("is damaged"), std::string::npos);

    lists.Current().AddItem("1", "bread");
    // The first save after a damaged load copies the damaged bytes unchanged to the ".damaged"
    // file before writing the two kept rows plus "bread", three in all.
    EXPECT_TRUE(lists.SaveShoppingList());
    EXPECT_EQ(AtomicFile::Read(folder / "SavorbridgeShoppingList.sbs.damaged"), cut);
    EXPECT_EQ(ShoppingListFile::Load(lists.ShoppingListPath()).rows.size(), 3U);

    lists.Current().AddItem("1", "jam");
    // A second save neither makes a further copy nor asks again, so the damage is handled once per
    // load.
    EXPECT_TRUE(lists.SaveShoppingList());
    EXPECT_FALSE(std::filesystem::exists(folder / "SavorbridgeShoppingList.sbs.damaged1"));
    EXPECT_EQ(prompts.Questions().size(), 1U);
}

TEST_F(KitchenListsTest, AForeignInventoryIsNamedAndKeptAside) {
    // The file is written after the fixture is built, and the first GetInventory call reads it;
    // the foreign text is named in one question and the four default categories are used instead.
    folder.Write(InventoryFile::kFileName, "<html>not an inventory</html>");
    EXPECT_EQ(lists.GetInventory().CategoryCount(), 4U);
    ASSERT_EQ(prompts.Questions().size(), 1U);
    EXPECT_NE(prompts.Questions()[0].text.find("SavorbridgeInventory.sbi' could not be read"), std::string::npos);
    // The item is added to a category directly, so the test marks the inventory modified itself
    // before saving.
    lists.GetInventory().Category(0).AddItem({"Rice", 1, 2, "", "", "", ""});
    lists.GetInventory().SetModified();
    EXPECT_TRUE(lists.SaveInventory());
    EXPECT_EQ(AtomicFile::Read(folder / "SavorbridgeInventory.sbi.damaged"), "<html>not an inventory</html>");
    EXPECT_EQ(InventoryFile::Load(lists.InventoryPath()).categories[0]->Items()[0].name, "Rice");
}

// The default list is saved and then loaded into a second object that shares the same settings
// folder.
TEST_F(KitchenListsTest, InsertsTheDefaultItemsMergingThem) {
    lists.Default().AddItem("1", "milk");
    lists.Default().AddItem("", "salt");
    EXPECT_TRUE(lists.SaveDefaultList());
    KitchenLists again{settings, prompts, rules};
    again.LoadDefaultList();
    again.Current().AddItem("2", "milk");
    // Inserting twice traces as milk 2 + 1 = 3, then 3 + 1 = 4, while salt's empty amount merges
    // with the empty amount, so no second salt row appears.
    again.InsertDefaultItems();
    again.InsertDefaultItems();
    ASSERT_EQ(again.Current().RowCount(), 2U);
    EXPECT_EQ(again.Current().Row(0).Cell(ShoppingRow::Amount), "4");
    EXPECT_EQ(again.Current().Row(1).Cell(ShoppingRow::Item), "salt");
}

TEST_F(KitchenListsTest, AFileThatCannotBeWrittenKeepsTheListModified) {
    // Neither folder level exists, so the save cannot create the file; the list stays modified and
    // one question names the failure.
    settings.m_dataStoragePath = (folder / "missing" / "deeper").string();
    lists.Current().AddItem("1", "tea");
    EXPECT_FALSE(lists.SaveShoppingList());
    EXPECT_TRUE(lists.Current().Modified());
    ASSERT_EQ(prompts.Questions().size(), 1U);
    EXPECT_NE(prompts.Questions()[0].text.find("Unable to create the file."), std::string::npos);
}
