// Window tests of the Inventory view: categories, new items, using and buying them with the shopping list.
#include "gui/lists/CInventoryView.h"

#include "core/settings/CSettings.h"
#include "core/shopping/InventoryFile.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CInPlaceEdit.h"
#include "gui/lists/CInvListCtrl.h"
#include "gui/support/GridEditor.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QBrush>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CInventoryViewTest : public ::testing::Test {
protected:
    // The storage path is set after m_doc is built but before the view is, and the inventory file
    // is written before the view exists, so the tests can expect the view to show this data.
    CInventoryViewTest() {
        m_settings.m_dataStoragePath = m_dir.Path().string();
        std::vector<std::unique_ptr<CInvCat>> categories;
        categories.push_back(std::make_unique<CInvCat>("Pantry"));
        // Rice has 1 on hand of 10 and Beans 3 of 4; the first test expects only Rice at or under
        // the low stock mark.
        categories.back()->AddItem({"Rice", 1, 10, "", "", "", ""});
        categories.back()->AddItem({"Beans", 3, 4, "", "", "", ""});
        categories.push_back(std::make_unique<CInvCat>("Freezer"));
        categories.back()->AddItem({"Peas", 2, 2, "", "", "", ""});
        // Default options are used, and the first test expects low stock rows in red at a 10
        // percent mark.
        m_dir.Write(InventoryFile::kFileName, InventoryFile::ToBytes({1, 1}, categories, 0, InventoryOptions{}));
        m_view = std::make_unique<CInventoryView>(m_doc);
        m_view->show();
    }

    CInvListCtrl& Grid() { return m_view->Grid(); }
    QPushButton& Button(const char* name) { return *m_view->findChild<QPushButton*>(name); }
    const ShoppingList& List() const { return m_doc.Lists().Current(); }

    // Reads the brush of the Name cell, so it shows the colour a low stock row gets and black for
    // the others.
    QColor TextColour(int row) {
        return Grid().model()->index(row, CInvListCtrl::Name).data(Qt::ForegroundRole).value<QBrush>().color();
    }

    // The tests assert against nullptr before typing, taking a null result as no editor being
    // open.
    CInPlaceEdit* Editor() { return OpenGridEditor(Grid()); }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    // Members are built in the order they are declared, so m_settings and m_prompts already exist
    // when the document is given them; no profile is passed.
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    std::unique_ptr<CInventoryView> m_view;
};

} // namespace

// The combo lists the categories in file order, then All, then Edit Categories...; the grid starts
// on the first category.
TEST_F(CInventoryViewTest, ShowsACategoryOrAllWithLowStockInItsColour) {
    const QStringList expected = {"Pantry", "Freezer", "All", "Edit Categories..."};
    ASSERT_EQ(m_view->Categories().count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_view->Categories().itemText(i), expected[i]);
    }
    ASSERT_EQ(Grid().GetRowCount(), 2);
    // Rice at 1 of 10 is red; Beans at 3 of 4, which is 75 percent, stays black.
    EXPECT_EQ(TextColour(0), QColor(255, 0, 0)) << "1 of 10 is at 10 percent";
    EXPECT_EQ(TextColour(1), QColor(0, 0, 0));
    // Index 2 is All, which shows both categories, so Peas from Freezer is added as row 2.
    m_view->Categories().setCurrentIndex(2);
    ASSERT_EQ(Grid().GetRowCount(), 3);
    EXPECT_EQ(Grid().GetCellText(2, CInvListCtrl::Name), "Peas");
}

// Choosing the last entry, Edit Categories..., asks for the options once and puts the combo back
// on Freezer, the entry chosen before it.
TEST_F(CInventoryViewTest, EditCategoriesOpensTheOptionsAndKeepsTheChoice) {
    QSignalSpy requests(m_view.get(), &CInventoryView::inventoryOptionsRequested);
    m_view->Categories().setCurrentIndex(1);
    m_view->Categories().setCurrentIndex(3);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(m_view->Categories().currentIndex(), 1);
}

// Beans on row 1 starts at 3 on hand; using one drops it to 2 and puts an inventory row of amount
// 1 on the shopping list.
TEST_F(CInventoryViewTest, UsingAndBuyingBackGoThroughTheShoppingList) {
    Grid().SelectRow(1, true);
    QTest::mouseClick(&Button("useButton"), Qt::LeftButton);
    EXPECT_EQ(Grid().GetCellText(1, CInvListCtrl::OnHand), "2");
    ASSERT_EQ(List().RowCount(), 1U);
    EXPECT_EQ(List().Row(0).Cell(ShoppingRow::Amount), "1");
    EXPECT_TRUE(List().Row(0).inventory);

    Grid().SelectRow(1, true);
    // Adding it back brings the count to 3 and takes the matching row off the list again.
    QTest::mouseClick(&Button("addButton"), Qt::LeftButton);
    EXPECT_EQ(Grid().GetCellText(1, CInvListCtrl::OnHand), "3");
    EXPECT_TRUE(List().Empty());

    Grid().SelectRow(0, true);
    // Rice at 1 of 10 goes to the list for the amount it is short: 10 - 1 = 9.
    QTest::mouseClick(&Button("toListButton"), Qt::LeftButton);
    EXPECT_EQ(List().Row(0).Cell(ShoppingRow::Amount), "9");
}

// The new item goes in at the selected row; the editor opens on the name, and each Tab moves to
// the next number cell.
TEST_F(CInventoryViewTest, NewItemsAreTypedInAndWrittenWhenTheViewIsLeft) {
    Grid().SelectRow(1, true);
    QTest::mouseClick(&Button("newButton"), Qt::LeftButton);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), "Oats");
    QTest::keyClick(Editor(), Qt::Key_Tab);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClicks(Editor(), "2");
    QTest::keyClick(Editor(), Qt::Key_Tab);
    QTest::keyClicks(Editor(), "5");
    QTest::keyClick(Editor(), Qt::Key_Return);
    // Hiding the view is what writes the file, and the saved Pantry holds Rice, Oats and Beans
    // with Oats at index 1.
    m_view->hide();
    const auto saved = InventoryFile::Load(m_dir / InventoryFile::kFileName);
    ASSERT_EQ(saved.categories.at(0)->Items().size(), 3U);
    EXPECT_EQ(saved.categories[0]->Items()[1], (CInvItem{"Oats", 2, 5, "", "", "", ""}));
}

// Rice is put on the shopping list first, so deleting it from the inventory leaves a row that
// still points to it.
TEST_F(CInventoryViewTest, DeletingAnItemLeavesItsShoppingRowAsAnOrdinaryRow) {
    Grid().SelectRow(0, true);
    QTest::mouseClick(&Button("toListButton"), Qt::LeftButton);
    Grid().SelectRow(0, true);
    QTest::mouseClick(&Button("deleteButton"), Qt::LeftButton);
    ASSERT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(Grid().GetCellText(0, CInvListCtrl::Name), "Beans");
    ASSERT_EQ(List().RowCount(), 1U);
    EXPECT_FALSE(List().Row(0).inventory);
}
