// Tests of selection and editing in the workspace: current item, delete, close, move, sort, cut and paste.
#include "core/app/CSBDocBase.h"
#include "core/settings/CSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"
#include "support/TwoBooks.h"

#include <gtest/gtest.h>

namespace {

// Counts what the panes would hear.
class RecordingObserver : public WorkspaceObserver {
public:
    // Each handler records only what the tests compare later: pointers for additions and titles
    // for the rest.
    void ObjectAdded(CRecipeObj& object) override { added.push_back(&object); }
    void ObjectAboutToDelete(CRecipeObj& object) override { deleting.push_back(object.Title()); }
    void RecipeAnnounced(CRecipe& recipe) override { announced.push_back(recipe.Title()); }
    void BookAboutToClose(CRecipeBook& book) override { closing.push_back(book.Title()); }

    std::vector<CRecipeObj*> added;
    std::vector<std::string> deleting;
    std::vector<std::string> announced;
    std::vector<std::string> closing;
};

class WorkspaceEditingTest : public ::testing::Test {
protected:
    // The members, m_books among them, are built before this body runs, so the observer starts
    // listening only after TwoBooks has filled the workspace; the recorded lists start empty,
    // which the paste tests rely on.
    WorkspaceEditingTest() { m_doc.SetObserver(&m_observer); }

