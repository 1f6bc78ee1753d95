// Tests of the workspace's histories: each change of the books recorded, undone and redone, and what follows the books.
#include "core/app/CSBDocBase.h"
#include "core/settings/CSettings.h"
#include "support/BookDump.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"
#include "support/TwoBooks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the panes would hear of the history and of changed objects.
class HistoryObserver : public WorkspaceObserver {
public:
    // Counts history notices and records the titles of added and changed objects, in the order
    // they arrive.
    void HistoryChanged() override { ++histories; }
    void ObjectAdded(CRecipeObj& object) override { added.push_back(object.Title()); }
    void ObjectChanged(CRecipeObj& object) override { changed.push_back(object.Title()); }

    int histories = 0;
    std::vector<std::string> added;
    std::vector<std::string> changed;
};

// A workspace with the two books, listened to.
struct UndoWorkspace {
    // The document is handed the address of this object's observer, which a copy would share, so
    // copying is deleted.
    UndoWorkspace() { m_doc.SetObserver(&m_observer); }
    UndoWorkspace(const UndoWorkspace&) = delete;
    UndoWorkspace& operator=(const UndoWorkspace&) = delete;

    // DeleteObject is expected to ask first; queueing Yes answers that prompt so the delete goes
    // ahead.
    bool Delete(CRecipeObj& object) {
        m_prompts.QueueAnswer(PromptAnswer::Yes);
        return m_doc.DeleteObject(object);
    }

    // The declaration order matters, because the document is built from the settings, prompts and
    // checklist, and the undo reference and books need the document.
    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    HistoryObserver m_observer;
    CSBDocBase m_doc{{m_settings, m_prompts, m_checklist}};
    WorkspaceUndo& m_undo = m_doc.Undo();
    TwoBooks m_books{m_doc};
};

class WorkspaceUndoTest : public ::testing::Test, public UndoWorkspace {};

// Each case runs in a fresh workspace and is checked on a dump of the Soups book. It must make
// exactly one step with the given text, undo to the book as read with no change mark, redo to the
// changed dump, and undo again.
TEST_F(WorkspaceUndoTest, EveryChangeOfABookIsOneStepUndoneAndRedoneExactly) {
    struct Case {
        const char* step;
        std::function<bool(UndoWorkspace&, TwoBooks&)> change;
    };
    const Case cases[] = {
        {"Delete Recipe 'Tomato Soup'", [](UndoWorkspace& t, TwoBooks& b) { return t.Delete(*b.tomato); }},
        {"Delete Recipe 'Stock'", [](UndoWorkspace& t, TwoBooks& b) { return t.Delete(*b.stock); }},
        {"Delete Chapter 'Hot'", [](UndoWorkspace& t, TwoBooks& b) { return t.Delete(*b.hot); }},
        {"Move Recipe 'Gazpacho'",
         [](UndoWorkspace& t, TwoBooks& b) { return t.m_doc.Editing().MoveObject(*b.gazpacho, *b.hot); }},
        {"Move Recipe 'Tomato Soup'",
         [](UndoWorkspace& t, TwoBooks& b) { return t.m_doc.Editing().MoveObject(*b.tomato, *b.soups); }},
        {"Sort Book 'Soups'", [](UndoWorkspace& t, TwoBooks& b) { return t.m_doc.Editing().SortItems(*b.soups); }},
        {"Sort Chapter 'Hot'", [](UndoWorkspace& t, TwoBooks& b) { return t.m_doc.Editing().SortItems(*b.hot); }},
        {"Paste Chapter 'Cold'",
         [](UndoWorkspace& t, TwoBooks& b) {
             t.m_doc.Editing().SetCurrentObject(b.cold);
             t.m_doc.Editing().CopyCurrent();
             t.m_doc.Editing().SetCurrentObject(b.soups);
             // Paste returns the pasted object, and null means it failed.
             return t.m_doc.Editing().Paste() != nullptr;
         }},
        {"Paste Recipe 'Stock'",
         [](UndoWorkspace& t, TwoBooks& b) {
             // Cut followed by paste is expected to leave a single step, named for the paste.
             t.m_doc.Editing().SetCurrentObject(b.stock);
             t.m_doc.Editing().CutCurrent();
             t.m_doc.Editing().SetCurrentObject(b.cold);
             return t.m_doc.Editing().Paste() != nullptr;
         }},
    };
    for (const Case& c : cases) {
        UndoWorkspace t;
        CRecipeBook& soups = *t.m_books.soups;
        const std::string before = BookDump::Of(soups);
        ASSERT_TRUE(c.change(t, t.m_books)) << c.step;
        const std::string after = BookDump::Of(soups);
        ASSERT_NE(before, after) << c.step;
        EXPECT_EQ(t.m_undo.UndoText(&soups), std::string("Undo ") + c.step);
        EXPECT_EQ(t.m_undo.HistoryOf(soups)->Count(), 1U) << c.step;
        t.m_undo.Undo(soups);
        EXPECT_EQ(BookDump::Of(soups), before) << c.step;
        EXPECT_FALSE(soups.Modified()) << c.step << ": back as the book was read";
        EXPECT_EQ(t.m_undo.RedoText(&soups), std::string("Redo ") + c.step);
        t.m_undo.Redo(soups);
        EXPECT_EQ(BookDump::Of(soups), after) << c.step;
        EXPECT_TRUE(soups.Modified()) << c.step;
        t.m_undo.Undo(soups);
        EXPECT_EQ(BookDump::Of(soups), before) << c.step << ", undone again";
    }
}

