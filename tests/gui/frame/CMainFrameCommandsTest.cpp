// Tests of the main window's menus, toolbars, keys and routing, its status bar, progress and placement.
#include "gui/frame/CMainFrame.h"

#include "core/app/PalmInstallTool.h"
#include "core/commands/CommandIds.h"
#include "core/commands/CommandTable.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/platform/StringTable.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CProgressBar.h"
#include "gui/controls/CSheetTab.h"
#include "gui/display/CSBHtmlViewM.h"
#include "gui/frame/ReadProgressDisplay.h"
#include "gui/frame/ToolbarArt.h"
#include "gui/help/FrameHelp.h"
#include "gui/navigation/CLeftView.h"
#include "gui/support/FrameTestSupport.h"
#include "gui/support/QtViewBody.h"
#include "gui/web/CSBHtmlViewW.h"
#include "support/MemoryProfile.h"
#include "support/RecordingStarter.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace CommandId;

// Stands in the comment window's place in the routing: claims every command
// and records the ones it was given.
class RecordingTarget : public CommandTarget {
public:
    // Returning true ends the dispatch here, so no target after this one sees the command.
    bool OnCommand(int id) override {
        received.push_back(id);
        return true;
    }
    // Claims and enables every command. Any command whose state reaches this target therefore
    // shows as enabled.
    bool OnUpdateCommand(int, CommandState& state) override {
        state.enabled = true;
        return true;
    }

    // Holds the ids in the order they arrived.
    std::vector<int> received;
};

class CMainFrameCommandsTest : public ::testing::Test {
protected:
    CMainFrameCommandsTest() { KeepWebTabOffline(m_profile); }

    QAction& ActionOf(int id) { return FrameAction(m_frame, id); }

    // The members are constructed in declaration order. The document takes the settings and the
    // prompts, and the frame takes the settings, the profile and the document, so this order must
    // be kept.
    CSettings m_settings;
    MemoryProfile m_profile;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    CMainFrame m_frame{m_settings, m_profile, m_doc};
};