    // Works for any container of pointers to items that have a Title.
    static std::vector<std::string> Titles(const auto& items) {
        std::vector<std::string> titles;
        titles.reserve(items.size());
        for (const auto& item : items) {
            titles.push_back(item->Title());
        }
        return titles;
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    RecordingObserver m_observer;
    // m_doc must come after the settings, prompts and checklist it is built from, and m_editing
    // and m_books after m_doc, as the declaration order gives.
    CSBDocBase m_doc{{m_settings, m_prompts, m_checklist}};
    WorkspaceEditing& m_editing = m_doc.Editing();
    TwoBooks m_books{m_doc};
};

TEST_F(WorkspaceEditingTest, CurrentObjectSetsTheBookAndChapterNewItemsGoInto) {
    // A recipe in a chapter sets both its book and that chapter.
    m_editing.SetCurrentObject(m_books.gazpacho);
    EXPECT_EQ(m_editing.CurrentBook(), m_books.soups);
    EXPECT_EQ(m_editing.CurrentChapter(), m_books.cold);
    m_editing.SetCurrentObject(m_books.stock);
    // Stock is a recipe at the book's top level, so no chapter is current.
    EXPECT_EQ(m_editing.CurrentChapter(), nullptr);
    m_editing.SetCurrentObject(m_books.bread);
    EXPECT_EQ(m_editing.CurrentBook(), m_books.bakes);
    // A chapter is its own current chapter.
    EXPECT_EQ(m_editing.CurrentChapter(), m_books.bread);
    m_editing.SetCurrentObject(m_books.soups);
    // Selecting a book makes one of its chapters current; here that is Hot.
    EXPECT_EQ(m_editing.CurrentChapter(), m_books.hot);
    // Leaving the tree keeps where new items go.
    m_editing.SetCurrentObject(nullptr);
    EXPECT_EQ(m_editing.CurrentObject(), nullptr);
    EXPECT_EQ(m_editing.CurrentBook(), m_books.soups);
}

TEST_F(WorkspaceEditingTest, DeletingARecipeAsksAndKeepsItOnNo) {
    m_prompts.QueueAnswer(PromptAnswer::No);
    EXPECT_FALSE(m_doc.DeleteObject(*m_books.tomato));
    ASSERT_EQ(m_prompts.Questions().size(), 1U);
    EXPECT_EQ(m_prompts.Questions()[0].text, "Delete the recipe 'Tomato Soup'?");
    EXPECT_EQ(m_books.hot->Recipes().size(), 2U);
    // Declining leaves the book unmodified, not just unchanged.
    EXPECT_FALSE(m_books.soups->Modified());
}

TEST_F(WorkspaceEditingTest, TheDeleteQuestionSaysHowMuchGoesAndItsButtonsSayWhatTheyDo) {
    CRecipeChapter& empty = TwoBooks::AddChapter(*m_books.soups, "Later");
    const struct {
        CRecipeObj* object;
        const char* question;
    } cases[] = {
        {m_books.tomato, "Delete the recipe 'Tomato Soup'?"},
        {m_books.hot, "Delete the chapter 'Hot' and its 2 recipes?"},
        {m_books.cold, "Delete the chapter 'Cold' and its 1 recipe?"},
        {&empty, "Delete the chapter 'Later'? It holds no recipes."},
    };
    // Each question is declined, so nothing is removed and the counts in later questions stay as
    // set up: one recipe is singular and an empty chapter gets its own wording.
    for (const auto& c : cases) {
        m_prompts.QueueAnswer(PromptAnswer::No);
        EXPECT_FALSE(m_doc.DeleteObject(*c.object));
        const auto& asked = m_prompts.Questions().back();
        EXPECT_EQ(asked.text, c.question);
        EXPECT_EQ(asked.labels.yes, "Delete");
        EXPECT_EQ(asked.labels.no, "Cancel");
    }
}

TEST_F(WorkspaceEditingTest, DeletingAChapterRemovesItsRecipesAndRecordsTheirIds) {
    const std::vector<std::uint32_t> ids = {m_books.hot->Id(), m_books.tomato->Id(), m_books.bean->Id()};
    m_editing.SetCurrentObject(m_books.bean);
    // History entries into the chapter about to go, so the delete must also clear them from the
    // history.
    m_doc.History().Push(m_books.tomato);
    m_doc.History().Push(m_books.hot);
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    EXPECT_TRUE(m_doc.DeleteObject(*m_books.hot));
    EXPECT_EQ(Titles(m_books.soups->Chapters()), std::vector<std::string>{"Cold"});
    EXPECT_TRUE(m_books.soups->Modified());
    for (const std::uint32_t id : ids) {
        // The chapter's id and the id of each of its recipes are recorded as deleted in the book.
        EXPECT_TRUE(m_books.soups->IsDeletedId(id)) << id;
    }
    // The observer hears only the chapter, not each recipe inside it.
    EXPECT_EQ(m_observer.deleting, std::vector<std::string>{"Hot"});
    EXPECT_TRUE(m_doc.History().BackItems().empty());
    // Bean was current and lay inside the deleted chapter, so both the current object and the
    // current chapter are cleared.
    EXPECT_EQ(m_editing.CurrentObject(), nullptr);
    EXPECT_EQ(m_editing.CurrentChapter(), nullptr);
}

TEST_F(WorkspaceEditingTest, ClosingAnUnchangedBookAsksAndForgetsItsFile) {
    m_books.soups->SetPath(m_dir / "soups.rcp");
    // The book is listed in the settings so the test can see the close remove it.
    m_settings.SetBook((m_dir / "soups.rcp").string(), 1);
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    EXPECT_TRUE(m_doc.DeleteObject(*m_books.soups));
    EXPECT_EQ(Titles(m_doc.Books().All()), std::vector<std::string>{"Bakes"});
    // RemoveBook returns 0 here because the close has already taken the entry out.
    EXPECT_EQ(m_settings.RemoveBook((m_dir / "soups.rcp").string()), 0);
    EXPECT_EQ(m_observer.closing, std::vector<std::string>{"Soups"});
}

// A book with unsaved changes is never closed without the chance to save it.
TEST_F(WorkspaceEditingTest, ClosingAModifiedBookOffersToSaveFirst) {
    m_books.soups->SetModified(true);
    m_books.soups->SetPath(m_dir / "soups.rcp");
    // Cancel keeps the book open; the Yes answer that follows saves it to its path first, then
    // closes it.
    m_prompts.QueueAnswer(PromptAnswer::Cancel);
    EXPECT_FALSE(m_doc.DeleteObject(*m_books.soups));
    EXPECT_EQ(m_doc.Books().All().size(), 2U);

    m_prompts.QueueAnswer(PromptAnswer::Yes);
    EXPECT_TRUE(m_doc.DeleteObject(*m_books.soups));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "soups.rcp"));
    EXPECT_EQ(m_doc.Books().All().size(), 1U);
    EXPECT_NE(m_prompts.Questions().back().text.find("not saved"), std::string::npos);
}

TEST_F(WorkspaceEditingTest, ABookThatCannotBeSavedStaysOpen) {
    m_books.bakes->SetModified(true);
    // The folder "missing" does not exist, so the save fails, and with it the close, despite the
    // Yes.
    m_books.bakes->SetPath(m_dir / "missing" / "bakes.rcp");
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    EXPECT_FALSE(m_doc.DeleteObject(*m_books.bakes));
    EXPECT_EQ(m_doc.Books().All().size(), 2U);
}