TEST_F(WorkspaceUndoTest, UndoingADeleteBringsBackTheFavouriteMarkAndTheMenuLinks) {
    m_books.gazpacho->SetFavourite(true, true);
    m_books.tomato->SetFavourite(true, true);
    CSBMenu& menu = m_doc.Menus().AddMenu(std::make_unique<CSBMenu>());
    menu.SetMeal("Dinner").AddRecipe(*m_books.tomato);
    // The id is taken before the delete; after the undo the recipe is found by that id rather than
    // through the pointer held before.
    const std::uint32_t id = m_books.tomato->Id();
    const auto& item = menu.FindMeal("Dinner")->Items().at(0);

    // Deleting the chapter unlinks the menu item from the tomato recipe, leaving it null.
    ASSERT_TRUE(Delete(*m_books.hot));
    EXPECT_EQ(item.recipe, nullptr);
    m_undo.Undo(*m_books.soups);

    const CRecipe* restored = m_books.soups->FindRecipe(id);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(item.recipe, restored);
    EXPECT_EQ(item.kind, CSBMeal::Item::LinkedRecipe);
    // The favourites come back in their old order, Gazpacho first, and the deleted-id list is
    // emptied again.
    EXPECT_EQ(m_books.soups->Favourites(), (std::vector<CRecipe*>{m_books.gazpacho, const_cast<CRecipe*>(restored)}));
    EXPECT_TRUE(m_books.soups->DeletedIds().empty());
    EXPECT_EQ(m_observer.added, std::vector<std::string>{"Hot"});
}

