// Tests of the Contents tree: building it, selecting, renaming, deleting, dragging, copying and its menu.
#include "gui/navigation/CContentsPP.h"

#include "core/commands/CommandIds.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CIconList.h"
#include "gui/controls/CProgressBar.h"
#include "support/ScriptedPrompts.h"
#include "support/TwoBooks.h"

#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Renders an icon in one mode at the icon list's size, so that its pixels can be compared with the
// list's image.
QImage ImageOf(const QIcon& icon, QIcon::Mode mode) {
    return icon.pixmap(QSize(CIconList::kWidth, CIconList::kHeight), mode).toImage();
}

// Notes the label and range of every progress bar that comes into the status bar.
class ProgressWatcher : public QObject {
public:
    // ChildPolished arrives when a widget added to the status bar is polished. The test expects
    // the progress bar's label and range to be set by then, and records them. Returning false lets
    // the status bar handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            if (auto* bar = dynamic_cast<CProgressBar*>(static_cast<QChildEvent*>(event)->child())) {
                seen.emplace_back(bar->findChild<QLabel*>("progressLabel")->text(), bar->Bar()->maximum());
            }
        }
        return false;
    }

    std::vector<std::pair<QString, int>> seen;
};

class CContentsPPTest : public ::testing::Test {
protected:
    // The page is built here, after the fixture's members, so its first tree already holds both
    // books. setCentralWidget makes the window own the page. Showing the window at a fixed size
    // gives items the on-screen rectangles that mouse and tooltip events need.
    void SetUp() override {
        m_page = new CContentsPP(m_doc);
        m_window.setCentralWidget(m_page);
        m_window.resize(300, 500);
        m_window.show();
        m_page->SetActive(true);
    }

    QTreeWidget& Tree() { return *m_page->Tree(); }
    // Returns nullptr when the object has no node.
    QTreeWidgetItem* Item(const CRecipeObj* object) { return m_page->FindItem(object); }

    void Select(const CRecipeObj* object) { Tree().setCurrentItem(Item(object)); }

