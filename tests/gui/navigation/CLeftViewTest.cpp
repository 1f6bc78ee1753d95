// Tests of the navigation pane: its pages, the portion control, the history buttons and its context menu.
#include "gui/navigation/CLeftView.h"

#include "core/commands/CommandIds.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/display/CSBHtmlViewM.h"
#include "gui/finding/CFavoritesPP.h"
#include "gui/finding/CIndexPP.h"
#include "gui/finding/CSearchPP.h"
#include "gui/lists/CShoppingPP.h"
#include "gui/menus/CMenuPP.h"
#include "gui/navigation/CContentsPP.h"
#include "gui/navigation/CPortionCtrl.h"
#include "gui/support/QtViewBody.h"
#include "support/ScriptedPrompts.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class CLeftViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto book = std::make_unique<CRecipeBook>(100);
        book->SetTitle("Soups");
        auto recipe = std::make_unique<CRecipe>();
        recipe->SetTitle("Stock");
        m_recipe = &book->AddRecipe(std::move(recipe));
        m_book = &m_doc.Books().AppendBook(std::move(book));
        m_view = std::make_unique<CLeftView>(m_doc);
        m_view->show();
    }

    // Each helper looks up a child widget by object name and dereferences it directly, so the test
    // depends on the pane giving these widgets exactly these names.
    QTabWidget& Pages() { return *m_view->findChild<QTabWidget*>("navigationPages"); }
    CPortionCtrl& PortionEdit() { return *m_view->findChild<CPortionCtrl*>("portionEdit"); }
    QPushButton& Button(const char* name) { return *m_view->findChild<QPushButton*>(name); }
    // The portion control shows its value through an inner QLineEdit, so the text is read from
    // that editor and not from the control.
    QString PortionText() { return PortionEdit().findChild<QLineEdit*>()->text(); }

    // Selecting all first makes the typed text replace the current portion. keyClicks sends one
    // key at a time, so the control checks each partial text, such as "1:" before "1:0".
    void Type(const QString& text) {
        QLineEdit* edit = PortionEdit().findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    // Declared after m_settings and m_prompts because members are built in declaration order and
    // the document takes both by reference. The third argument is null here, where the nutrition
    // tests pass nutrient preferences.
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    std::unique_ptr<CLeftView> m_view;
    CRecipeBook* m_book = nullptr;
    CRecipe* m_recipe = nullptr;
};

TEST_F(CLeftViewTest, ShowsTheSixPagesInOrderWithTheirCaptionsAsWritten) {
    const QStringList captions = {"Contents", "Index", "Menu", "Favorties", "Search", "Shopping List"};
    ASSERT_EQ(Pages().count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(Pages().tabText(i), captions[i]);
        EXPECT_FALSE(Pages().tabIcon(i).isNull()) << i;
    }
    EXPECT_EQ(Pages().widget(0), &m_view->Contents());
    // The casts let EXPECT_EQ compare a QWidget* from the tab widget with the pane's typed page
    // accessors.
    EXPECT_EQ(Pages().widget(CLeftView::FavoritesPage), static_cast<QWidget*>(&m_view->Favorites()));
    EXPECT_EQ(Pages().widget(CLeftView::SearchPage), static_cast<QWidget*>(&m_view->Search()));
    EXPECT_NE(qobject_cast<CIndexPP*>(Pages().widget(CLeftView::IndexPage)), nullptr);
    EXPECT_EQ(Pages().widget(CLeftView::ShoppingPage), static_cast<QWidget*>(&m_view->Shopping()));
    EXPECT_EQ(Pages().widget(CLeftView::MenuPage), static_cast<QWidget*>(&m_view->Menu()));
}

TEST_F(CLeftViewTest, PortionStepsFollowTheTable) {
    struct Case {
        int steps;
        const char* shown;
    };
    // Each row steps on from the row before, starting at 1:1.
    const Case cases[] = {{1, "2:1"}, {1, "3:1"}, {-1, "2:1"}, {-1, "1:1"}, {-1, "1:2"}, {-1, "1:3"}, {1, "1:2"}};
    QSignalSpy changed(&m_doc, &CSavorbridgeDoc::portionChanged);
    EXPECT_EQ(PortionText(), "1:1");
    for (const Case& c : cases) {
        PortionEdit().stepBy(c.steps);
        EXPECT_EQ(PortionText(), c.shown);
        EXPECT_EQ(QString("%1:%2").arg(m_doc.PortionNumerator()).arg(m_doc.PortionDenominator()), c.shown);
    }
    // The spy counts seven signals for seven steps, one portionChanged for each step.
    EXPECT_EQ(changed.count(), static_cast<int>(std::size(cases)));
}