TEST_F(CMainFrameCommandsTest, MenuBarAndKeysComeFromTheCommandTable) {
    QStringList titles;
    for (QAction* menu : m_frame.menuBar()->actions()) {
        titles << menu->text();
    }
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Tools", "&Help"}));
    // The tab in the text puts the key name in the menu's shortcut column. The real binding is
    // checked separately.
    EXPECT_EQ(ActionOf(kOpen).text(), "&Open...\tCtrl+O");
    EXPECT_EQ(ActionOf(kOpen).shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(ActionOf(kSaveAs).text(), "Save &As...");
    // Copy answers to two key sequences, and both are bound.
    EXPECT_EQ(ActionOf(kCopy).shortcuts(), QList<QKeySequence>({QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}));
    EXPECT_EQ(ActionOf(kNewBook).shortcut(), QKeySequence("F12"));
    // Enter only reaches the navigation pane, so it is no window-wide shortcut.
    EXPECT_EQ(ActionOf(kViewItem).text(), "&Item\tEnter");
    EXPECT_TRUE(ActionOf(kViewItem).shortcut().isEmpty());
    // The object name is built from the command's name, and lookups by name elsewhere depend on
    // it.
    EXPECT_EQ(ActionOf(kOpen).objectName(), "actionOpen");
}

TEST_F(CMainFrameCommandsTest, HandheldExportsAskForDataToExportExceptTheInventory) {
    // States are refreshed before reading them. With no book open, only the inventory exports have
    // data to send.
    m_frame.UpdateCommandStates();
    for (const int id : {kPalmExportBook, kPalmExportMenus, kPalmExportShoppingList, kPocketPcExportBook,
                         kPocketPcExportMenus, kPocketPcExportShoppingList}) {
        EXPECT_FALSE(ActionOf(id).isEnabled()) << id;
    }
    EXPECT_TRUE(ActionOf(kPalmExportInventory).isEnabled());
    EXPECT_TRUE(ActionOf(kPocketPcExportInventory).isEnabled());
}

// Each layout from the command table must produce a toolbar found by its name. The toolbar's
// buttons are read back as command ids from each action's data, with separators as kSeparator, and
// must match the layout in order.
TEST_F(CMainFrameCommandsTest, ToolbarsHoldTheirButtonsAndFollowTheirToggles) {
    const auto& layouts = CommandTable::Toolbars();
    for (const auto& layout : layouts) {
        auto* bar = m_frame.findChild<QToolBar*>(
            QString::fromUtf8(layout.name.data(), static_cast<qsizetype>(layout.name.size())));
        ASSERT_NE(bar, nullptr) << layout.name;
        EXPECT_EQ(bar->windowTitle().toStdString(), layout.title);
        std::vector<int> buttons;
        for (QAction* action : bar->actions()) {
            buttons.push_back(action->isSeparator() ? CommandTable::kSeparator : action->data().toInt());
        }
        EXPECT_EQ(buttons, layout.buttons) << layout.name;
        for (const int id : layout.buttons) {
            if (id != CommandTable::kSeparator) {
                EXPECT_TRUE(ToolbarArt::Has(id)) << id;
            }
        }

        // Each toolbar starts shown with its toggle checked. Routing the toggle hides the bar, and
        // triggering the action shows it again, so the routed path and the menu path must keep the
        // same check state.
        QAction& toggle = ActionOf(layout.toggleId);
        EXPECT_TRUE(toggle.isEnabled());
        EXPECT_TRUE(toggle.isChecked());
        EXPECT_TRUE(m_frame.Route(layout.toggleId));
        EXPECT_TRUE(bar->isHidden());
        EXPECT_FALSE(toggle.isChecked());
        toggle.trigger();
        EXPECT_FALSE(bar->isHidden());
        EXPECT_TRUE(toggle.isChecked());
    }
}

TEST_F(CMainFrameCommandsTest, ToolbarPicturesHaveADisabledLook) {
    const QImage normal = ToolbarArt::Picture(kOpen).toImage();
    ASSERT_EQ(normal.size(), QSize(ToolbarArt::kSize, ToolbarArt::kSize));
    const QImage disabled = ToolbarArt::Disabled(ToolbarArt::Picture(kOpen)).toImage();
    EXPECT_NE(normal, disabled);
    // Every pixel of the disabled picture must be grey, with red, green and blue equal.
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x) {
            const QRgb pixel = disabled.pixel(x, y);
            EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << x << "," << y;
        }
    }
    // The status bar command has no picture, so its icon is null.
    EXPECT_TRUE(ToolbarArt::Icon(kStatusBar).isNull());
}

TEST_F(CMainFrameCommandsTest, RoutesToTheFirstHandlerInOrder) {
    RecordingTarget comment;
    // The routing order is: frame, document, navigation pane, comment window, then one more
    // non-null target, and the help last. Route returns true as soon as one target takes the
    // command.
    m_frame.SetCommentTarget(&comment);
    const auto targets = m_frame.CommandTargets();
    ASSERT_EQ(targets.size(), 6U);
    EXPECT_EQ(targets[0], &m_frame);
    EXPECT_EQ(targets[1], &m_doc);
    EXPECT_EQ(targets[2], &m_frame.NavigationPane());
    EXPECT_EQ(targets[3], &comment);
    ASSERT_NE(targets[4], nullptr);
    EXPECT_EQ(targets[5], &m_frame.Help()) << "the help comes last";

    // The frame's own command ends the dispatch.
    EXPECT_TRUE(m_frame.Route(kTabInventory));
    EXPECT_EQ(m_frame.CurrentTab(), CMainFrame::InventoryTab);
    // Showing an item first brings the display back, then goes down the line.
    m_frame.Route(kViewItem);
    EXPECT_EQ(m_frame.CurrentTab(), CMainFrame::DisplayTab);
    // The recorder may have seen the earlier commands. It is cleared so only the commands that
    // follow are counted.
    comment.received.clear();
    // The document's command.
    const int shown = m_settings.m_showNutrientInfo;
    EXPECT_TRUE(m_frame.Route(kNutrientInformation));
    EXPECT_NE(m_settings.m_showNutrientInfo, shown);
    // No target before the comment window claims page setup, so the recorder receives it.
    EXPECT_TRUE(m_frame.Route(kPrintSetup));
    EXPECT_EQ(comment.received, std::vector<int>{kPrintSetup});

    // Without the comment window, the view on the right gets what the rest leave.
    m_frame.SetCommentTarget(nullptr);
    bool viewEnabled = false;
    ASSERT_TRUE(m_frame.DisplayView()->OnUpdateViewCommand(kSelectAll, viewEnabled));
    m_frame.UpdateCommandStates();
    EXPECT_EQ(ActionOf(kSelectAll).isEnabled(), viewEnabled);
    EXPECT_TRUE(m_frame.Route(kSelectAll));
    EXPECT_EQ(comment.received.size(), 1U);
}

