// The main window's help: the pane beside the view, the help commands, the tabs' first topics, the help window, "Help
// >>".
#include "gui/help/FrameHelp.h"

#include "core/commands/CommandIds.h"
#include "core/help/HelpTopics.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/display/CSBHtmlViewM.h"
#include "gui/frame/CMainFrame.h"
#include "gui/help/CSBHtmlViewH.h"
#include "gui/help/HelpFileFixture.h"
#include "gui/help/HelpWindow.h"
#include "gui/navigation/CCmdPP.h"
#include "gui/navigation/CLeftView.h"
#include "gui/sheets/CTextInputPP.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"

#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QWebEngineHistory>
#include <gtest/gtest.h>

namespace {

using namespace CommandId;

// Milliseconds each wait for a help page allows.
constexpr int kWait = 20000;

class FrameHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the frame is built, so the frame finds the compiled help file in this folder.
        // That is why the frame is made in SetUp and not as a plain member.
        m_doc.SetProgramFolder(CompiledHelpFile().parent_path());
        m_frame = std::make_unique<CMainFrame>(m_settings, m_profile, m_doc);
        m_frame->resize(1200, 800);
        m_frame->show();
    }

    FrameHelp& Help() { return m_frame->Help(); }

    // Polls until the help pane exists and its current history item ends with "::/" plus the page.
    // Returns false after kWait.
    bool PaneShows(const QString& page) {
        return QTest::qWaitFor(
            [&] {
                const CSBHtmlViewH* pane = Help().Pane();
                return pane != nullptr && pane->history()->currentItem().url().toString().endsWith("::/" + page);
            },
            kWait);
    }

    // Width of the spacer in the status bar. It is expected to be above zero while the pane is
    // open and zero once it closes.
    int SpacerWidth() { return m_frame->statusBar()->findChild<QWidget*>("statusSpacer")->width(); }

    CSettings m_settings;
    MemoryProfile m_profile;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace

// The first kHelpTopics wraps the right view in an inner splitter next to a pane about
// kDefaultPaneWidth wide, and leaves the main splitter's right width unchanged. The second puts
// the same view back directly in the main splitter.
TEST_F(FrameHelpTest, HelpTopicsOpensThePaneBesideTheViewAndClosesItAgain) {
    auto* main = m_frame->findChild<QSplitter*>("mainSplitter");
    QWidget* display = m_frame->RightView();
    const int rightWidth = main->sizes().at(1);
    m_frame->UpdateCommandStates();
    EXPECT_FALSE(m_frame->State(kHelpTopics).checked);
    // Without a pane, Back has no history to act on and is disabled.
    EXPECT_FALSE(m_frame->State(kHelpBack).enabled) << "no pane, no help history";

    ASSERT_TRUE(m_frame->Route(kHelpTopics));
    ASSERT_TRUE(Help().PaneShown());
    auto* inner = m_frame->findChild<QSplitter*>("innerSplitter");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(main->widget(1), inner);
    EXPECT_EQ(inner->widget(0), display) << "the view moves into the inner splitter as it is";
    EXPECT_EQ(inner->widget(1), Help().Pane());
    EXPECT_EQ(m_frame->RightView(), display);
    EXPECT_TRUE(PaneShows("contents_000.html"));
    EXPECT_TRUE(m_frame->State(kHelpTopics).checked);
    EXPECT_TRUE(m_frame->State(kHelpContents).enabled);
    EXPECT_NEAR(inner->sizes().at(1), FrameHelp::kDefaultPaneWidth, 2);
    EXPECT_EQ(main->sizes().at(1), rightWidth);
    EXPECT_GT(SpacerWidth(), 0) << "the status bar ends where the pane begins";

    ASSERT_TRUE(m_frame->Route(kHelpTopics));
    EXPECT_FALSE(Help().PaneShown());
    EXPECT_EQ(main->widget(1), display);
    EXPECT_EQ(m_frame->RightView(), display);
    EXPECT_EQ(main->sizes().at(1), rightWidth);
    EXPECT_EQ(SpacerWidth(), 0);
}