TEST_F(CLeftViewTest, TypedPortionsTakeEffectOnlyWhenSound) {
    struct Case {
        const char* typed;
        int numerator;
        int denominator;
    };
    // Only "3:2" and "1:4" change the document's portion. "3" is incomplete, "1:0" has a zero
    // denominator, and "0:4" has a zero numerator. "5000:1" is refused too, so each of these
    // leaves 3:2 in place.
    const Case cases[] = {{"3:2", 3, 2}, {"3", 3, 2}, {"1:0", 3, 2}, {"0:4", 3, 2}, {"5000:1", 3, 2}, {"1:4", 1, 4}};
    for (const Case& c : cases) {
        Type(c.typed);
        EXPECT_EQ(m_doc.PortionNumerator(), c.numerator) << c.typed;
        EXPECT_EQ(m_doc.PortionDenominator(), c.denominator) << c.typed;
    }
    // editingFinished is emitted by hand because QTest key clicks alone do not end the edit. The
    // text stays "1:4" because that value was taken.
    emit PortionEdit().editingFinished();
    EXPECT_EQ(PortionText(), "1:4");
}

TEST_F(CLeftViewTest, APortionThatCannotBeTakenIsRefusedWithAHint) {
    m_view->show();
    Type("1:0");
    EXPECT_TRUE(PortionEdit().Refused());
    // Ending the edit while refused puts back the document's portion. That is still 1:1, since
    // nothing was accepted. It also shows the hint as a tooltip and clears the refused flag.
    emit PortionEdit().editingFinished();
    EXPECT_EQ(PortionText(), "1:1");
    EXPECT_EQ(QToolTip::text(), CPortionCtrl::Hint());
    EXPECT_FALSE(PortionEdit().Refused());
    QToolTip::hideText();
    Type("2:1");
    EXPECT_FALSE(PortionEdit().Refused());
}

TEST_F(CLeftViewTest, HistoryButtonsFollowTheDisplayHistory) {
    EXPECT_FALSE(Button("backButton").isEnabled());
    EXPECT_FALSE(Button("forwardButton").isEnabled());
    // The first item shown has nothing before it, so Back stays disabled until a second item is
    // displayed.
    m_doc.Display(m_book);
    EXPECT_FALSE(Button("backButton").isEnabled());
    m_doc.Display(m_recipe);
    EXPECT_TRUE(Button("backButton").isEnabled());
    Button("backButton").click();
    EXPECT_EQ(m_doc.CurrentItem(), m_book);
    EXPECT_FALSE(Button("backButton").isEnabled());
    EXPECT_TRUE(Button("forwardButton").isEnabled());
    Button("forwardButton").click();
    EXPECT_EQ(m_doc.CurrentItem(), m_recipe);
    EXPECT_FALSE(Button("forwardButton").isEnabled());
}

TEST_F(CLeftViewTest, HistoryButtonsForgetDeletedItems) {
    m_doc.Display(m_recipe);
    m_doc.Display(m_book);
    ASSERT_TRUE(Button("backButton").isEnabled());
    // The queued Yes answers the confirmation prompt, so DeleteObject can go ahead without a real
    // dialog.
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    ASSERT_TRUE(m_doc.DeleteObject(*m_recipe));
    // qWaitFor lets the event loop run for up to a second, so the test allows the history to drop
    // the deleted recipe after DeleteObject returns. Only the book is then left, so Back turns
    // off.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Button("backButton").isEnabled(); }, 1000));
}

