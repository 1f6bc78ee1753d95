// Tests of the main window with a book open: the tree beside the display, selecting, renaming, closing.
#include "gui/frame/CMainFrame.h"

#include "core/commands/CommandIds.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/comments/CInfoView.h"
#include "gui/display/CSBHtmlViewM.h"
#include "gui/navigation/CContentsPP.h"
#include "gui/navigation/CLeftView.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include "gui/support/QtViewBody.h"
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>

#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// This is the limit for asynchronous page loads, in milliseconds.
constexpr int kWait = 20000;

class CMainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_frame.resize(1000, 700);
        // The spy is attached before showing, so a completion signal sent during the first load is
        // not missed.
        QSignalSpy complete(m_frame.DisplayView(), &CHtmlView::documentComplete);
        m_frame.show();
        m_frame.DisplayView()->OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, kWait));
        // The sample book is read only after the start page has finished loading.
        m_book = m_doc.ReadBookIntoWorkspace(std::filesystem::path(SB_SHIPPED_DATA_DIR) / "samples" / "sample.rcp");
        ASSERT_NE(m_book, nullptr);
    }

    QTreeWidget& Tree() { return *m_frame.findChild<QTreeWidget*>("contentsTree"); }

    // Returns the first recipe of the first chapter that has any recipes. Failing that, it returns
    // the book's first loose recipe, or null if the book has none.
    CRecipe* FirstChapterRecipe() const {
        for (const auto& chapter : m_book->Chapters()) {
            if (!chapter->Recipes().empty()) {
                return chapter->Recipes().front().get();
            }
        }
        return m_book->Recipes().empty() ? nullptr : m_book->Recipes().front().get();
    }

    // Polls the page body until it contains the text or the wait runs out.
    bool PageShows(const std::string& text) {
        return QTest::qWaitFor(
            [&] { return WaitForBodyHtml(*m_frame.DisplayView(), kWait).contains(QString::fromStdString(text)); },
            kWait);
    }

    CSettings m_settings;
    MemoryProfile m_profile;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    CMainFrame m_frame{m_settings, m_profile, m_doc};
    CRecipeBook* m_book = nullptr;
};

TEST_F(CMainFrameTest, ShowsTheOpenBookInTheTreeBesideTheDisplay) {
    auto* splitter = m_frame.findChild<QSplitter*>("mainSplitter");
    ASSERT_NE(splitter, nullptr);
    auto* left = m_frame.findChild<QSplitter*>("leftSplitter");
    ASSERT_NE(left, nullptr);
    // The main splitter holds the left splitter, which in turn holds the pane above the comment
    // window, and the display sits to its right.
    EXPECT_EQ(splitter->widget(0), left);
    EXPECT_EQ(left->widget(0), &m_frame.NavigationPane());
    EXPECT_EQ(left->widget(1), &m_frame.CommentView());
    EXPECT_EQ(splitter->widget(1), m_frame.DisplayView());
    ASSERT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_EQ(Tree().topLevelItem(0)->text(0).toStdString(), m_book->Title());
    EXPECT_TRUE(PageShows(m_book->Title()));
}

TEST_F(CMainFrameTest, SelectingARecipeDisplaysIt) {
    CRecipe* recipe = FirstChapterRecipe();
    ASSERT_NE(recipe, nullptr);
    QTreeWidgetItem* item = m_frame.NavigationPane().Contents().FindItem(recipe);
    ASSERT_NE(item, nullptr);
    Tree().setCurrentItem(item);
    // With single-click display on, changing the tree's current item both selects the object and
    // displays it.
    EXPECT_EQ(m_doc.CurrentItem(), recipe);
    EXPECT_TRUE(PageShows(recipe->Title()));
    m_frame.grab().save("/tmp/mainwin.png");

    Tree().setCurrentItem(Tree().topLevelItem(0));
    EXPECT_EQ(m_doc.CurrentItem(), m_book);
    // The Back and Forward buttons step through the display history. Home clears the current item.
    m_frame.findChild<QPushButton*>("backButton")->click();
    EXPECT_EQ(m_doc.CurrentItem(), recipe);
    m_frame.findChild<QPushButton*>("forwardButton")->click();
    EXPECT_EQ(m_doc.CurrentItem(), m_book);
    EXPECT_TRUE(m_frame.Route(CommandId::kHome));
    EXPECT_EQ(m_doc.CurrentItem(), nullptr);
}