// Each kitchen command is enabled and opens its page in the pane. After the four pages, Back
// returns to the third, seasonings.
TEST_F(FrameHelpTest, TheKitchenTopicsOpenTheirPages) {
    const struct {
        int command;
        const char* page;
    } cases[] = {{kHelpAbbreviations, "abbreviations.htm"},
                 {kHelpUnitsPerPound, "units_per_pound.htm"},
                 {kHelpSeasonings, "seasonings.htm"},
                 {kHelpSubstitutions, "substitutions.htm"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(m_frame->State(c.command).enabled) << c.page;
        ASSERT_TRUE(m_frame->Route(c.command));
        EXPECT_TRUE(PaneShows(c.page)) << c.page;
    }
    EXPECT_TRUE(m_frame->Route(kHelpBack));
    EXPECT_TRUE(PaneShows("seasonings.htm"));
}

TEST_F(FrameHelpTest, TheMainWindowsOwnIdShowsTheCalculatorsTopic) {
    // The main window's id opens the unit calculator page.
    m_frame->ShowHelpTopic(HelpTopics::kMainWindow);
    EXPECT_TRUE(PaneShows("unit_calculator.htm"));
}

// Selecting the Inventory tab the first time opens the pane on its topic and stores 0 under
// FirstOpenInventory. Later selections, with the pane closed, open no help. While the pane is
// open, each tab shows its own topic.
TEST_F(FrameHelpTest, InventoryAndWebOpenTheirTopicTheFirstTimeOnly) {
    m_frame->SelectTab(CMainFrame::InventoryTab);
    ASSERT_TRUE(Help().PaneShown());
    EXPECT_TRUE(PaneShows("inventory_view.htm"));
    EXPECT_EQ(m_profile.GetInt("SettingsV4", "FirstOpenInventory", 1), 0);
    m_frame->SelectTab(CMainFrame::DisplayTab);
    EXPECT_TRUE(PaneShows("display_view.htm")) << "with the pane open, every tab shows its topic";
    ASSERT_TRUE(m_frame->Route(kHelpTopics));
    m_frame->SelectTab(CMainFrame::InventoryTab);
    EXPECT_FALSE(Help().PaneShown()) << "the second time, the inventory opens no help";
    // No inner splitter is left: the right view is again the main splitter's second widget.
    EXPECT_EQ(m_frame->RightView(), m_frame->findChild<QSplitter*>("mainSplitter")->widget(1));
}

TEST_F(FrameHelpTest, WithHelpNotEmbeddedTopicsOpenTheHelpWindow) {
    // Changed after the frame is built, yet the next routed command uses it. Topics then go to a
    // separate help window instead of the pane.
    m_settings.m_embedHelp = 0;
    ASSERT_TRUE(m_frame->Route(kHelpSeasonings));
    EXPECT_FALSE(Help().PaneShown());
    ASSERT_NE(Help().Window(), nullptr);
    EXPECT_TRUE(Help().Window()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Help().Window()->View().history()->currentItem().url().toString().endsWith("::/seasonings.htm"); },
        kWait));
    // The tabs' first-time topics do nothing while help is not embedded, and kHelpTopics opens the
    // contents in the window.
    m_frame->SelectTab(CMainFrame::InventoryTab);
    EXPECT_FALSE(Help().PaneShown()) << "the tabs' first topics belong to the embedded help";
    ASSERT_TRUE(m_frame->Route(kHelpTopics));
    EXPECT_FALSE(Help().PaneShown());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return Help().Window()->View().history()->currentItem().url().toString().endsWith("::/contents_000.html");
        },
        kWait));
}

TEST_F(FrameHelpTest, F1ShowsTheHelpOfThePartWithTheFocus) {
    // TopicOf maps a navigation page through its template id and maps the display view to the
    // display tab's topic.
    const CCmdPP* page = m_frame->NavigationPane().ActivePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Help().TopicOf(page), HelpTopics::ForTemplate(page->TemplateId()));
    EXPECT_EQ(Help().TopicOf(m_frame->DisplayView()), HelpTopics::kDisplayTab);
    m_frame->DisplayView()->setFocus();
    // kHelp opens the topic of the widget with focus, here the display view.
    ASSERT_TRUE(m_frame->Route(kHelp));
    EXPECT_TRUE(PaneShows("display_view.htm"));
    // The pane itself maps to the topic about using help.
    EXPECT_EQ(Help().TopicOf(Help().Pane()), HelpTopics::kUsingHelp);
}

TEST_F(FrameHelpTest, ASheetsHelpButtonOpensItsPagesTopicBesideIt) {
    // The main window as parent gives the sheet a help button that is enabled.
    CGenericPS dialog(0, "Recipe", m_profile, m_frame.get());
    dialog.AddPage(new CTextInputPP(CTextInputPP::kCommentsTemplate), "Comments");
    dialog.AddPage(new CTextInputPP(CTextInputPP::kKeywordsTemplate), "Search Keywords");
    dialog.show();
    auto* help = dialog.findChild<QPushButton*>("help");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isEnabled()) << "the main window gives dialogs their help pane";
    const int width = dialog.width();
    // The first click adds a help pane and widens the dialog by 250 pixels. It shows the topic of
    // the page in front.
    QTest::mouseClick(help, Qt::LeftButton);
    auto* pane = dialog.findChild<CSBHtmlViewH*>("helpPane");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(dialog.width(), width + 250);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pane->history()->currentItem().url().toString().endsWith("::/comments_page.htm"); }, kWait));
    // While the pane is open, changing the front page changes its topic.
    dialog.SetActivePage(1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pane->history()->currentItem().url().toString().endsWith("::/keywords.htm"); }, kWait))
        << "the open pane follows the page in front";
    // A second click closes the pane and restores the dialog's width.
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(dialog.width(), width);
}