TEST_F(CLeftViewTest, TheActivePageIsOfferedCommandsFirst) {
    m_view->Contents().Tree()->setCurrentItem(m_view->Contents().FindItem(m_recipe));
    CommandState state;
    ASSERT_TRUE(m_view->OnUpdateCommand(CommandId::kDelete, state));
    EXPECT_TRUE(state.enabled);
    ASSERT_TRUE(m_view->OnUpdateCommand(CommandId::kProperties, state));
    EXPECT_TRUE(state.enabled);

    m_view->SetActivePage(CLeftView::IndexPage);
    // With the Index page active, the pane does not claim Delete at all, for update or execution.
    // View Item is claimed but disabled, and nothing becomes the edited object.
    EXPECT_FALSE(m_view->OnUpdateCommand(CommandId::kDelete, state));
    EXPECT_FALSE(m_view->OnCommand(CommandId::kDelete));
    ASSERT_TRUE(m_view->OnUpdateCommand(CommandId::kViewItem, state));
    EXPECT_FALSE(state.enabled);
    EXPECT_EQ(m_doc.Editing().CurrentObject(), nullptr);

    // The tree follows the page, so only a selection made without showing it
    // (single-click display off) leaves something for View to show.
    m_view->SetActivePage(CLeftView::ContentsPage);
    // With single-click display off, selecting a tree row leaves the current item unchanged.
    // Display(nullptr) clears it first, so View Item is the only thing that can show the recipe.
    m_settings.m_singleClickDisplay = 0;
    m_doc.Display(nullptr);
    m_view->Contents().Tree()->setCurrentItem(m_view->Contents().FindItem(m_recipe));
    EXPECT_EQ(m_doc.CurrentItem(), nullptr);
    ASSERT_TRUE(m_view->OnCommand(CommandId::kViewItem));
    EXPECT_EQ(m_doc.CurrentItem(), m_recipe);
}

TEST_F(CLeftViewTest, StartSelectsAndShowsTheFirstItem) {
    // The first item is the book appended in SetUp, so start-up both selects it in the tree and
    // displays it.
    m_view->OnInitialUpdate();
    EXPECT_EQ(m_view->Contents().CurrentObject(), m_book);
    EXPECT_EQ(m_doc.CurrentItem(), m_book);
}

TEST_F(CLeftViewTest, ContextMenuShowsWhatThePaneCanDo) {
    m_view->Contents().Tree()->setCurrentItem(m_view->Contents().FindItem(m_recipe));
    const auto menu = m_view->Contents().BuildContextMenu(m_recipe);
    // Actions carry their command id in data(). operator[] on the map gives false for a missing
    // id, so the kSortItems check passes whether Sort is absent or disabled.
    std::map<int, bool> enabled;
    for (const QAction* action : menu->actions()) {
        enabled[action->data().toInt()] = action->isEnabled();
    }
    EXPECT_TRUE(enabled[CommandId::kViewItem]);
    EXPECT_TRUE(enabled[CommandId::kProperties]);
    EXPECT_TRUE(enabled[CommandId::kDelete]);
    EXPECT_TRUE(enabled[CommandId::kAddToFavorites]);
    EXPECT_FALSE(enabled[CommandId::kSortItems]);
}

TEST_F(CLeftViewTest, ContextMenuCommandsLeaveThroughThePane) {
    QSignalSpy requested(m_view.get(), &CLeftView::commandRequested);
    emit m_view->Contents().commandRequested(CommandId::kSortItems);
    ASSERT_EQ(requested.count(), 1);
    // front().front() is the first argument of the first emission, the command id the pane passed
    // on.
    EXPECT_EQ(requested.front().front().toInt(), CommandId::kSortItems);
}

} // namespace

namespace {

// Twenty seconds in milliseconds, the limit for each HTML page load or body fetch below.
constexpr int kWait = 20000;

TEST(PortionDisplayTest, StepsScaleTheRecipeOnDisplay) {
    CSettings settings;
    ScriptedPrompts prompts;
    CSavorbridgeDoc doc(settings, prompts, nullptr);
    auto book = std::make_unique<CRecipeBook>(100);
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Dough");
    recipe->AppendIngredient(CIngredient("37", "g", "yeast"));
    CRecipe& dough = book->AddRecipe(std::move(recipe));
    doc.Books().AppendBook(std::move(book));
    CLeftView pane(doc);
    CSBHtmlViewM display(doc);
    display.resize(600, 400);
    display.show();
    QSignalSpy complete(&display, &CHtmlView::documentComplete);
    display.OnInitialUpdate();
    // The display's first page must finish loading before Display can put a recipe into it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return complete.count() > 0; }, kWait));
    doc.Display(&dough);
    ASSERT_TRUE(QTest::qWaitFor([&] { return WaitForBodyHtml(display, kWait).contains("yeast"); }, kWait));
    // Checking that "74" is absent first means its later appearance proves the scaling. One step
    // from 1:1 gives 2:1, so 37 g of yeast shows as 74.
    EXPECT_FALSE(WaitForBodyHtml(display, kWait).contains("74"));

    pane.findChild<CPortionCtrl*>("portionEdit")->stepBy(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return WaitForBodyHtml(display, kWait).contains("74"); }, kWait));
    // Changing the portion re-renders the same recipe and does not change the current item.
    EXPECT_EQ(doc.CurrentItem(), &dough);
}

} // namespace