TEST_F(CMainFrameCommandsTest, CommandsNobodyClaimsAreDisabled) {
    // With no comment target, nothing claims these four commands. Each is disabled, Route returns
    // false, and no prompt is shown.
    for (const int id : {kHelpBack, kHelpForward, kPrintSetup, kWebStop}) {
        EXPECT_FALSE(m_frame.State(id).enabled) << id;
        EXPECT_FALSE(ActionOf(id).isEnabled()) << id;
        EXPECT_FALSE(m_frame.Route(id)) << id;
    }
    EXPECT_TRUE(m_prompts.Questions().empty());
    // These commands need no open book, so they are enabled from the start.
    for (const int id : {kNew, kOpen, kImport, kNewRecipe, kNewMenu, kExport, kOptions, kTimer, kTabWeb, kInstallPalm,
                         kInstallPocketPc, kAbout, kExit, kAddInventoryToShoppingList, kNewInventoryItem,
                         kNewShoppingListItem, kViewShoppingList}) {
        EXPECT_TRUE(ActionOf(id).isEnabled()) << id;
    }
    for (const int id : {kHelpTopics, kHelpAbbreviations, kHelpFile, kHelp, kContextHelp}) {
        EXPECT_TRUE(ActionOf(id).isEnabled()) << id;
    }
    // Save and Save As stay disabled until a book is open.
    EXPECT_FALSE(ActionOf(kSave).isEnabled());
    EXPECT_FALSE(ActionOf(kSaveAs).isEnabled());
}

TEST_F(CMainFrameCommandsTest, AGreyedCommandOfAMissingPartSaysSoAndAGreyedBuiltOneDoesNot) {
    // Tooltips are set while states are refreshed. Only a command that no target claims gets the
    // "not available" note. Save is claimed but idle, so it is disabled without the note.
    m_frame.UpdateCommandStates();
    EXPECT_TRUE(ActionOf(kPrintSetup).toolTip().contains("not available in this version"))
        << "nobody answers page setup";
    EXPECT_FALSE(ActionOf(kSave).isEnabled());
    EXPECT_FALSE(ActionOf(kSave).toolTip().contains("not available")) << "Save is built, only idle";
    EXPECT_FALSE(ActionOf(kOpen).toolTip().contains("not available"));
}

TEST_F(CMainFrameCommandsTest, PageLinkToAPartNotBuiltIsOnlyNoted) {
    // A command requested from the page goes through the same routing. An unclaimed one gives a
    // status bar message instead of a prompt, while a tab command switches the tab.
    emit m_frame.DisplayView()->commandRequested(kPrintSetup);
    EXPECT_TRUE(m_prompts.Questions().empty());
    EXPECT_TRUE(m_frame.statusBar()->currentMessage().contains("not available"));
    emit m_frame.DisplayView()->commandRequested(kTabWeb);
    EXPECT_EQ(m_frame.CurrentTab(), CMainFrame::WebTab);
}

