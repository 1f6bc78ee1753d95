// Tests of the histories of the menus, the shopping list and the inventory: each change undone and redone by the files'
// bytes.
#include "core/app/CSBDocBase.h"
#include "core/settings/CSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"
#include "support/TwoBooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Side = WorkspaceUndo::Side;

// A workspace over a temporary data folder with the two books, a menu that
// plans Tomato Soup, a shopping list of two rows and an inventory item, all
// as if just read.
struct SideWorkspace {
    // After each part is built, its change mark is cleared so every side starts as if just read.
    // The tests rely on this when they expect Modified to be false after undoing back.
    SideWorkspace() {
        CSBMenu& menu = m_doc->Menus().AddMenu(std::make_unique<CSBMenu>());
        menu.SetMeal("Dinner").AddRecipe(*m_books.tomato);
        m_doc->Menus().ClearMenusModified();
        ShoppingList& list = m_doc->Lists().Current();
        list.AddItem("2 lb", "carrots");
        list.AddItem("1", "bread");
        list.ClearModified();
        Inventory& inventory = m_doc->Lists().GetInventory();
        inventory.Category(0).AddItem({"Rice", 1, 3, "", "", "", ""});
        inventory.ClearModified();
    }

    // The Inventory case breaks to the shared return after the switch, so any Side value not
    // listed is also answered from the inventory.
    bool Modified(Side side) {
        switch (side) {
        case Side::Menus:
            return m_doc->Menus().MenusModified();
        case Side::ShoppingList:
            return m_doc->Lists().Current().Modified();
        case Side::Inventory:
            break;
        }
        return m_doc->Lists().GetInventory().Modified();
    }

    // Members are initialised in declaration order. The settings need the folder, the document
    // needs the settings, prompts and checklist, and the undo reference and the books need the
    // document, so this order must be kept.
    TempDir m_dir;
    CSettings m_settings = InFolder(m_dir);
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    std::unique_ptr<CSBDocBase> m_doc =
        std::make_unique<CSBDocBase>(CSBDocBase::Services{m_settings, m_prompts, m_checklist});
    WorkspaceUndo& m_undo = m_doc->Undo();
    TwoBooks m_books{*m_doc};

private:
    // Builds settings whose data storage path is the given temporary folder.
    static CSettings InFolder(const TempDir& dir) {
        CSettings settings;
        settings.m_dataStoragePath = dir.Path().string();
        return settings;
    }
};

// The fixture inherits the workspace, so test bodies use its members directly; the table test
// below makes its own workspace for each change instead.
class WorkspaceSideUndoTest : public ::testing::Test, public SideWorkspace {};

// One row of the table: the step text the history should show, the side it belongs to, and the
// change to make.
struct Change {
    const char* step;
    Side side;
    std::function<void(CSBDocBase&, TwoBooks&)> make;
};

} // namespace