TEST_F(WorkspaceEditingTest, MoveTargetIsTheNearestObjectAboveThatCanHoldTheDragged) {
    struct Case {
        CRecipeObj* dragged;
        CRecipeObj* over;
        CRecipeObj* target;
    };
    // Cases follow the rule: go up from the object under the pointer until reaching one that can
    // hold the dragged kind; a recipe fits in a chapter or a book, a chapter only in a book, a
    // book nowhere.
    const Case cases[] = {
        {m_books.tomato, m_books.cold, m_books.cold},     // recipe onto chapter
        {m_books.tomato, m_books.bakes, m_books.bakes},   // recipe onto book
        {m_books.tomato, m_books.gazpacho, m_books.cold}, // recipe onto recipe: that recipe's chapter
        {m_books.tomato, m_books.stock, m_books.soups},   // recipe onto top-level recipe: its book
        {m_books.hot, m_books.bakes, m_books.bakes},      // chapter onto book
        {m_books.hot, m_books.bread, m_books.bakes},      // chapter onto chapter: its book
        {m_books.hot, m_books.rye, m_books.bakes},        // chapter onto recipe: the recipe's book
        {m_books.soups, m_books.bakes, nullptr},          // books are not dragged
        {m_books.tomato, nullptr, nullptr},               // over nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorkspaceEditing::MoveTarget(*c.dragged, c.over), c.target)
            << c.dragged->Title() << " over " << (c.over != nullptr ? c.over->Title() : "nothing");
    }
}

TEST_F(WorkspaceEditingTest, DroppingARecipeOnARecipeOfAnotherChapterMovesItThere) {
    // Within one book a move keeps the recipe's id and does not record it as deleted.
    const std::uint32_t id = m_books.tomato->Id();
    CRecipeObj* target = WorkspaceEditing::MoveTarget(*m_books.tomato, m_books.gazpacho);
    ASSERT_TRUE(m_editing.MoveObject(*m_books.tomato, *target));
    // The moved recipe goes after the chapter's existing one.
    EXPECT_EQ(Titles(m_books.cold->Recipes()), (std::vector<std::string>{"Gazpacho", "Tomato Soup"}));
    EXPECT_EQ(Titles(m_books.hot->Recipes()), std::vector<std::string>{"bean soup"});
    EXPECT_EQ(m_books.tomato->Chapter(), m_books.cold);
    EXPECT_EQ(m_books.tomato->Id(), id);
    EXPECT_FALSE(m_books.soups->IsDeletedId(id));
    EXPECT_TRUE(m_books.soups->Modified());
}

TEST_F(WorkspaceEditingTest, MovingIntoAnotherBookMarksBothAndGivesNewIds) {
    // Marked a favourite so the test can check that the mark follows the recipe into the other
    // book.
    m_books.tomato->SetFavourite(true, true);
    const std::uint32_t oldId = m_books.tomato->Id();
    ASSERT_TRUE(m_editing.MoveObject(*m_books.tomato, *m_books.bakes));
    EXPECT_EQ(m_books.tomato->Book(), m_books.bakes);
    EXPECT_EQ(m_books.tomato->Chapter(), nullptr);
    EXPECT_EQ(m_books.bakes->FindRecipe(m_books.tomato->Id()), m_books.tomato);
    // Leaving a book gives the recipe a new id there and records the old id as deleted in the book
    // it left.
    EXPECT_TRUE(m_books.soups->IsDeletedId(oldId));
    EXPECT_TRUE(m_books.soups->Favourites().empty());
    EXPECT_EQ(m_books.bakes->Favourites(), std::vector<CRecipe*>{m_books.tomato});
    EXPECT_TRUE(m_books.soups->Modified());
    EXPECT_TRUE(m_books.bakes->Modified());

    ASSERT_TRUE(m_editing.MoveObject(*m_books.cold, *m_books.bakes));
    // A moved chapter goes after the book's existing one and takes its recipes, as gazpacho's new
    // book shows.
    EXPECT_EQ(Titles(m_books.bakes->Chapters()), (std::vector<std::string>{"Bread", "Cold"}));
    EXPECT_EQ(m_books.gazpacho->Book(), m_books.bakes);
}