TEST_F(WorkspaceUndoTest, AnEditInPlaceIsAStepOnlyWhenItChangedSomething) {
    m_books.bean->SetFavourite(true, true);
    m_books.gazpacho->SetFavourite(true, true);
    const std::string before = BookDump::Of(*m_books.soups);

    // BeginEdit snapshots the object, and EndEdit records a step only if the object differs. With
    // no change, the book gets no history at all.
    WorkspaceUndo::Edit unchanged = WorkspaceUndo::BeginEdit(*m_books.stock, "Edit Recipe 'Stock'");
    m_undo.EndEdit(std::move(unchanged));
    EXPECT_EQ(m_undo.HistoryOf(*m_books.soups), nullptr);

    // The step keeps the text given at the start, with the old title, even though the edit
    // retitles the recipe.
    WorkspaceUndo::Edit edit = WorkspaceUndo::BeginEdit(*m_books.bean, "Remove Recipe 'bean soup' from Favorites");
    m_books.bean->SetFavourite(false, false);
    m_books.bean->SetTitle("Bean Soup");
    m_books.soups->SetModified(true);
    m_undo.EndEdit(std::move(edit));
    EXPECT_EQ(m_undo.UndoText(m_books.soups), "Undo Remove Recipe 'bean soup' from Favorites");

    m_undo.Undo(*m_books.soups);
    EXPECT_EQ(BookDump::Of(*m_books.soups), before) << "the favourite back in its place, before Gazpacho";
    // The undo reports the recipe under its restored title first, then the book.
    EXPECT_EQ(m_observer.changed, (std::vector<std::string>{"bean soup", "Soups"}));
}

// Moving a recipe from one book to another records a step in both. The source book also notes the
// removed recipe's id, and undoing in both books restores each dump.
TEST_F(WorkspaceUndoTest, AMoveBetweenBooksIsAStepInEachBook) {
    const std::string soupsBefore = BookDump::Of(*m_books.soups);
    const std::string bakesBefore = BookDump::Of(*m_books.bakes);
    ASSERT_TRUE(m_doc.Editing().MoveObject(*m_books.stock, *m_books.bread));
    EXPECT_EQ(m_undo.UndoText(m_books.soups), "Undo Move Recipe 'Stock'");
    EXPECT_EQ(m_undo.UndoText(m_books.bakes), "Undo Move Recipe 'Stock'");
    EXPECT_EQ(m_books.soups->DeletedIds().size(), 1U);
    // Each book's step is undone on its own, the destination first here.
    m_undo.Undo(*m_books.bakes);
    m_undo.Undo(*m_books.soups);
    EXPECT_EQ(BookDump::Of(*m_books.soups), soupsBefore);
    EXPECT_EQ(BookDump::Of(*m_books.bakes), bakesBefore);
}

TEST_F(WorkspaceUndoTest, TheSavedStateHoldsAcrossSavesAndClosingEndsTheHistory) {
    // The book needs a path so that WriteBookFile can save it between the two deletes.
    m_books.soups->SetPath(m_dir / "soups.rcp");
    ASSERT_TRUE(Delete(*m_books.tomato));
    ASSERT_TRUE(m_doc.Books().WriteBookFile(*m_books.soups));
    ASSERT_TRUE(Delete(*m_books.bean));
    m_undo.Undo(*m_books.soups);
    EXPECT_FALSE(m_books.soups->Modified()) << "as saved";
    m_undo.Undo(*m_books.soups);
    EXPECT_TRUE(m_books.soups->Modified()) << "undone past the save";
    m_undo.Redo(*m_books.soups);
    EXPECT_FALSE(m_books.soups->Modified());

    // With the book deleted, the other book still has no history, and asking for the undo text of
    // no book gives the bare word.
    m_doc.DeleteBook(*m_books.soups);
    EXPECT_EQ(m_undo.HistoryOf(*m_books.bakes), nullptr);
    EXPECT_EQ(m_undo.UndoText(nullptr), "Undo");
}

TEST_F(WorkspaceUndoTest, TheSettingBoundsEveryBooksHistory) {
    // Set after the workspace was built and still honoured. Of three deletes, two are kept, and
    // the newest one, Gazpacho, is on top.
    m_settings.m_undoSteps = 2;
    for (CRecipeObj* item : {static_cast<CRecipeObj*>(m_books.tomato), static_cast<CRecipeObj*>(m_books.bean),
                             static_cast<CRecipeObj*>(m_books.gazpacho)}) {
        ASSERT_TRUE(Delete(*item));
    }
    EXPECT_EQ(m_undo.HistoryOf(*m_books.soups)->Count(), 2U);
    EXPECT_EQ(m_undo.UndoText(m_books.soups), "Undo Delete Recipe 'Gazpacho'");
}

} // namespace
