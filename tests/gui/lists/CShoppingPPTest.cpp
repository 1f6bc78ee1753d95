// Window tests of the Shopping List page: reading and writing the list, editing it in the grid, its commands.
#include "gui/lists/CShoppingPP.h"

#include "core/commands/CommandIds.h"
#include "core/model/CRecipe.h"
#include "core/settings/CSettings.h"
#include "core/shopping/ShoppingListFile.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CInPlaceEdit.h"
#include "gui/lists/CShoppingListCtrl.h"
#include "gui/support/GridEditor.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QBrush>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The current list file is written with one plain row and one inventory row, but the page is only
// built in Open, so a test can change state before it exists.
class CShoppingPPTest : public ::testing::Test {
protected:
    CShoppingPPTest() {
        m_settings.m_dataStoragePath = m_dir.Path().string();
        ShoppingRow bread;
        // The cells run by column: the tests read cell 0 as Amount, cell 1 as Item and cell 4 as
        // Store.
        bread.cells = {"1", "bread", "4", "2.10", "Baker"};
        ShoppingRow milk;
        milk.cells = {"2", "Milk", "", "", ""};
        milk.inventory = true;
        m_dir.Write(ShoppingListFile::kCurrentListName, ShoppingListFile::ToBytes({1, 0}, {bread, milk}));
    }

    // The tests treat SetActive as the page coming to the front or leaving it, and leaving it is
    // when the list is written.
    void Open() {
        m_page = std::make_unique<CShoppingPP>(m_doc);
        m_page->show();
        m_page->SetActive(true);
    }

    CShoppingListCtrl& Grid() { return m_page->Grid(); }

    CInPlaceEdit* Editor() { return OpenGridEditor(Grid()); }

    QColor TextColour(int row) {
        return Grid().model()->index(row, ShoppingRow::Item).data(Qt::ForegroundRole).value<QBrush>().color();
    }

    // Reads the current list back from disk to check what leaving the page wrote.
    ShoppingListFile::Contents Saved() const {
        return ShoppingListFile::Load(m_dir / ShoppingListFile::kCurrentListName);
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    std::unique_ptr<CShoppingPP> m_page;
};

} // namespace

// The inventory row, Milk, is drawn in blue and the plain row in black.
TEST_F(CShoppingPPTest, ShowsTheSavedListWithInventoryRowsInBlue) {
    Open();
    ASSERT_EQ(Grid().GetRowCount(), 2);
    EXPECT_EQ(Grid().GetCellText(0, ShoppingRow::Store), "Baker");
    EXPECT_EQ(Grid().GetCellText(1, ShoppingRow::Item), "Milk");
    EXPECT_EQ(TextColour(0), QColor(0, 0, 0));
    EXPECT_EQ(TextColour(1), QColor(0, 0, 255));
    EXPECT_NE(m_page->findChild<QPushButton*>("printButton"), nullptr);
}

TEST_F(CShoppingPPTest, EditsGoIntoTheListButAnInventoryRowKeepsItsItem) {
    Open();
    // An edit to the amount cell goes straight into the document's current list once Return closes
    // the editor.
    ASSERT_NE(Grid().BeginEdit(0, ShoppingRow::Amount), nullptr);
    QTest::keyClicks(Editor(), "3 loaves");
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(m_doc.Lists().Current().Row(0).Cell(ShoppingRow::Amount), "3 loaves");
    // On an inventory row the item cell refuses an editor, so its link to the inventory item can't
    // be broken, but its amount can still be changed.
    EXPECT_EQ(Grid().BeginEdit(1, ShoppingRow::Item), nullptr);
    EXPECT_NE(Grid().BeginEdit(1, ShoppingRow::Amount), nullptr);
}

TEST_F(CShoppingPPTest, TheListIsWrittenWhenThePageIsLeftOnlyWhenItChanged) {
    Open();
    // The file is removed so that leaving the page without a change can be seen not to write it
    // again.
    std::filesystem::remove(m_dir / ShoppingListFile::kCurrentListName);
    m_page->SetActive(false);
    EXPECT_FALSE(std::filesystem::exists(m_dir / ShoppingListFile::kCurrentListName));

    m_page->SetActive(true);
    // Insert adds a row with its item editor open; leaving the page while that editor is still
    // open still saves the typed text.
    QTest::keyClick(&Grid(), Qt::Key_Insert);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), "apples");
    m_page->SetActive(false);
    const auto saved = Saved();
    ASSERT_EQ(saved.rows.size(), 3U);
    // No row was current, so the new one went to the end; its open edit counts.
    EXPECT_EQ(saved.rows[2].row.Cell(ShoppingRow::Item), "apples");
    // A new row starts with an amount of 1.
    EXPECT_EQ(saved.rows[2].row.Cell(ShoppingRow::Amount), "1");
}