    // Aims at the centre of the item's rectangle and sends the event to the viewport, where the
    // tree takes mouse input. The causing button is always left; buttons is the held state,
    // NoButton for a release.
    void SendMouse(QEvent::Type type, QTreeWidgetItem* item, Qt::MouseButtons buttons) {
        const QPoint position = Tree().visualItemRect(item).center();
        QMouseEvent event(type, position, Tree().viewport()->mapToGlobal(position), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(Tree().viewport(), &event);
    }

    // Pressing, moving with the button held and releasing starts a drag and drops it on the second
    // item.
    void DragWithTheMouse(const CRecipeObj* from, const CRecipeObj* to) {
        SendMouse(QEvent::MouseButtonPress, Item(from), Qt::LeftButton);
        SendMouse(QEvent::MouseMove, Item(to), Qt::LeftButton);
        SendMouse(QEvent::MouseButtonRelease, Item(to), Qt::NoButton);
    }

    // Returns std::string so that gtest prints mismatches readably.
    static std::vector<std::string> Labels(const QTreeWidgetItem* item) {
        std::vector<std::string> labels;
        labels.reserve(static_cast<std::size_t>(item->childCount()));
        for (int i = 0; i < item->childCount(); ++i) {
            labels.push_back(item->child(i)->text(0).toStdString());
        }
        return labels;
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    QMainWindow m_window;
    CContentsPP* m_page = nullptr;
    // Declared last, so the books are added to a document that already exists and are in place
    // before SetUp builds the page.
    TwoBooks m_books{m_doc};
};

TEST_F(CContentsPPTest, TreeShowsBooksChaptersThenLooseRecipes) {
    ASSERT_EQ(Tree().topLevelItemCount(), 2);
    EXPECT_EQ(Tree().topLevelItem(0)->text(0), "Soups");
    // Soups lists its chapters Hot and Cold before its loose recipe Stock.
    EXPECT_EQ(Labels(Tree().topLevelItem(0)), (std::vector<std::string>{"Hot", "Cold", "Stock"}));
    EXPECT_EQ(Labels(Item(m_books.hot)), (std::vector<std::string>{"Tomato Soup", "bean soup"}));
    EXPECT_EQ(Labels(Tree().topLevelItem(1)), std::vector<std::string>{"Bread"});
    EXPECT_EQ(Labels(Item(m_books.bread)), std::vector<std::string>{"Rye"});
    // ObjectOf maps a node back to its object.
    EXPECT_EQ(CContentsPP::ObjectOf(Item(m_books.gazpacho)), m_books.gazpacho);
}

TEST_F(CContentsPPTest, BuildingShowsItsProgressInTheStatusBar) {
    ProgressWatcher watcher;
    m_window.statusBar()->installEventFilter(&watcher);
    // With the watcher installed, rebuilding catches the one progress bar the build shows, and the
    // status bar is idle again afterwards.
    m_page->BuildTree();
    const std::vector<std::pair<QString, int>> expected = {{"Building contents", 10}};
    EXPECT_EQ(watcher.seen, expected);
    EXPECT_EQ(m_window.statusBar()->currentMessage(), CProgressBar::kIdleText);
}

TEST_F(CContentsPPTest, TheSampleBookAppearsWhole) {
    CRecipeBook* book =
        m_doc.ReadBookIntoWorkspace(std::filesystem::path(SB_SHIPPED_DATA_DIR) / "samples" / "sample.rcp");
    ASSERT_NE(book, nullptr);
    QTreeWidgetItem* item = Item(book);
    ASSERT_NE(item, nullptr);
    // A book node has one child per chapter and per loose recipe, and each chapter has one child
    // per recipe.
    EXPECT_EQ(item->childCount(), static_cast<int>(book->Chapters().size() + book->Recipes().size()));
    for (const auto& chapter : book->Chapters()) {
        EXPECT_EQ(Item(chapter.get())->childCount(), static_cast<int>(chapter->Recipes().size()));
    }
}

TEST_F(CContentsPPTest, IconsComeFromTheIconListWithTheOpenPictureWhenSelected) {
    struct Case {
        const CRecipeObj* object;
        int normal;
        int selected;
    };
    // Books, chapters and recipes switch picture when selected, while Stock's node keeps the same
    // picture either way.
    const Case cases[] = {
        {m_books.soups, IconCatalog::Book, IconCatalog::OpenBook},
        {m_books.hot, IconCatalog::Chapter, IconCatalog::SelectedChapter},
        {m_books.tomato, IconCatalog::Recipe, IconCatalog::SelectedRecipe},
        {m_books.stock, 120, 120},
    };
    for (const Case& c : cases) {
        const QIcon icon = Item(c.object)->icon(0);
        EXPECT_EQ(ImageOf(icon, QIcon::Normal), CIconList::Global().Image(c.normal).toImage()) << c.object->Title();
        EXPECT_EQ(ImageOf(icon, QIcon::Selected), CIconList::Global().Image(c.selected).toImage()) << c.object->Title();
    }
}

TEST_F(CContentsPPTest, ModifiedBooksCarryTheMark) {
    // A change to a recipe marks its book: " *" is appended to that book's label only.
    m_doc.MarkChanged(*m_books.tomato);
    EXPECT_EQ(Item(m_books.soups)->text(0), "Soups *");
    EXPECT_EQ(Item(m_books.bakes)->text(0), "Bakes");
}

TEST_F(CContentsPPTest, BuildingAgainKeepsExpandedAndCurrentItems) {
    // Rebuilding reads expansion from the kExpanded state and restores the current item.
    m_books.cold->SetState(CSBState::kExpanded, true);
    Select(m_books.gazpacho);
    m_page->BuildTree();
    EXPECT_TRUE(Item(m_books.cold)->isExpanded());
    EXPECT_FALSE(Item(m_books.hot)->isExpanded());
    EXPECT_EQ(Tree().currentItem(), Item(m_books.gazpacho));
    EXPECT_EQ(m_page->CurrentObject(), m_books.gazpacho);

    // Collapsing a node clears the object's flag too, so the next rebuild sees it.
    Item(m_books.cold)->setExpanded(false);
    EXPECT_FALSE(m_books.cold->HasState(CSBState::kExpanded));
}

TEST_F(CContentsPPTest, SelectingTellsTheDocumentAndDisplaysWhenSingleClickIsOn) {
    for (const int singleClick : {1, 0}) {
        m_settings.m_singleClickDisplay = singleClick;
        QSignalSpy displayed(&m_doc, &CSavorbridgeDoc::displayRequested);
        Select(m_books.bakes);
        Select(m_books.gazpacho);
        // Selecting Gazpacho makes Soups and Cold the current book and chapter and moves kCurrent
        // from Bakes to Gazpacho.
        EXPECT_EQ(m_doc.Editing().CurrentBook(), m_books.soups);
        EXPECT_EQ(m_doc.Editing().CurrentChapter(), m_books.cold);
        EXPECT_TRUE(m_books.gazpacho->HasState(CSBState::kCurrent));
        EXPECT_FALSE(m_books.bakes->HasState(CSBState::kCurrent));
        // With single click on, each of the two selections requests a display; with it off, none
        // does.
        EXPECT_EQ(displayed.count(), singleClick == 1 ? 2 : 0) << "single click " << singleClick;
    }
}

TEST_F(CContentsPPTest, LeavingThePageClearsTheCurrentItemAndComingBackRestoresIt) {
    Select(m_books.tomato);
    // Leaving the page clears the editing object, and the page no longer handles Delete.
    m_page->SetActive(false);
    EXPECT_EQ(m_doc.Editing().CurrentObject(), nullptr);
    EXPECT_FALSE(m_page->OnCommand(CommandId::kDelete));
    QSignalSpy displayed(&m_doc, &CSavorbridgeDoc::displayRequested);
    // Coming back restores the selection without displaying it again.
    m_page->SetActive(true);
    EXPECT_EQ(m_doc.Editing().CurrentObject(), m_books.tomato);
    EXPECT_EQ(displayed.count(), 0);
}

TEST_F(CContentsPPTest, DoubleClickDisplaysWhenSetSo) {
    m_settings.m_singleClickDisplay = 0;
    m_settings.m_doubleClickDisplay = 1;
    Select(m_books.tomato);
    emit Tree().itemDoubleClicked(Item(m_books.tomato), 0);
    EXPECT_EQ(m_doc.CurrentItem(), m_books.tomato);
}

TEST_F(CContentsPPTest, RenamingComparesWithoutTheModifiedMark) {
    struct Case {
        const char* typed;
        const char* title;
        bool modified;
    };
    // The cases run in order on the same node. The first typed text equals the title once " *" is
    // stripped, so nothing changes. A blank name is refused and the title kept. The third renames
    // the book and marks it modified.
    const Case cases[] = {
        {"Soups *", "Soups", false},
        {"   ", "Soups", false},
        {"Broths *", "Broths", true},
    };
    for (const Case& c : cases) {
        Item(m_books.soups)->setText(0, c.typed);
        EXPECT_EQ(m_books.soups->Title(), c.title) << c.typed;
        EXPECT_EQ(m_books.soups->Modified(), c.modified) << c.typed;
    }
    // The renamed, modified book shows its mark again.
    EXPECT_EQ(Item(m_books.soups)->text(0), "Broths *");
}

TEST_F(CContentsPPTest, RenameAndDeleteFollowTheEditingRules) {
    CommandState state;
    // With nothing selected, Rename is disabled.
    ASSERT_TRUE(m_page->OnUpdateCommand(CommandId::kRename, state));
    EXPECT_FALSE(state.enabled);
    Select(m_books.tomato);
    ASSERT_TRUE(m_page->OnUpdateCommand(CommandId::kDelete, state));
    EXPECT_TRUE(state.enabled);
    // Rename opens an in-place line editor in the viewport.
    EXPECT_TRUE(m_page->OnCommand(CommandId::kRename));
    EXPECT_NE(Tree().viewport()->findChild<QLineEdit*>(), nullptr);
}

TEST_F(CContentsPPTest, TheLabelEditorHoldsTheNameWithoutTheMark) {
    // Marking the book makes its label read "Soups *", yet the editor gets the bare name.
    m_doc.MarkChanged(*m_books.soups);
    Select(m_books.soups);
    m_page->Rename();
    auto* editor = Tree().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "Soups");
}

TEST_F(CContentsPPTest, DeleteAsksAndRemovesTheNode) {
    Select(m_books.hot);
    // Answers are queued before the command that asks.
    m_prompts.QueueAnswer(PromptAnswer::No);
    ASSERT_TRUE(m_page->OnCommand(CommandId::kDelete));
    EXPECT_NE(Item(m_books.hot), nullptr);

    m_prompts.QueueAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(m_page->OnCommand(CommandId::kDelete));
    EXPECT_EQ(Labels(Tree().topLevelItem(0)), (std::vector<std::string>{"Cold", "Stock"}));
    // Removing a chapter marks its book.
    EXPECT_EQ(Tree().topLevelItem(0)->text(0), "Soups *");
    // Whatever becomes current after the deletion, the page and the tree agree on it.
    EXPECT_EQ(m_page->CurrentObject(), CContentsPP::ObjectOf(Tree().currentItem()));
}

TEST_F(CContentsPPTest, DeletingTheShownRecipeSendsTheDisplayHome) {
    Select(m_books.gazpacho);
    ASSERT_EQ(m_doc.CurrentItem(), m_books.gazpacho);
    QSignalSpy displayed(&m_doc, &CSavorbridgeDoc::displayRequested);
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(m_page->OnCommand(CommandId::kDelete));
    EXPECT_EQ(m_doc.CurrentItem(), nullptr);
    // The null display request arrives through the event loop, so the test waits up to a second
    // for it.
    ASSERT_TRUE(displayed.wait(1000));
    EXPECT_EQ(displayed.back().front().value<CObject*>(), nullptr);
}

TEST_F(CContentsPPTest, TheSelectionFollowsWhatThePageShowsSoCommandsActOnIt) {
    Select(m_books.hot);
    // Displaying Tomato Soup moves the page's selection to it, so Delete asks about that recipe
    // rather than Hot.
    m_doc.Display(m_books.tomato);
    EXPECT_EQ(m_page->CurrentObject(), m_books.tomato);
    EXPECT_EQ(Tree().currentItem(), Item(m_books.tomato));
    m_prompts.QueueAnswer(PromptAnswer::No);
    ASSERT_TRUE(m_page->OnCommand(CommandId::kDelete));
    EXPECT_EQ(m_prompts.Questions().back().text, "Delete the recipe 'Tomato Soup'?");

    // Going back returns the page's current object to Hot.
    m_doc.OnBack();
    EXPECT_EQ(m_page->CurrentObject(), m_books.hot);

    // Home shows nothing: there is no current item, and Delete is disabled.
    m_doc.OnHome();
    EXPECT_EQ(m_page->CurrentObject(), nullptr);
    EXPECT_EQ(Tree().currentItem(), nullptr);
    CommandState state;
    ASSERT_TRUE(m_page->OnUpdateCommand(CommandId::kDelete, state));
    EXPECT_FALSE(state.enabled) << "with nothing shown there is nothing to delete";
}

TEST_F(CContentsPPTest, TheDeleteKeyDeletesAsCtrlDelDoes) {
    Select(m_books.gazpacho);
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    // The Delete key takes the same path as the command, question included.
    QTest::keyClick(&Tree(), Qt::Key_Delete);
    EXPECT_EQ(Item(m_books.gazpacho), nullptr);
    EXPECT_EQ(m_prompts.Questions().back().text, "Delete the recipe 'Gazpacho'?");
}

TEST_F(CContentsPPTest, AnItemsTipShowsItsWholeTitleAndABooksFile) {
    m_books.soups->SetPath("/home/cook/Soups.rcp");
    const struct {
        const CRecipeObj* object;
        QString tip;
    } cases[] = {
        {m_books.soups, "Soups\n/home/cook/Soups.rcp"},
        {m_books.bakes, "Bakes\nNot saved yet"},
        {m_books.tomato, "Tomato Soup"},
    };
    for (const auto& c : cases) {
        // Opening the parent gives a recipe a visible rectangle to aim at.
        if (QTreeWidgetItem* parent = Item(c.object)->parent()) {
            parent->setExpanded(true);
        }
        const QPoint at = Tree().visualItemRect(Item(c.object)).center();
        // A tooltip event at the item's centre goes to the viewport, and QToolTip::text then reads
        // the tip shown.
        QHelpEvent event(QEvent::ToolTip, at, Tree().viewport()->mapToGlobal(at));
        QApplication::sendEvent(Tree().viewport(), &event);
        EXPECT_EQ(QToolTip::text(), c.tip);
    }
    // Hides the tip so that it does not carry over into the next test.
    QToolTip::hideText();
}

TEST_F(CContentsPPTest, SortItemsOrdersTheCurrentChapter) {
    CommandState state;
    Select(m_books.tomato);
    // Sorting is disabled on a recipe and enabled on a chapter.
    m_page->OnUpdateCommand(CommandId::kSortItems, state);
    EXPECT_FALSE(state.enabled);
    Select(m_books.hot);
    m_page->OnUpdateCommand(CommandId::kSortItems, state);
    EXPECT_TRUE(state.enabled);
    ASSERT_TRUE(m_page->OnCommand(CommandId::kSortItems));
    // The order ignores case: by plain character codes 'T' comes before 'b', yet "bean soup" comes
    // first.
    EXPECT_EQ(Labels(Item(m_books.hot)), (std::vector<std::string>{"bean soup", "Tomato Soup"}));
    EXPECT_EQ(Item(m_books.soups)->text(0), "Soups *");
    EXPECT_EQ(Tree().currentItem(), Item(m_books.hot));
}

TEST_F(CContentsPPTest, DropTargetsFollowTheRules) {
    struct Case {
        const CRecipeObj* dragged;
        const CRecipeObj* over;
        const CRecipeObj* target;
    };
    // A recipe lands in the chapter or book it is over, or in the chapter of a recipe it is over.
    // A chapter lands in the book it is over, or in the book of the chapter or recipe it is over.
    // A book has no target, and CanDrag refuses it.
    const Case cases[] = {
        {m_books.tomato, m_books.cold, m_books.cold},   {m_books.tomato, m_books.gazpacho, m_books.cold},
        {m_books.tomato, m_books.bakes, m_books.bakes}, {m_books.hot, m_books.bakes, m_books.bakes},
        {m_books.hot, m_books.stock, m_books.soups},    {m_books.hot, m_books.bread, m_books.bakes},
        {m_books.soups, m_books.bakes, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_page->DropTarget(Item(c.dragged), Item(c.over)), Item(c.target))
            << c.dragged->Title() << " over " << c.over->Title();
    }
    EXPECT_FALSE(CContentsPP::CanDrag(Item(m_books.soups)));
}

TEST_F(CContentsPPTest, DraggingARecipeOntoARecipeOfAnotherChapterMovesIt) {
    // Both chapters are opened so that both recipes have rectangles for the mouse.
    m_books.cold->SetState(CSBState::kExpanded, true);
    m_books.hot->SetState(CSBState::kExpanded, true);
    m_page->BuildTree();
    DragWithTheMouse(m_books.tomato, m_books.gazpacho);
    EXPECT_EQ(m_books.tomato->Chapter(), m_books.cold);
    // The moved recipe goes to the end of Cold, Hot keeps bean soup, and Soups is marked.
    EXPECT_EQ(Labels(Item(m_books.cold)), (std::vector<std::string>{"Gazpacho", "Tomato Soup"}));
    EXPECT_EQ(Labels(Item(m_books.hot)), std::vector<std::string>{"bean soup"});
    EXPECT_EQ(Item(m_books.soups)->text(0), "Soups *");
    // After the drop, the target's highlight and the drag image are gone.
    EXPECT_EQ(Item(m_books.cold)->background(0), QBrush());
    EXPECT_EQ(Tree().findChild<QWidget*>("dragImage"), nullptr);
}

TEST_F(CContentsPPTest, DraggingNearTheBottomScrollsTheTree) {
    // Sixty loaves make the tree taller than the 500-pixel window so that it can scroll.
    for (int i = 0; i < 60; ++i) {
        TwoBooks::AddRecipe(*m_books.bread, "Loaf " + std::to_string(i));
    }
    m_books.bread->SetState(CSBState::kExpanded, true);
    m_page->BuildTree();
    // Lays the items out now so that the scroll bar's maximum is known.
    Tree().doItemsLayout();
    QScrollBar* bar = Tree().verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    SendMouse(QEvent::MouseButtonPress, Item(m_books.tomato), Qt::LeftButton);
    // A point two pixels above the viewport's bottom edge, reached with the left button held, is
    // close enough to the edge to scroll.
    const QPoint bottom(10, Tree().viewport()->height() - 2);
    QMouseEvent move(QEvent::MouseMove, bottom, Tree().viewport()->mapToGlobal(bottom), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Tree().viewport(), &move);
    EXPECT_GT(bar->value(), 0);
    // Escape ends the drag so that it does not carry into teardown.
    QTest::keyClick(&Tree(), Qt::Key_Escape);
}

TEST_F(CContentsPPTest, EscapeGivesUpADrag) {
    SendMouse(QEvent::MouseButtonPress, Item(m_books.cold), Qt::LeftButton);
    SendMouse(QEvent::MouseMove, Item(m_books.bakes), Qt::LeftButton);
    // Hovering with a dragged chapter highlights the target's background.
    EXPECT_NE(Item(m_books.bakes)->background(0), QBrush());
    QTest::keyClick(&Tree(), Qt::Key_Escape);
    // After Escape the release drops nothing: Cold stays in Soups and the highlight is cleared.
    SendMouse(QEvent::MouseButtonRelease, Item(m_books.bakes), Qt::NoButton);
    EXPECT_EQ(m_books.cold->Book(), m_books.soups);
    EXPECT_EQ(Item(m_books.bakes)->background(0), QBrush());
}

TEST_F(CContentsPPTest, AChapterDroppedOnARecipeLandsInThatRecipesBook) {
    // Over Stock the target is Soups, Cold's own book; the drop succeeds, yet the chapters keep
    // their order.
    ASSERT_TRUE(m_page->Drop(Item(m_books.cold), m_page->DropTarget(Item(m_books.cold), Item(m_books.stock))));
    EXPECT_EQ(Labels(Item(m_books.soups)), (std::vector<std::string>{"Hot", "Cold", "Stock"}));
    // Dropping on Bakes appends Cold after Bread with its recipe and marks Bakes.
    ASSERT_TRUE(m_page->Drop(Item(m_books.cold), Item(m_books.bakes)));
    EXPECT_EQ(Labels(Item(m_books.bakes)), (std::vector<std::string>{"Bread", "Cold"}));
    EXPECT_EQ(Labels(Item(m_books.cold)), std::vector<std::string>{"Gazpacho"});
    EXPECT_EQ(Item(m_books.bakes)->text(0), "Bakes *");
    // A book cannot be dropped.
    EXPECT_FALSE(m_page->Drop(Item(m_books.soups), Item(m_books.bakes)));
}

TEST_F(CContentsPPTest, CopyAndPasteAddTheNodeAndSelectIt) {
    Select(m_books.gazpacho);
    // Copy puts the recipe's text on the clipboard: for Gazpacho, the title followed by four line
    // breaks.
    ASSERT_TRUE(m_page->OnCommand(CContentsPP::kCopyItem));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Gazpacho\n\n\n\n");
    Select(m_books.bread);
    CommandState state;
    // Once something is copied, Paste is enabled with a chapter selected.
    m_page->OnUpdateCommand(CContentsPP::kPasteItem, state);
    EXPECT_TRUE(state.enabled);
    ASSERT_TRUE(m_page->OnCommand(CContentsPP::kPasteItem));
    // The copy is appended to Bread and selected, and its book is marked.
    EXPECT_EQ(Labels(Item(m_books.bread)), (std::vector<std::string>{"Rye", "Gazpacho"}));
    EXPECT_EQ(Tree().currentItem()->parent(), Item(m_books.bread));
    EXPECT_EQ(Item(m_books.bakes)->text(0), "Bakes *");
}

TEST_F(CContentsPPTest, CutAndPasteTakesTheOriginalNodeAway) {
    Select(m_books.gazpacho);
    // Cut followed by Paste moves the recipe, leaving Cold empty.
    ASSERT_TRUE(m_page->OnCommand(CContentsPP::kCutItem));
    Select(m_books.bakes);
    ASSERT_TRUE(m_page->OnCommand(CContentsPP::kPasteItem));
    EXPECT_EQ(Item(m_books.cold)->childCount(), 0);
    EXPECT_EQ(Labels(Item(m_books.bakes)), (std::vector<std::string>{"Bread", "Gazpacho"}));
}

TEST_F(CContentsPPTest, ContextMenuOffersTheEntriesOfTheItemsKind) {
    // Drops separators so that only entry texts are compared.
    const auto texts = [](const QMenu& menu) {
        std::vector<std::string> entries;
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator()) {
                entries.push_back(action->text().toStdString());
            }
        }
        return entries;
    };
    const std::vector<std::string> common = {"&View  Enter", "&Properties...  Alt+Enter", "Add to &Favorites"};
    const std::vector<std::string> rest = {"Sort Items",        "Cut",         "Copy", "Paste",
                                           "&Delete  Ctrl+Del", "&Rename  F2", "&New", "&Options..."};
    std::vector<std::string> forRecipe = common;
    forRecipe.push_back("Add to &Shopping List");
    forRecipe.insert(forRecipe.end(), rest.begin(), rest.end());
    std::vector<std::string> forBook = common;
    forBook.insert(forBook.end(), rest.begin(), rest.end());

    // Every command state comes from this source. Only View is enabled, so the menu's first action
    // is enabled and Properties is not.
    m_page->SetCommandStateSource([](int id) { return CommandState{id == CommandId::kViewItem, false, false, {}}; });
    const auto recipeMenu = m_page->BuildContextMenu(m_books.tomato);
    EXPECT_EQ(texts(*recipeMenu), forRecipe);
    // Recipes get the shopping-list entry at index 3; books do not.
    EXPECT_EQ(recipeMenu->actions()[3]->data().toInt(), CommandId::kAddRecipeToShoppingList);
    EXPECT_TRUE(recipeMenu->actions()[0]->isEnabled());
    EXPECT_FALSE(recipeMenu->actions()[1]->isEnabled());
    EXPECT_EQ(texts(*m_page->BuildContextMenu(m_books.soups)), forBook);

    QSignalSpy requested(m_page, &CCmdPP::commandRequested);
    // Triggering Properties and then View yields a single commandRequested, carrying View.
    recipeMenu->actions()[1]->trigger();
    recipeMenu->actions()[0]->trigger();
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.front().front().toInt(), CommandId::kViewItem);
}

TEST_F(CContentsPPTest, ANewChapterGetsItsNodeAndIsSelected) {
    // The copy and paste go through the editing object alone, yet the page adds a node for the
    // copy and selects it.
    m_doc.Editing().SetCurrentObject(m_books.hot);
    m_doc.Editing().CopyCurrent();
    m_doc.Editing().SetCurrentObject(m_books.bakes);
    CRecipeObj* copy = m_doc.Editing().Paste();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Labels(Item(m_books.bakes)), (std::vector<std::string>{"Bread", "Hot"}));
    EXPECT_EQ(Labels(Item(copy)), (std::vector<std::string>{"Tomato Soup", "bean soup"}));
    EXPECT_EQ(Tree().currentItem(), Item(copy));
}

} // namespace