TEST_F(WorkspaceEditingTest, MovesThatTheRulesForbidChangeNothing) {
    // MoveObject does not look for a holder itself: a chapter onto a recipe, a book onto a book
    // and a recipe onto a recipe are each refused, so callers resolve the target with MoveTarget
    // first.
    EXPECT_FALSE(m_editing.MoveObject(*m_books.hot, *m_books.gazpacho));
    EXPECT_FALSE(m_editing.MoveObject(*m_books.soups, *m_books.bakes));
    EXPECT_FALSE(m_editing.MoveObject(*m_books.tomato, *m_books.bean));
    EXPECT_EQ(m_books.hot->Recipes().size(), 2U);
    EXPECT_FALSE(m_books.soups->Modified());
}

TEST_F(WorkspaceEditingTest, SortOrdersChaptersAndRecipesByTitleIgnoringCaseAndKeepsIds) {
    const std::uint32_t beanId = m_books.bean->Id();
    EXPECT_FALSE(WorkspaceEditing::CanSort(m_books.tomato));
    ASSERT_TRUE(m_editing.SortItems(*m_books.hot));
    // Case is ignored: in plain byte order "Tomato Soup" would come first, since 'T' is 84 and 'b'
    // is 98.
    EXPECT_EQ(Titles(m_books.hot->Recipes()), (std::vector<std::string>{"bean soup", "Tomato Soup"}));
    EXPECT_EQ(m_books.bean->Id(), beanId);
    ASSERT_TRUE(m_editing.SortItems(*m_books.soups));
    EXPECT_EQ(Titles(m_books.soups->Chapters()), (std::vector<std::string>{"Cold", "Hot"}));
    EXPECT_TRUE(m_books.soups->Modified());
}

TEST_F(WorkspaceEditingTest, CopyPutsTheRecipeAsPlainTextOnTheClipboard) {
    EXPECT_TRUE(m_editing.CopyCurrent().empty());
    m_editing.SetCurrentObject(m_books.stock);
    // With nothing current, CopyCurrent gives an empty string. A recipe's text is its title, a
    // blank line, one row per ingredient made of a tab, amount, tab, unit, tab and description,
    // then a blank line and the method text with a final newline.
    EXPECT_EQ(m_editing.CopyCurrent(), "Stock\n\n\t2\tlb\tbones\n\nSimmer for hours.\n");
    // A chapter is copied as its title and two newlines only.
    EXPECT_EQ(WorkspaceEditing::ClipboardText(*m_books.cold), "Cold\n\n");
    m_editing.SetCurrentObject(m_books.soups);
    EXPECT_FALSE(m_editing.CanCopy());
}

TEST_F(WorkspaceEditingTest, PasteRulesFollowTheCurrentItemAndWhatIsRemembered) {
    EXPECT_FALSE(m_editing.CanPaste());
    m_editing.SetCurrentObject(m_books.cold);
    // Copying also remembers the item, and CanPaste weighs what is remembered against what is
    // current.
    m_editing.CopyCurrent();
    EXPECT_FALSE(m_editing.CanPaste()); // a chapter goes into a book only
    m_editing.SetCurrentObject(m_books.bakes);
    EXPECT_TRUE(m_editing.CanPaste());
    m_editing.SetCurrentObject(m_books.gazpacho);
    m_editing.CopyCurrent();
    // A remembered recipe cannot go onto a recipe, but it can go into a chapter such as Bread.
    EXPECT_FALSE(m_editing.CanPaste());
    m_editing.SetCurrentObject(m_books.bread);
    EXPECT_TRUE(m_editing.CanPaste());
}

TEST_F(WorkspaceEditingTest, PastedRecipeKeepsItsTextButNotHowItIsKept) {
    // The favourite mark is set on the original to show that pasting does not carry it over.
    m_books.stock->SetFavourite(true, true);
    m_editing.SetCurrentObject(m_books.stock);
    m_editing.CopyCurrent();
    m_editing.SetCurrentObject(m_books.bread);
    auto* copy = dynamic_cast<CRecipe*>(m_editing.Paste());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Chapter(), m_books.bread);
    EXPECT_EQ(copy->Title(), "Stock");
    EXPECT_EQ(copy->Text(), "Simmer for hours.");
    ASSERT_EQ(copy->Ingredients().size(), 1U);
    EXPECT_EQ(copy->Ingredients()[0].Description(), "bones");
    // Servings fall back to 0 and the icon to -1, as do the favourite mark and any other way the
    // recipe is kept.
    EXPECT_EQ(copy->Servings(), 0);
    EXPECT_EQ(copy->Icon(), -1);
    EXPECT_FALSE(copy->Favourite());
    EXPECT_EQ(m_observer.added, std::vector<CRecipeObj*>{copy});
    EXPECT_EQ(m_observer.announced, std::vector<std::string>{"Stock"});
    EXPECT_EQ(m_editing.CurrentObject(), copy);
    EXPECT_EQ(m_editing.Remembered(), copy);
    // Copying leaves the original where it was: Soups still holds only Stock at its top level.
    EXPECT_EQ(m_books.soups->Recipes().size(), 1U);
}

