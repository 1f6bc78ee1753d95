// Tests of which history Undo and Redo act on in the window: the menus', the shopping list's, the inventory's or a
// book's.
#include "gui/frame/CMainFrame.h"

#include "core/commands/CommandIds.h"
#include "core/menus/MenuDates.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/lists/CInvListCtrl.h"
#include "gui/lists/CInventoryView.h"
#include "gui/lists/CShoppingListCtrl.h"
#include "gui/lists/CShoppingPP.h"
#include "gui/menus/CMenuPP.h"
#include "gui/menus/CMenuProperties.h"
#include "gui/navigation/CLeftView.h"
#include "gui/support/FrameTestSupport.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TwoBooks.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace CommandId;

// The two books, a menu for today that plans Tomato Soup, and an inventory
// of one item, in a shown window.
class SideUndoActionsTest : public ::testing::Test {
protected:
    // This constructor body runs after every member, including m_frame, has been built. Menus and
    // inventory are marked unmodified after setup, so later "not modified" checks measure what an
    // undo put back. The window is shown and made active so that QApplication::focusWidget has a
    // widget for PressUndo.
    SideUndoActionsTest() {
        KeepWebTabOffline(m_profile);
        const MenuDates::Date today = MenuDates::Today();
        auto menu = std::make_unique<CSBMenu>();
        // The rule takes plain ints, so today's day, month and year are converted from the
        // calendar date first.
        menu->SetRule(CMenuRule(static_cast<int>(unsigned(today.day())), 0, static_cast<int>(unsigned(today.month())),
                                static_cast<int>(today.year())));
        menu->SetMeal("Dinner").AddRecipe(*m_books.tomato);
        m_doc.Menus().AddMenu(std::move(menu));
        // Clearing the flag here lets the first test expect MenusModified to be false once the
        // delete is undone.
        m_doc.Menus().ClearMenusModified();
        Inventory& inventory = m_doc.Lists().GetInventory();
        // The second field starts the item's on-hand count at 1. The inventory test expects that
        // count to drop to 0 after one use and return to 1 on undo.
        inventory.Category(0).AddItem({"Rice", 1, 3, "", "", "", ""});
        InventoryOptions options = inventory.Options();
        // With this option on, using an item also adds it to the current shopping list. That adds
        // the list's own undo step in the inventory test.
        options.addWhenUsing = true;
        inventory.SetOptions(options);
        inventory.ClearModified();
        m_frame.show();
        m_frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    }

    // Refreshes the command states first, so the text and enabled state read back match the
    // current page and focus.
    QAction& ActionOf(int id) {
        m_frame.UpdateCommandStates();
        return FrameAction(m_frame, id);
    }

    CLeftView& Left() { return m_frame.NavigationPane(); }

    // Ctrl+Z goes to whichever widget has focus. The history that is undone therefore depends on
    // which pane or grid each test focused before calling this.
    void PressUndo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }

    // The lists and the inventory are written to the data folder as their panes close.
    static CSettings InFolder(const TempDir& dir) {
        CSettings settings;
        // The panes write the lists and the inventory into this temporary folder when they close.
        settings.m_dataStoragePath = dir.Path().string();
        return settings;
    }

    TempDir m_dir;
    // m_dir is declared earlier, so its path exists when this runs. The members that follow depend
    // on one another in declaration order: the document uses the settings, prompts and profile,
    // the books go into the document, and the frame is built last.
    CSettings m_settings = InFolder(m_dir);
    MemoryProfile m_profile;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, &m_profile};
    TwoBooks m_books{m_doc};
    CMainFrame m_frame{m_settings, m_profile, m_doc};
};

} // namespace

// Deletes today's menu from the focused menu tree. One Ctrl+Z then restores it: the Dinner meal
// points at the same Tomato Soup object as before, the menus' modified flag is back to false, and
// Redo names the step.
TEST_F(SideUndoActionsTest, OnTheMenuPageCtrlZTakesBackADeletedMenuWithItsRecipe) {
    Left().SetActivePage(CLeftView::MenuPage);
    CMenuPP& pane = Left().Menu();
    pane.SelectRange(MenuDates::Today(), MenuDates::Today());
    pane.Tree()->setCurrentItem(pane.Tree()->topLevelItem(0));
    pane.Tree()->setFocus();
    // Route returns true when the frame handled the command.
    ASSERT_TRUE(m_frame.Route(kDelete));
    ASSERT_TRUE(m_doc.Menus().All().empty());
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo Delete Menu\tCtrl+Z");

    PressUndo();
    ASSERT_EQ(m_doc.Menus().All().size(), 1U);
    EXPECT_EQ(m_doc.Menus().All()[0]->FindMeal("Dinner")->Items().at(0).recipe, m_books.tomato);
    EXPECT_FALSE(m_doc.Menus().MenusModified()) << "back as read";
    EXPECT_GT(pane.Tree()->topLevelItem(0)->childCount(), 0) << "the pane shows the menu again";
    EXPECT_EQ(ActionOf(kRedo).text(), "&Redo Delete Menu\tCtrl+Y");
}