// For each change, a fresh workspace is built so that changes do not build on one another. The
// side's bytes are compared before, after, after undo, after redo and after a second undo.
TEST_F(WorkspaceSideUndoTest, EveryChangeOfTheMenusListsAndInventoryIsOneStepUndoneAndRedoneExactly) {
    const Change changes[] = {
        {"Delete Menu", Side::Menus, [](CSBDocBase& d, TwoBooks&) { d.Menus().RemoveMenu(*d.Menus().All().at(0)); }},
        {"Add Menu", Side::Menus,
         [](CSBDocBase& d, TwoBooks& b) {
             d.Menus().AddMenu(std::make_unique<CSBMenu>()).SetMeal("Lunch").AddRecipe(*b.gazpacho);
         }},
        {"Modify Menu", Side::Menus,
         [](CSBDocBase& d, TwoBooks& b) {
             d.Menus().All().at(0)->SetMeal("Dinner").AddRecipe(*b.rye);
             // A menu changed in place is reported with MenusEdited after the change.
             d.Menus().MenusEdited();
         }},
        {"Add to Shopping List", Side::ShoppingList,
         [](CSBDocBase& d, TwoBooks& b) { d.Lists().Current().AddRecipe(*b.stock, 1.0); }},
        {"Edit Shopping List", Side::ShoppingList,
         [](CSBDocBase& d, TwoBooks&) { d.Lists().Current().SetCell(0, ShoppingRow::Aisle, "Produce"); }},
        {"Delete from Shopping List", Side::ShoppingList,
         [](CSBDocBase& d, TwoBooks&) { d.Lists().Current().DeleteRow(0); }},
        {"Clear Shopping List", Side::ShoppingList, [](CSBDocBase& d, TwoBooks&) { d.Lists().Current().DeleteAll(); }},
        {"Use Inventory Item", Side::Inventory,
         [](CSBDocBase& d, TwoBooks&) {
             d.Lists().GetInventory().UseInventoryItem("Rice", -1);
             // An inventory change is followed by SetModified, as in the lists test.
             d.Lists().GetInventory().SetModified();
         }},
        {"Add Inventory Item", Side::Inventory,
         [](CSBDocBase& d, TwoBooks&) {
             d.Lists().GetInventory().Category(1).AddItem({"Flour", 2, 2, "", "", "", ""});
             d.Lists().GetInventory().SetModified();
         }},
    };
    for (const Change& change : changes) {
        SideWorkspace t;
        const std::string before = t.m_undo.BytesOf(change.side);
        {
            // The step is recorded when the SideEdit goes out of scope at the closing brace, so
            // the bytes after are read only past it.
            WorkspaceUndo::SideEdit edit(t.m_undo, change.side, change.step);
            change.make(*t.m_doc, t.m_books);
        }
        const std::string after = t.m_undo.BytesOf(change.side);
        ASSERT_NE(before, after) << change.step;
        EXPECT_EQ(t.m_undo.UndoText(change.side), std::string("Undo ") + change.step);
        t.m_undo.Undo(change.side);
        EXPECT_EQ(t.m_undo.BytesOf(change.side), before) << change.step;
        // Undoing back to the state as read also clears the side's change mark, and redoing sets
        // it again.
        EXPECT_FALSE(t.Modified(change.side)) << change.step << ": back as it was read";
        EXPECT_EQ(t.m_undo.RedoText(change.side), std::string("Redo ") + change.step);
        t.m_undo.Redo(change.side);
        EXPECT_EQ(t.m_undo.BytesOf(change.side), after) << change.step;
        EXPECT_TRUE(t.Modified(change.side)) << change.step;
        t.m_undo.Undo(change.side);
        EXPECT_EQ(t.m_undo.BytesOf(change.side), before) << change.step << ", undone again";
    }
}

// Undoing the delete restores the menu's id and links its Dinner item to the tomato recipe object
// again. The last id stays at that id rather than advancing, so no id is handed out twice.
TEST_F(WorkspaceSideUndoTest, UndoingADeletedMenuLinksItsItemsToTheirRecipesAgain) {
    const std::int32_t id = m_doc->Menus().All().at(0)->Id();
    {
        WorkspaceUndo::SideEdit edit(m_undo, Side::Menus, "Delete Menu");
        m_doc->Menus().RemoveMenu(*m_doc->Menus().All().at(0));
    }
    m_undo.Undo(Side::Menus);
    ASSERT_EQ(m_doc->Menus().All().size(), 1U);
    const CSBMenu& menu = *m_doc->Menus().All().at(0);
    EXPECT_EQ(menu.Id(), id);
    EXPECT_EQ(menu.FindMeal("Dinner")->Items().at(0).recipe, m_books.tomato);
    EXPECT_EQ(m_doc->Menus().LastMenuId(), id) << "no id handed out twice";
}

TEST_F(WorkspaceSideUndoTest, AnEditThatChangesNothingIsNoStepAndAnInnerEditJoinsTheOuter) {
    { WorkspaceUndo::SideEdit edit(m_undo, Side::ShoppingList, "Edit Shopping List"); }
    EXPECT_FALSE(m_undo.CanUndo(Side::ShoppingList));
    {
        WorkspaceUndo::SideEdit outer(m_undo, Side::ShoppingList, "Add to Shopping List");
        m_doc->Lists().Current().AddItem("3", "eggs");
        // An edit opened while another edit on the same side is open joins the outer one: the two
        // additions become one step with the outer's text, and the other sides stay without
        // history.
        WorkspaceUndo::SideEdit inner(m_undo, Side::ShoppingList, "Insert Default Items");
        m_doc->Lists().Current().AddItem("1", "milk");
    }
    EXPECT_EQ(m_undo.HistoryOf(Side::ShoppingList).Count(), 1U);
    EXPECT_EQ(m_undo.UndoText(Side::ShoppingList), "Undo Add to Shopping List");
    EXPECT_FALSE(m_undo.CanUndo(Side::Menus));
    EXPECT_FALSE(m_undo.CanUndo(Side::Inventory));
}