TEST_F(CMainFrameCommandsTest, TabsSwapTheRightViewAndComeBackToTheDisplay) {
    // The strip carries its control id as a dynamic property and holds three tabs in a fixed
    // order.
    auto* strip = m_frame.findChild<CSheetTab*>("sheetTab");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->property("controlId").toInt(), CMainFrame::kTabStripId);
    EXPECT_EQ(strip->count(), 3);
    EXPECT_EQ(strip->tabText(0), "Display");
    EXPECT_EQ(strip->tabText(1), "Inventory");
    EXPECT_EQ(strip->tabText(2), "Web");
    // The window is shown and events processed so the right-hand column has a real width to
    // compare after the views are swapped.
    m_frame.resize(900, 600);
    m_frame.show();
    QApplication::processEvents();
    auto* splitter = m_frame.findChild<QSplitter*>("mainSplitter");
    const int width = splitter->widget(1)->width();
    EXPECT_GT(width, 0);

    strip->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(m_frame.CurrentTab(), CMainFrame::InventoryTab);
    // DisplayView() returns null while another tab is shown, so callers must check it before use.
    EXPECT_EQ(m_frame.DisplayView(), nullptr);
    EXPECT_EQ(m_frame.RightView()->objectName(), "inventoryView");
    // The inventory view takes the same column width as the display had.
    EXPECT_EQ(splitter->widget(1)->width(), width);
    EXPECT_TRUE(ActionOf(kTabInventory).isChecked());
    EXPECT_FALSE(ActionOf(kTabDisplay).isChecked());
    // Copy belongs to the display; with the inventory nothing offers it.
    EXPECT_FALSE(ActionOf(kCopy).isEnabled());

    // Routing a tab command also moves the strip, so the strip and the commands stay in step both
    // ways.
    m_frame.Route(kTabWeb);
    EXPECT_EQ(strip->currentIndex(), 2);
    EXPECT_EQ(m_frame.RightView()->objectName(), "webPane");
    ASSERT_NE(m_frame.WebView(), nullptr);
    EXPECT_EQ(m_frame.DisplayView(), nullptr);
    // Escape, F5 and the history keys belong to the web view while it shows.
    EXPECT_TRUE(ActionOf(kWebStop).isEnabled());
    EXPECT_TRUE(ActionOf(kWebRefresh).isEnabled());

    m_frame.Route(kTabDisplay);
    ASSERT_NE(m_frame.DisplayView(), nullptr);
    EXPECT_EQ(m_frame.RightView(), m_frame.DisplayView());
    EXPECT_EQ(strip->currentIndex(), 0);
    EXPECT_TRUE(ActionOf(kTabDisplay).isChecked());
}

TEST_F(CMainFrameCommandsTest, SwitchingTabsKeepsTheNavigationPanesWidth) {
    m_frame.resize(900, 600);
    m_frame.show();
    auto* splitter = m_frame.findChild<QSplitter*>("mainSplitter");
    // The splitter is given explicit sizes, and events are processed before the left width is
    // read. Each tab switch must leave that width unchanged.
    splitter->setSizes({320, 580});
    QApplication::processEvents();
    const int left = splitter->widget(0)->width();
    for (const int tab : {kTabWeb, kTabInventory, kTabDisplay}) {
        m_frame.Route(tab);
        QApplication::processEvents();
        EXPECT_EQ(splitter->widget(0)->width(), left) << tab;
    }
}

TEST_F(CMainFrameCommandsTest, DisplayComesBackWithTheCurrentItem) {
    CRecipeBook& book = m_doc.Books().NewBook(CRecipeBook(7), "");
    book.SetTitle("Returning Book");
    m_doc.Display(&book);
    // Switching away and back must make the display show the current book again, not a blank page.
    m_frame.SelectTab(CMainFrame::WebTab);
    m_frame.SelectTab(CMainFrame::DisplayTab);
    ASSERT_NE(m_frame.DisplayView(), nullptr);
    // The page loads asynchronously, so its body is polled for up to 20 seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return WaitForBodyHtml(*m_frame.DisplayView(), 20000).contains("Returning Book"); }, 20000));
}