// Two chapters of one book never share an id, even when the copy sits beside its original.
TEST_F(WorkspaceEditingTest, ChapterPastedIntoItsOwnBookGetsFreshIds) {
    m_editing.SetCurrentObject(m_books.hot);
    m_editing.CopyCurrent();
    m_editing.SetCurrentObject(m_books.soups);
    auto* copy = dynamic_cast<CRecipeChapter*>(m_editing.Paste());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Titles(copy->Recipes()), (std::vector<std::string>{"Tomato Soup", "bean soup"}));
    EXPECT_NE(copy->Id(), m_books.hot->Id());
    // The copied chapter and its recipes all get new ids, though they sit in the same book as the
    // originals.
    EXPECT_NE(copy->Recipes()[0]->Id(), m_books.tomato->Id());
    // One announcement per recipe, in chapter order.
    EXPECT_EQ(m_observer.announced, (std::vector<std::string>{"Tomato Soup", "bean soup"}));
}

TEST_F(WorkspaceEditingTest, CutAndPasteMovesTheItemAndRemembersTheCopy) {
    m_editing.SetCurrentObject(m_books.gazpacho);
    m_editing.CutCurrent();
    // Cutting only marks the remembered item; nothing is removed until Paste.
    EXPECT_TRUE(m_editing.RememberedIsCut());
    m_editing.SetCurrentObject(m_books.bakes);
    CRecipeObj* copy = m_editing.Paste();
    ASSERT_NE(copy, nullptr);
    // Pasting a cut item removes the original, so the observer hears it deleted, and the cut mark
    // is cleared.
    EXPECT_TRUE(m_books.cold->Recipes().empty());
    EXPECT_EQ(m_observer.deleting, std::vector<std::string>{"Gazpacho"});
    EXPECT_EQ(Titles(m_books.bakes->Recipes()), std::vector<std::string>{"Gazpacho"});
    EXPECT_FALSE(m_editing.RememberedIsCut());
    EXPECT_EQ(m_editing.Remembered(), copy);
}

TEST_F(WorkspaceEditingTest, DeletingTheRememberedItemLeavesNothingToPaste) {
    m_editing.SetCurrentObject(m_books.rye);
    m_editing.CutCurrent();
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    // Rye, the cut recipe, lies in the Bread chapter deleted here, so the remembered item is
    // forgotten.
    ASSERT_TRUE(m_doc.DeleteObject(*m_books.bread));
    EXPECT_EQ(m_editing.Remembered(), nullptr);
    m_editing.SetCurrentObject(m_books.soups);
    EXPECT_FALSE(m_editing.CanPaste());
    EXPECT_EQ(m_editing.Paste(), nullptr);
}

// Closing a book is the workspace's work, across its parts: the selection must let go of it too.
TEST_F(WorkspaceEditingTest, ClosingABookForgetsTheCurrentAndRememberedItemsInIt) {
    m_editing.SetCurrentObject(m_books.gazpacho);
    m_editing.CutCurrent();
    m_editing.SetCurrentObject(m_books.tomato);
    // DeleteBook is called with no answer queued, on a book with no unsaved changes.
    m_doc.DeleteBook(*m_books.soups);
    EXPECT_EQ(m_editing.CurrentObject(), nullptr);
    EXPECT_EQ(m_editing.CurrentBook(), nullptr);
    EXPECT_EQ(m_editing.CurrentChapter(), nullptr);
    EXPECT_EQ(m_editing.Remembered(), nullptr);
    EXPECT_FALSE(m_editing.RememberedIsCut());
}

TEST_F(WorkspaceEditingTest, ABookIsClosedByTheWorkspaceNeverDeletedAsAnItem) {
    // DeleteItem refuses a book without asking anything, leaving both books open.
    EXPECT_FALSE(m_editing.DeleteItem(*m_books.soups));
    EXPECT_TRUE(m_prompts.Questions().empty());
    EXPECT_EQ(m_doc.Books().All().size(), 2U);
}

} // namespace