// The history has a delete, a save, then a second delete. Undoing once lands on the saved state.
// Undoing again goes past it, and redoing returns to it.
TEST_F(WorkspaceSideUndoTest, TheSavedStateHoldsAcrossSavesAndTheCountersCountAnUndoForTheHandheld) {
    ShoppingList& list = m_doc->Lists().Current();
    {
        WorkspaceUndo::SideEdit edit(m_undo, Side::ShoppingList, "Delete from Shopping List");
        list.DeleteRow(0);
    }
    ASSERT_TRUE(m_doc->Lists().SaveShoppingList());
    {
        WorkspaceUndo::SideEdit edit(m_undo, Side::ShoppingList, "Delete from Shopping List");
        list.DeleteRow(0);
    }
    // The handheld is marked synchronised after the second delete, so the undo that follows is a
    // change the handheld has not seen, even though the list matches the saved file.
    list.Sync().MarkSynchronised();
    m_undo.Undo(Side::ShoppingList);
    EXPECT_FALSE(list.Modified()) << "as saved";
    EXPECT_TRUE(list.Sync().Changed()) << "the handheld has the list without the row the undo put back";
    m_undo.Undo(Side::ShoppingList);
    EXPECT_TRUE(list.Modified()) << "undone past the save";
    EXPECT_EQ(list.RowCount(), 2U);
    m_undo.Redo(Side::ShoppingList);
    EXPECT_FALSE(list.Modified());
}

TEST_F(WorkspaceSideUndoTest, TheSettingBoundsTheSideHistories) {
    // The bound is read when steps are recorded, so changing the setting after the workspace was
    // built still applies. Of the three steps, two are kept.
    m_settings.m_undoSteps = 2;
    for (const char* item : {"eggs", "milk", "flour"}) {
        WorkspaceUndo::SideEdit edit(m_undo, Side::ShoppingList, "Add to Shopping List");
        m_doc->Lists().Current().AddItem("1", item);
    }
    EXPECT_EQ(m_undo.HistoryOf(Side::ShoppingList).Count(), 2U);
}

TEST_F(WorkspaceSideUndoTest, AChangeMadeWithoutAStepEndsTheHistoryInsteadOfBeingUndoneWithIt) {
    ShoppingList& list = m_doc->Lists().Current();
    {
        WorkspaceUndo::SideEdit edit(m_undo, Side::ShoppingList, "Delete from Shopping List");
        list.DeleteRow(0);
    }
    // Replace runs without a SideEdit, so the history cannot reach the replaced state. It stops
    // offering undo, shows the bare text, and Undo leaves the single replaced row in place.
    list.Replace({ShoppingRow{{"4", "pears", "", "", ""}}}, list.Sync());
    EXPECT_FALSE(m_undo.CanUndo(Side::ShoppingList)) << "undoing would lose the list read";
    EXPECT_EQ(m_undo.UndoText(Side::ShoppingList), "Undo");
    m_undo.Undo(Side::ShoppingList);
    ASSERT_EQ(list.RowCount(), 1U);

    {
        // A step made after the cut undoes back to the replaced list, "pears", and not to any
        // state before it.
        WorkspaceUndo::SideEdit edit(m_undo, Side::ShoppingList, "Add to Shopping List");
        list.AddItem("1", "plums");
    }
    EXPECT_EQ(m_undo.HistoryOf(Side::ShoppingList).Count(), 1U);
    m_undo.Undo(Side::ShoppingList);
    EXPECT_EQ(list.Row(0).Cell(ShoppingRow::Item), "pears");
    EXPECT_EQ(list.RowCount(), 1U);
}

TEST_F(WorkspaceSideUndoTest, ChoosingAnotherInventoryCategoryIsNoChangeToUndo) {
    Inventory& inventory = m_doc->Lists().GetInventory();
    {
        WorkspaceUndo::SideEdit edit(m_undo, Side::Inventory, "Use Inventory Item");
        inventory.UseInventoryItem("Rice", -1);
    }
    // Changing the current category after the step does not end the history or become part of it.
    // Undo restores the Rice count and leaves category 2 selected.
    inventory.SetCurrentCategory(2);
    ASSERT_TRUE(m_undo.CanUndo(Side::Inventory));
    m_undo.Undo(Side::Inventory);
    EXPECT_EQ(inventory.Category(0).Items().at(0).onHand, 1);
    EXPECT_EQ(inventory.CurrentCategory(), 2);
}