TEST_F(CMainFrameTest, TheTitleNamesTheShownBookAndMarksUnsavedChanges) {
    m_doc.Display(nullptr);
    m_frame.UpdateTitle();
    // With nothing shown, the title is the application name alone.
    EXPECT_EQ(m_frame.windowTitle(), "Savorbridge");

    m_doc.Display(FirstChapterRecipe());
    m_frame.UpdateTitle();
    // The [*] placeholder is shown as the modified mark only while the window is marked modified.
    EXPECT_EQ(m_frame.windowTitle(),
              QString::fromStdString(m_book->Title()) + QString::fromUtf8("[*] \u2014 Savorbridge"));
    EXPECT_FALSE(m_frame.isWindowModified());
    m_doc.MarkChanged(*FirstChapterRecipe());
    m_frame.UpdateTitle();
    EXPECT_TRUE(m_frame.isWindowModified());

    TempDir dir;
    m_book->SetPath(dir / "saved.rcp");
    ASSERT_TRUE(m_doc.Books().WriteBookFile(*m_book));
    // Writing the book clears the modified mark and names the saved file in the status bar.
    EXPECT_FALSE(m_frame.isWindowModified());
    EXPECT_TRUE(m_frame.statusBar()->currentMessage().contains("saved.rcp"));
}

TEST_F(CMainFrameTest, FileCloseClosesTheShownBookAndTheRecentBooksOpenItAgain) {
    const std::filesystem::path path = m_book->Path();
    // Reading the book put its path first in the recent list.
    ASSERT_FALSE(m_doc.Recent().Paths().empty());
    EXPECT_EQ(m_doc.Recent().Paths().front(), path);
    m_doc.Display(nullptr);
    EXPECT_FALSE(m_frame.State(CommandId::kClose).enabled) << "nothing shown, nothing to close";
    m_doc.Display(m_book);
    ASSERT_TRUE(m_frame.State(CommandId::kClose).enabled);
    // The answer is queued for the question that closing asks.
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(m_frame.Route(CommandId::kClose));
    EXPECT_TRUE(m_doc.Books().All().empty());

    auto* recent = m_frame.findChild<QMenu*>("recentBooks");
    ASSERT_NE(recent, nullptr);
    // The menu is filled when it is about to show, so the signal is emitted by hand.
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_TRUE(recent->actions().front()->text().contains(QString::fromStdString(path.string())));
    recent->actions().front()->trigger();
    ASSERT_EQ(m_doc.Books().All().size(), 1U);
    EXPECT_EQ(m_doc.Books().All().front()->Path(), path);
}

TEST_F(CMainFrameTest, SingleClickDisplayOffOnlySelects) {
    // With single-click display off, a tree selection does not change what is displayed.
    m_settings.m_singleClickDisplay = 0;
    Tree().setCurrentItem(m_frame.NavigationPane().Contents().FindItem(FirstChapterRecipe()));
    EXPECT_EQ(m_doc.CurrentItem(), nullptr);
}

TEST_F(CMainFrameTest, RenamingInTheTreeRenamesTheObjectAndMarksTheBook) {
    m_book->SetModified(false);
    QTreeWidgetItem* bookItem = Tree().topLevelItem(0);
    const std::string title = m_book->Title();
    // The book's own title plus the modified mark counts as no rename. Neither the title nor the
    // modified flag changes.
    bookItem->setText(0, QString::fromStdString(title + CContentsPP::kModifiedMark));
    EXPECT_EQ(m_book->Title(), title);
    EXPECT_FALSE(m_book->Modified());

    CRecipe* recipe = FirstChapterRecipe();
    // Renaming a recipe in the tree renames the recipe itself and marks its book. The book's tree
    // item then gains the modified mark.
    m_frame.NavigationPane().Contents().FindItem(recipe)->setText(0, "Tree Renamed");
    EXPECT_EQ(recipe->Title(), "Tree Renamed");
    EXPECT_TRUE(m_book->Modified());
    EXPECT_EQ(bookItem->text(0).toStdString(), title + CContentsPP::kModifiedMark);
}

TEST_F(CMainFrameTest, FavouriteLinkMarksTheBookInTheTree) {
    CRecipe* recipe = FirstChapterRecipe();
    recipe->SetFavourite(false, true);
    m_book->SetModified(false);
    // Following a favourite link for a recipe changes its book, so the book's tree item gains the
    // modified mark.
    m_frame.DisplayView()->OnBeforeNavigate("#FAV" + recipe->ObjectId());
    EXPECT_TRUE(Tree().topLevelItem(0)->text(0).endsWith(CContentsPP::kModifiedMark));
}

TEST_F(CMainFrameTest, ClosingTheShownBookLeavesTreeAndPage) {
    CRecipe* recipe = FirstChapterRecipe();
    Tree().setCurrentItem(m_frame.NavigationPane().Contents().FindItem(recipe));
    ASSERT_TRUE(PageShows(recipe->Title()));
    // Deleting the shown book empties the tree and clears the current item. The display goes back
    // to its start page.
    m_doc.DeleteBook(*m_book);
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_EQ(m_doc.CurrentItem(), nullptr);
    EXPECT_TRUE(PageShows("Complete Cookbook Keeping"));
}

} // namespace