TEST_F(CMainFrameCommandsTest, PalmInstallHandsTheApplicationToTheInstallTool) {
    // The install command is tried in three stages. First, with no application file in the program
    // folder, it gives a warning. Next, with the file present but no install tool found, it
    // reports that the tool is missing; no file answer is queued, so the search is cancelled and
    // nothing starts. Last, with an executable tool given as the chosen file, the tool is started
    // with the application file as its one argument.
    TempDir folder;
    RecordingStarter starter;
    m_doc.SetProgramStarter(starter);
    m_doc.SetProgramFolder(folder.Path());
    EXPECT_TRUE(m_frame.Route(kInstallPalm));
    ASSERT_EQ(m_prompts.Questions().size(), 1U);
    EXPECT_EQ(m_prompts.Questions()[0].text, StringTable::Get(583));
    EXPECT_EQ(m_prompts.Questions()[0].icon, PromptIcon::Warning);

    const auto prc = folder.Write("Palm/Savorbridge.prc", "prc");
    EXPECT_TRUE(m_frame.Route(kInstallPalm));
    ASSERT_EQ(m_prompts.Questions().size(), 2U);
    EXPECT_EQ(m_prompts.Questions()[1].text, PalmInstallTool::kNotFound);
    EXPECT_TRUE(starter.starts.empty()) << "the search for the tool was cancelled";

    const auto tool = folder.Write("instapp", "#!/bin/sh\n");
    // This gives the script owner read, write and execute permissions.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    m_prompts.QueueFiles({tool});
    EXPECT_TRUE(m_frame.Route(kInstallPalm));
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].program, tool);
    EXPECT_EQ(starter.starts[0].arguments, std::vector<std::string>{prc.string()});
}

TEST_F(CMainFrameCommandsTest, ApplicationCommandsReachTheApplication) {
    QSignalSpy pocketPc(&m_frame, &CMainFrame::installPocketPcRequested);
    QSignalSpy about(&m_frame, &CMainFrame::aboutRequested);
    // These two commands are not handled by the frame itself. They are only passed on as signals,
    // each emitted once.
    ActionOf(kInstallPocketPc).trigger();
    ActionOf(kAbout).trigger();
    EXPECT_EQ(pocketPc.count(), 1);
    EXPECT_EQ(about.count(), 1);
}

TEST_F(CMainFrameCommandsTest, CapsLockPaneFollowsTheTypedLetters) {
    // Key events go to the focused tree of an active window. The indicator is derived from the
    // letter's case against the Shift state: an upper-case letter without Shift, or a lower-case
    // one with Shift, means Caps Lock is on.
    m_frame.show();
    m_frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    auto* tree = m_frame.findChild<QTreeWidget*>("contentsTree");
    tree->setFocus();
    auto* caps = m_frame.findChild<QLabel*>("capsLockIndicator");
    const struct {
        char letter;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    } presses[] = {
        {'A', Qt::NoModifier, "CAP"},
        {'a', Qt::ShiftModifier, "CAP"},
        {'a', Qt::NoModifier, ""},
        {'A', Qt::ShiftModifier, ""},
    };
    for (const auto& press : presses) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, press.modifiers, QString(QChar(press.letter)));
        QApplication::sendEvent(tree, &key);
        EXPECT_EQ(caps->text(), press.shown) << press.letter;
    }
}

TEST_F(CMainFrameCommandsTest, StatusBarHoldsTabsSpacerAndCapsLock) {
    auto* bar = m_frame.statusBar();
    // With no work running, the status bar shows the idle text.
    EXPECT_EQ(bar->currentMessage(), CProgressBar::kIdleText);
    auto* spacer = bar->findChild<QWidget*>("statusSpacer");
    ASSERT_NE(spacer, nullptr);
    // The spacer's maximum width is zero, so it takes up no room.
    EXPECT_EQ(spacer->maximumWidth(), 0);
    ASSERT_NE(bar->findChild<QLabel*>("capsLockIndicator"), nullptr);
    EXPECT_TRUE(ActionOf(kStatusBar).isChecked());
    // The status bar toggle hides the bar and unchecks its action.
    m_frame.Route(kStatusBar);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(ActionOf(kStatusBar).isChecked());
}

