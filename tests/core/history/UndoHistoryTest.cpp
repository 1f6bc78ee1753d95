// Tests of a book's history: texts, undo and redo order, the bound, and the saved state across saves.
#include "core/history/UndoHistory.h"
#include "core/history/BookEditor.h"
#include "core/model/CRecipeBook.h"

#include <gtest/gtest.h>

namespace {

// A step that changes the book's title, so each step is a real edit of it.
class TitleStep : public UndoCommand {
public:
    // The step's text names the title before the rename. After renaming to B and then C, the top
    // step therefore reads "Rename Book 'B'".
    TitleStep(CRecipeBook& book, std::string before, std::string after)
        : UndoCommand("Rename Book '" + before + "'"), m_book(book), m_before(std::move(before)),
          m_after(std::move(after)) {}

    void Undo(BookEditor&) override { Set(m_before); }
    void Redo(BookEditor&) override { Set(m_after); }
    // A step touches only the book it was made for, compared by address.
    bool Touches(const CRecipeBook& book) const override { return &book == &m_book; }

private:
    // Undo and redo both set the modified mark. The saved-state test shows the mark cleared again
    // when a step lands on the saved state, so the clearing falls to the history.
    void Set(const std::string& title) {
        m_book.SetTitle(title);
        m_book.SetModified(true);
    }

    CRecipeBook& m_book;
    std::string m_before;
    std::string m_after;
};

// Reports every book open, so each step runs, and ignores the notices.
class QuietEditor : public BookEditor {
public:
    bool IsOpen(const CRecipeBook&) const override { return true; }
    void NodeInserted(CRecipeObj&) override {}
    void NodeLeaving(CRecipeObj&) override {}
    void NodeChanged(CRecipeObj&) override {}
    void NodesReordered(CRecipeObj&) override {}
};

class UndoHistoryTest : public ::testing::Test {
protected:
    UndoHistoryTest() {
        m_book.SetTitle("A");
        // Cleared so the book as built counts as read and unmodified.
        m_book.SetModified(false);
    }

    // Renames the book and records the step, as the workspace does.
    void Rename(const std::string& title) {
        // The state is taken before the rename and handed to Push with the step, so the history
        // knows what the book was before it.
        const auto before = UndoHistory::BookState::Of(m_book);
        const std::string old = m_book.Title();
        m_book.SetTitle(title);
        m_book.SetModified(true);
        m_history.Push(std::make_unique<TitleStep>(m_book, old, title), before, m_book);
    }

    CRecipeBook m_book{1};
    QuietEditor m_editor;
    UndoHistory m_history;
};

TEST_F(UndoHistoryTest, UndoesAndRedoesInOrderAndNamesTheNextStep) {
    // An empty history gives the bare words.
    EXPECT_EQ(m_history.UndoText(), "Undo");
    EXPECT_EQ(m_history.RedoText(), "Redo");
    Rename("B");
    Rename("C");
    EXPECT_EQ(m_history.UndoText(), "Undo Rename Book 'B'");
    m_history.Undo(m_editor, m_book);
    EXPECT_EQ(m_book.Title(), "B");
    EXPECT_EQ(m_history.UndoText(), "Undo Rename Book 'A'");
    EXPECT_EQ(m_history.RedoText(), "Redo Rename Book 'B'");
    m_history.Undo(m_editor, m_book);
    EXPECT_EQ(m_book.Title(), "A");
    EXPECT_FALSE(m_history.CanUndo());
    m_history.Redo(m_editor, m_book);
    m_history.Redo(m_editor, m_book);
    EXPECT_EQ(m_book.Title(), "C");
    EXPECT_FALSE(m_history.CanRedo());
}

// Undoing C and then renaming to D drops the C step. Two steps remain, B and D, and undo from D
// returns to B.
TEST_F(UndoHistoryTest, ANewStepDropsTheStepsThatWereUndone) {
    Rename("B");
    Rename("C");
    m_history.Undo(m_editor, m_book);
    Rename("D");
    EXPECT_FALSE(m_history.CanRedo());
    EXPECT_EQ(m_history.Count(), 2U);
    m_history.Undo(m_editor, m_book);
    EXPECT_EQ(m_book.Title(), "B");
}

TEST_F(UndoHistoryTest, KeepsNoMoreStepsThanItsLimitDroppingTheOldest) {
    UndoHistory bounded(3);
    // Moving a bounded history in replaces the fixture's own history.
    m_history = std::move(bounded);
    for (const char* title : {"B", "C", "D", "E", "F"}) {
        Rename(title);
    }
    // Of five renames, only the steps to D, E and F remain, so undoing all of them stops at C.
    EXPECT_EQ(m_history.Count(), 3U);
    while (m_history.CanUndo()) {
        m_history.Undo(m_editor, m_book);
    }
    EXPECT_EQ(m_book.Title(), "C");
    // Lowering the limit while every step is undone keeps one step, still available to redo.
    m_history.SetLimit(1);
    EXPECT_EQ(m_history.Count(), 1U);
    EXPECT_TRUE(m_history.CanRedo());
}

TEST_F(UndoHistoryTest, TheModifiedMarkFollowsTheSavedStateAcrossSaves) {
    // Undoing the only step returns to the book as read, so the mark clears. After the save at C,
    // the saved point moves there: B is modified, C is clean, and A is modified again.
    Rename("B");
    EXPECT_TRUE(m_book.Modified());
    m_history.Undo(m_editor, m_book);
    EXPECT_FALSE(m_book.Modified()) << "back as the book was read";
    m_history.Redo(m_editor, m_book);
    EXPECT_TRUE(m_book.Modified());

    Rename("C");
    m_book.SetModified(false); // saved
    m_history.Undo(m_editor, m_book);
    EXPECT_TRUE(m_book.Modified()) << "undone past the save";
    EXPECT_EQ(m_book.Title(), "B");
    m_history.Redo(m_editor, m_book);
    EXPECT_FALSE(m_book.Modified()) << "back to the save";
    EXPECT_TRUE(m_history.IsClean());
    m_history.Undo(m_editor, m_book);
    m_history.Undo(m_editor, m_book);
    EXPECT_TRUE(m_book.Modified()) << "the book as read was never saved over";
}

TEST_F(UndoHistoryTest, AChangeOutsideTheHistoryNeverLetsUndoClearTheMark) {
    Rename("B");
    // After a change made without a step, undo cannot bring the book back to a saved state, so the
    // mark stays set even back at title A.
    m_book.SetText("typed without a step");
    m_book.SetModified(true);
    m_history.Undo(m_editor, m_book);
    EXPECT_EQ(m_book.Title(), "A");
    EXPECT_TRUE(m_book.Modified());
}

TEST_F(UndoHistoryTest, TheSavedStateIsLostWhenItsStepFallsOffTheBound) {
    // With a limit of one, pushing C drops the B step, and undoing C lands on B, which counts as
    // modified.
    m_history.SetLimit(1);
    Rename("B");
    Rename("C");
    m_history.Undo(m_editor, m_book);
    EXPECT_EQ(m_book.Title(), "B");
    EXPECT_TRUE(m_book.Modified());
}

} // namespace
