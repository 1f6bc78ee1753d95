// Tests of Undo and Redo in the window: their texts and enabling, the keys, and taking back a delete in the Contents
// tree.
#include "gui/frame/CMainFrame.h"

#include "core/commands/CommandIds.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/support/FrameTestSupport.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TwoBooks.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace CommandId;

// Fixture: the two books in a document with no profile, and a main window over them that is not
// shown until ShowTree.
class UndoActionsTest : public ::testing::Test {
protected:
    UndoActionsTest() { KeepWebTabOffline(m_profile); }

    // Unlike the side-undo tests, this does not refresh command states. Tests call
    // UpdateCommandStates themselves before reading texts.
    QAction& ActionOf(int id) { return FrameAction(m_frame, id); }

    // Shows and activates the window, then finds the Contents tree by its object name and focuses
    // it. Key clicks and routed commands then act on that tree.
    QTreeWidget& ShowTree() {
        m_frame.show();
        m_frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_frame));
        auto* tree = m_frame.findChild<QTreeWidget*>("contentsTree");
        EXPECT_NE(tree, nullptr);
        tree->setFocus();
        return *tree;
    }

    // findItems matches column 0 exactly and searches child items too. Only the first match is
    // returned, or nullptr when there is none.
    static QTreeWidgetItem* ItemTitled(QTreeWidget& tree, const QString& title) {
        const QList<QTreeWidgetItem*> found = tree.findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    CSettings m_settings;
    MemoryProfile m_profile;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    TwoBooks m_books{m_doc};
    CMainFrame m_frame{m_settings, m_profile, m_doc};
};

// With no history, both texts carry no step name and both actions are disabled. Redo answers to
// two key sequences, Undo to one.
TEST_F(UndoActionsTest, TheEditMenuAndToolbarOfferUndoAndRedoWithTheirKeys) {
    m_frame.UpdateCommandStates();
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo\tCtrl+Z");
    EXPECT_EQ(ActionOf(kRedo).text(), "&Redo\tCtrl+Y");
    EXPECT_FALSE(ActionOf(kUndo).isEnabled());
    EXPECT_FALSE(ActionOf(kRedo).isEnabled());
    EXPECT_EQ(ActionOf(kUndo).shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Z")}));
    EXPECT_EQ(ActionOf(kRedo).shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
}

// Deletes Tomato Soup, undoes it with Ctrl+Z and redoes it with Ctrl+Shift+Z. The book's tree
// title reads "Soups" after the undo and "Soups *" after the redo.
TEST_F(UndoActionsTest, CtrlZTakesBackADeleteInTheContentsTreeAndCtrlYMakesItAgain) {
    QTreeWidget& tree = ShowTree();
    tree.setCurrentItem(ItemTitled(tree, "Tomato Soup"));
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(m_frame.Route(kDelete));
    ASSERT_EQ(ItemTitled(tree, "Tomato Soup"), nullptr);

    m_frame.UpdateCommandStates();
    EXPECT_TRUE(ActionOf(kUndo).isEnabled());
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo Delete Recipe 'Tomato Soup'\tCtrl+Z");
    // The tooltip holds the same step name without the mnemonic ampersand or the shortcut after
    // the tab.
    EXPECT_EQ(ActionOf(kUndo).toolTip(), "Undo Delete Recipe 'Tomato Soup'");
    EXPECT_FALSE(ActionOf(kRedo).isEnabled());

    QTest::keyClick(&tree, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_NE(ItemTitled(tree, "Tomato Soup"), nullptr);
    EXPECT_EQ(m_books.hot->Recipes().front()->Title(), "Tomato Soup");
    EXPECT_NE(ItemTitled(tree, "Soups"), nullptr) << "back as read, the book loses its modified mark";
    m_frame.UpdateCommandStates();
    EXPECT_EQ(ActionOf(kRedo).text(), "&Redo Delete Recipe 'Tomato Soup'\tCtrl+Y");
    EXPECT_FALSE(ActionOf(kUndo).isEnabled());

    // Ctrl+Shift+Z is Redo's second shortcut and redoes the delete.
    QTest::keyClick(&tree, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ItemTitled(tree, "Tomato Soup"), nullptr);
    EXPECT_NE(ItemTitled(tree, "Soups *"), nullptr);
}

TEST_F(UndoActionsTest, ATitleWithAnAmpersandShowsItAndRenamingInTheTreeKeepsItsOwnUndo) {
    QTreeWidget& tree = ShowTree();
    m_books.stock->SetTitle("Salt & Pepper");
    // Announced so the tree shows the new title and can be searched by it.
    m_doc.AnnounceChanged(*m_books.stock);
    tree.setCurrentItem(ItemTitled(tree, "Salt & Pepper"));
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(m_frame.Route(kDelete));
    m_frame.UpdateCommandStates();
    // A literal & in an action text is written as && in Qt, so the recipe title shows its
    // ampersand instead of marking a mnemonic.
    EXPECT_EQ(ActionOf(kUndo).text(), "&Undo Delete Recipe 'Salt && Pepper'\tCtrl+Z");

    // An editor's own Ctrl+Z undoes its typing, not the book's last step.
    tree.setCurrentItem(ItemTitled(tree, "Gazpacho"));
    // Opens an inline editor on Gazpacho and types "x" into it. The editor's Ctrl+Z then undoes
    // that typing. Salt & Pepper staying absent shows the book's delete was not undone.
    tree.editItem(tree.currentItem());
    auto* editor = tree.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ItemTitled(tree, "Salt & Pepper"), nullptr);
}

} // namespace