TEST_F(CMainFrameCommandsTest, ReadingProgressShowsUntilTheLastReport) {
    ReadProgressDisplay display(*m_frame.statusBar());
    // 250 of 1000 is a quarter, so the bar's value is a quarter of the display's range.
    display.Report(250, 1000);
    ASSERT_NE(CProgressBar::Current(), nullptr);
    EXPECT_EQ(CProgressBar::Current()->Bar()->value(), ReadProgressDisplay::kRange / 4);
    EXPECT_EQ(CProgressBar::Current()->findChild<QLabel*>("progressLabel")->text(), "Reading recipes");
    // The final report, where done equals the total, removes the bar and restores the idle text.
    display.Report(1000, 1000);
    EXPECT_EQ(CProgressBar::Current(), nullptr);
    EXPECT_EQ(m_frame.statusBar()->currentMessage(), CProgressBar::kIdleText);
    // A report with a zero total does not show a bar.
    display.Report(0, 0);
    EXPECT_FALSE(display.Showing());
}

TEST_F(CMainFrameCommandsTest, OpeningALargeBookShowsProgressWhileTheWindowKeepsWorking) {
    TempDir dir;
    CRecipeBook large(9);
    large.SetTitle("Large Book");
    const std::string text(4000, 'x');
    // 2000 recipes of 4000 characters each give about 8 MB of text, so reading takes long enough
    // for progress to appear.
    for (int r = 0; r < 2000; ++r) {
        auto recipe = std::make_unique<CRecipe>();
        recipe->SetTitle("Recipe " + std::to_string(r));
        recipe->SetText(text);
        large.AddRecipe(std::move(recipe));
    }
    RecipeBookFile::Save(large, dir / "large.rcp", {});

    // Timers only run while the reading lets the window work.
    bool sawProgress = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout,
                     [&] { sawProgress = sawProgress || CProgressBar::Current() != nullptr; });
    // A zero-interval timer fires only when the event loop runs, so sawProgress becomes true only
    // if opening the file processed events while a progress bar existed.
    watcher.start(0);
    ASSERT_NE(m_doc.OpenBookFile(dir / "large.rcp"), nullptr);
    watcher.stop();
    EXPECT_TRUE(sawProgress);
    EXPECT_EQ(CProgressBar::Current(), nullptr);
    EXPECT_EQ(m_frame.statusBar()->currentMessage(), CProgressBar::kIdleText);
    // Opening the book makes it available to save, so Save becomes enabled.
    EXPECT_TRUE(ActionOf(kSave).isEnabled());
}

class CMainFramePlacementTest : public ::testing::Test {
protected:
    // The placement is marked as stored, so the frame treats it as a saved position rather than a
    // first start.
    void Start(const CSettings::FramePlacement& placement) {
        m_settings.m_frame = placement;
        m_settings.m_frame.stored = true;
        StartFrame();
    }

    void StartFresh() {
        m_settings.m_frame = {};
        StartFrame();
    }

    // Each test fills the settings before the frame is built, because the frame reads its
    // placement when it is first shown. The frame is the last member, so it is destroyed before
    // the document it references.
    void StartFrame() {
        m_frame = std::make_unique<CMainFrame>(m_settings, m_profile, m_doc);
        m_frame->ShowInitially();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    QSplitter& Left() { return *m_frame->findChild<QSplitter*>("leftSplitter"); }
    // The pane is at index 0 and the comment window at index 1. value() returns 0 if a split is
    // missing.
    int CommentHeight() { return Left().sizes().value(1); }
    int PaneHeight() { return Left().sizes().value(0); }

    // The height is polled because the window manager may apply a resize late. Events are then
    // processed so the splitters lay themselves out again.
    void ResizeTo(int width, int height) {
        m_frame->resize(width, height);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_frame->height() == height; }, 2000));
        QApplication::processEvents();
    }

    CSettings m_settings;
    MemoryProfile m_profile;
    ScriptedPrompts m_prompts;
    CSavorbridgeDoc m_doc{m_settings, m_prompts, nullptr};
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(CMainFramePlacementTest, AbsurdEdgesGiveTheDefaultSize) {
    // Far edges of 5000 and 4000 are rejected and the default size of 630 by 470 is used at the
    // saved corner. The stored edges become 100+630=730 and 50+470=520.
    Start({100, 50, 5000, 4000, 0});
    EXPECT_EQ(m_frame->geometry().width(), 630);
    EXPECT_EQ(m_frame->geometry().height(), 470);
    EXPECT_EQ(m_settings.m_frame.xMax, 730);
    EXPECT_EQ(m_settings.m_frame.yMax, 520);
}