TEST_F(SideUndoActionsTest, OkOnTheMenuDialogIsOneStepOfTheMenus) {
    // Replaces the menu dialog with a runner that accepts at once. kNewMenu therefore adds a menu
    // without any dialog appearing.
    m_doc.SetMenuDialogRunner([](CMenuProperties&) { return int(QDialog::Accepted); });
    Left().SetActivePage(CLeftView::MenuPage);
    Left().Menu().Tree()->setFocus();
    ASSERT_TRUE(m_frame.Route(kNewMenu));
    ASSERT_EQ(m_doc.Menus().All().size(), 2U);
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo Add Menu\tCtrl+Z");
    PressUndo();
    EXPECT_EQ(m_doc.Menus().All().size(), 1U);
    // Undo is disabled after one Ctrl+Z, so the accepted dialog produced a single step.
    EXPECT_FALSE(ActionOf(kUndo).isEnabled());
}

TEST_F(SideUndoActionsTest, OnTheShoppingListPageUndoTakesBackTheListsStepAndElsewhereTheBooks) {
    // Queued before the delete, so the question the delete asks is answered Yes.
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    m_doc.Editing().SetCurrentObject(m_books.bean);
    // The recipe delete goes into the book's history. The last check expects it to still be there
    // after the list's two steps are undone.
    ASSERT_TRUE(m_doc.DeleteObject(*m_books.bean));

    Left().SetActivePage(CLeftView::ShoppingPage);
    CShoppingListCtrl& grid = Left().Shopping().Grid();
    grid.setFocus();
    // First list step: adding the stock recipe gives exactly one row.
    ASSERT_TRUE(Left().Shopping().OnAddCommand(kAddRecipeToShoppingList, m_books.stock));
    ASSERT_EQ(m_doc.Lists().Current().RowCount(), 1U);
    // Second list step: deleting that row leaves the list empty.
    grid.DeleteItem(0);
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo Delete from Shopping List\tCtrl+Z");

    // With the grid focused, each Ctrl+Z undoes one list step: first the delete, then the add.
    PressUndo();
    EXPECT_EQ(grid.GetRowCount(), 1) << "the grid shows the row put back";
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo Add to Shopping List\tCtrl+Z");
    PressUndo();
    EXPECT_TRUE(m_doc.Lists().Current().Empty());

    // On the Contents page, Undo names the book's recipe delete again.
    Left().SetActivePage(CLeftView::ContentsPage);
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo Delete Recipe 'bean soup'\tCtrl+Z");
}

TEST_F(SideUndoActionsTest, OnTheInventoryTabUndoTakesBackAUseInTheInventoryAndTheList) {
    // Routing the tab command makes the frame's right view the inventory view.
    ASSERT_TRUE(m_frame.Route(kTabInventory));
    auto* view = qobject_cast<CInventoryView*>(m_frame.RightView());
    ASSERT_NE(view, nullptr);
    view->Grid().setFocus();
    view->Grid().SelectRow(0, true);
    // Using one Rice takes its count from 1 to 0. With addWhenUsing on, it also puts Rice on the
    // shopping list.
    view->UseOne();
    ASSERT_EQ(m_doc.Lists().GetInventory().Category(0).Items().at(0).onHand, 0);
    ASSERT_FALSE(m_doc.Lists().Current().Empty()) << "used below its goal, the item goes on the list";
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo Use Inventory Item\tCtrl+Z");

    // With the inventory grid focused, one Ctrl+Z restores the count to 1, clears the modified
    // flag and updates the grid cell. It leaves the list's row in place.
    PressUndo();
    EXPECT_EQ(m_doc.Lists().GetInventory().Category(0).Items().at(0).onHand, 1);
    EXPECT_FALSE(m_doc.Lists().GetInventory().Modified());
    EXPECT_EQ(view->Grid().GetCellText(0, CInvListCtrl::OnHand), "1") << "the grid shows the count put back";

    Left().SetActivePage(CLeftView::ShoppingPage);
    Left().Shopping().Grid().setFocus();
    // The same use left a second step of the same name in the list's history. Undoing it there
    // empties the list.
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo Use Inventory Item\tCtrl+Z") << "the list's own step";
    PressUndo();
    EXPECT_TRUE(m_doc.Lists().Current().Empty());
}