// The page is made inactive first, so the recipe must reach the grid even when the page is not in
// front.
TEST_F(CShoppingPPTest, AddsTheSelectedRecipeFromAnyPageAndShowsItAtOnce) {
    Open();
    m_page->SetActive(false);
    CRecipe recipe;
    recipe.AppendIngredient(CIngredient("2", "", "bread -- sliced"));
    recipe.AppendIngredient(CIngredient("1", "lb", "butter"));
    CommandState state;
    ASSERT_TRUE(m_page->OnUpdateAddCommand(CommandId::kAddRecipeToShoppingList, &recipe, state));
    EXPECT_TRUE(state.enabled);
    // "2 bread -- sliced" merges into the saved "bread" row, 1 + 2 = 3, so the text after " -- "
    // is not part of the item matched; butter is added as a third row.
    EXPECT_TRUE(m_page->OnAddCommand(CommandId::kAddRecipeToShoppingList, &recipe));
    ASSERT_EQ(Grid().GetRowCount(), 3);
    EXPECT_EQ(Grid().GetCellText(0, ShoppingRow::Amount), "3");
    EXPECT_EQ(Grid().GetCellText(2, ShoppingRow::Item), "butter");
    EXPECT_FALSE(m_page->OnCommand(CommandId::kDelete)) << "Delete belongs to the page in front";
}

TEST_F(CShoppingPPTest, DeleteTakesTheCurrentRowAndSortingReordersTheList) {
    Open();
    Grid().SelectRow(0, true);
    // Delete takes the selected bread row, leaving Milk alone in the document's list.
    EXPECT_TRUE(m_page->OnCommand(CommandId::kDelete));
    ASSERT_EQ(m_doc.Lists().Current().RowCount(), 1U);
    EXPECT_EQ(m_doc.Lists().Current().Row(0).Cell(ShoppingRow::Item), "Milk");

    m_doc.Lists().Current().AddItem("1", "apples");
    QHeaderView* header = Grid().horizontalHeader();
    // The click lands 5 pixels into the Item section, halfway down the header, which sorts by that
    // column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(ShoppingRow::Item) + 5, header->height() / 2));
    EXPECT_EQ(Grid().GetCellText(0, ShoppingRow::Item), "apples");
    // The sort changes the document's list and not just the grid, so "apples" comes first in both.
    EXPECT_EQ(m_doc.Lists().Current().Row(0).Cell(ShoppingRow::Item), "apples");
    EXPECT_EQ(TextColour(1), QColor(0, 0, 255)) << "Milk stays an inventory row after the sort";
}

// Each AddInventory call uses the next queued answer: Cancel adds nothing, No adds only the
// current category, and Yes adds every category.
TEST_F(CShoppingPPTest, AddInventoryAsksWhetherAllCategoriesOrTheCurrentOne) {
    Open();
    Inventory& inventory = m_doc.Lists().GetInventory();
    inventory.Category(0).AddItem({"Rice", 1, 4, "", "", "", ""});
    inventory.Category(1).AddItem({"Oats", 0, 2, "", "", "", ""});
    m_prompts.QueueAnswer(PromptAnswer::Cancel);
    m_page->AddInventory();
    EXPECT_EQ(m_doc.Lists().Current().RowCount(), 2U);
    m_prompts.QueueAnswer(PromptAnswer::No);
    m_page->AddInventory();
    ASSERT_EQ(m_doc.Lists().Current().RowCount(), 3U);
    // Only Rice, from the current category, is added, for the amount it is short: 4 - 1 = 3.
    EXPECT_EQ(m_doc.Lists().Current().Row(2).Cell(ShoppingRow::Amount), "3");
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    m_page->AddInventory();
    ASSERT_EQ(m_doc.Lists().Current().RowCount(), 4U);
    // Rice is added again and merges into its row, 3 + 3 = 6; Oats, in the other category, becomes
    // the fourth row.
    EXPECT_EQ(m_doc.Lists().Current().Row(2).Cell(ShoppingRow::Amount), "6");
    EXPECT_EQ(m_doc.Lists().Current().Row(3).Cell(ShoppingRow::Item), "Oats");
}