TEST_F(CMainFramePlacementTest, FirstStartTakesMostOfTheScreenCentredAndWideEnoughForTheToolbars) {
    StartFresh();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect window = m_frame->geometry();
    int toolbarRow = 0;
    for (const QToolBar* toolbar : m_frame->findChildren<QToolBar*>()) {
        toolbarRow += toolbar->sizeHint().width();
    }
    EXPECT_FALSE(m_frame->isMaximized());
    // The window must cover at least three quarters of the available screen each way, with one
    // pixel allowed for rounding in height. It must also be as wide as the toolbars' summed width,
    // up to the screen's width.
    EXPECT_GE(window.width(), screen.width() * 3 / 4);
    EXPECT_GE(window.width(), std::min(screen.width(), toolbarRow)) << "the toolbars' row decides when it is wider";
    EXPECT_LE(window.width(), screen.width());
    EXPECT_GE(window.height(), screen.height() * 3 / 4 - 1);
    EXPECT_LE(window.height(), screen.height());
    // The window manager's frame may shift the window by its border.
    constexpr int kBorder = 4;
    EXPECT_LE(std::abs(window.center().x() - screen.center().x()), kBorder);
    EXPECT_LE(std::abs(window.center().y() - screen.center().y()), kBorder);
    // The toolbars fit within the window only when their row is narrower than the screen minus
    // both borders. Only then must no extension button be visible.
    if (toolbarRow < screen.width() - 2 * kBorder) {
        for (const QWidget* more : m_frame->findChildren<QWidget*>("qt_toolbar_ext_button")) {
            EXPECT_FALSE(more->isVisible()) << "a toolbar hides buttons behind its extension button";
        }
    }
}

TEST_F(CMainFramePlacementTest, PlacementOnAnUnpluggedMonitorIsBroughtBack) {
    // This placement lies beyond the available screen. It is moved back onto the screen, keeping
    // its 300 by 300 size.
    Start({2600, 2200, 2900, 2500, 0});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(m_frame->geometry()));
    EXPECT_EQ(m_frame->geometry().size(), QSize(300, 300)) << "the saved size is kept where it fits";
}

TEST_F(CMainFramePlacementTest, StoredFrameHeightSizesTheNavigationPane) {
    // The stored frame height sets the navigation pane's height and is copied into the settings.
    m_profile.WriteInt("SettingsV4", "Frame height", 260);
    Start({10, 10, 1010, 810, 0});
    EXPECT_EQ(PaneHeight(), 260);
    EXPECT_EQ(m_settings.m_leftPaneHeight, 260);
}

TEST_F(CMainFramePlacementTest, ResizingKeepsTheCommentWindowsHeight) {
    m_profile.WriteInt("SettingsV4", "Frame height", 300);
    Start({10, 10, 1010, 810, 0});
    // The pane absorbs every change in window height, while the comment window keeps its height.
    const int comment = CommentHeight();
    ASSERT_GT(comment, 0);
    ResizeTo(1000, 950);
    EXPECT_EQ(CommentHeight(), comment);
    EXPECT_GT(PaneHeight(), 300);
    ResizeTo(1000, 700);
    EXPECT_EQ(CommentHeight(), comment);
    ResizeTo(1000, 320);
    // Even at a height of 320, the navigation pane keeps at least 175 pixels.
    EXPECT_GE(m_frame->NavigationPane().height(), 175);
}

} // namespace
