// Building the main window's panes and views, routing and updating commands, and keeping its placement.
#include "gui/frame/CMainFrame.h"

#include "core/app/PalmInstallTool.h"
#include "core/app/PalmInstaller.h"
#include "core/app/UpgradeCheck.h"
#include "core/commands/CommandIds.h"
#include "core/commands/CommandTable.h"
#include "core/layout/FrameGeometry.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/Profile.h"
#include "core/platform/StringTable.h"
#include "core/render/CHtmlWriter.h"
#include "core/settings/CSettings.h"
#include "core/shopping/ShoppingListPage.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/comments/CInfoView.h"
#include "gui/controls/CProgressBar.h"
#include "gui/controls/CSheetTab.h"
#include "gui/display/CSBHtmlViewM.h"
#include "gui/display/CSavorbridgeView.h"
#include "gui/frame/CCapsLockIndicator.h"
#include "gui/frame/CHackSplitter.h"
#include "gui/frame/CLeftSplitter.h"
#include "gui/frame/CommandActions.h"
#include "gui/frame/ReadProgressDisplay.h"
#include "gui/frame/UndoPaneChoice.h"
#include "gui/help/FrameHelp.h"
#include "gui/lists/CInventoryView.h"
#include "gui/lists/COptionsInventory.h"
#include "gui/navigation/CLeftView.h"
#include "gui/web/CSBHtmlViewW.h"
#include "gui/web/CWebPane.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

// Often enough that toolbar buttons follow the selection without a visible lag.
constexpr int kStateIntervalMs = 250;
constexpr int kStatusNoteMs = 5000;
constexpr int kDefaultRightWidth = 600;

constexpr const char* kSavedNote = "Saved to %s";
constexpr const char* kCommandNotAvailable = "That command is not available in this version of Savorbridge.";

QString FillPath(const char* text, const std::filesystem::path& path) {
    return QString(text).replace("%s", QString::fromStdString(path.string()));
}

} // namespace

CMainFrame::CMainFrame(CSettings& settings, Profile& profile, CSavorbridgeDoc& doc)
    : m_settings(settings), m_profile(profile), m_doc(doc), m_router([this] { return CommandTargets(); }) {
    setObjectName("mainFrame");
    setWindowTitle("Savorbridge");
    setWindowIcon(QIcon(":/icons/savorbridge.svg"));
    PlaceInitially();
    CreatePanes();
    CreateStatusBar();
    m_help = new FrameHelp({*this, *m_splitter, *m_tabs, *m_left, [this] { return m_tab; }}, m_doc, m_profile);
    CreateCommands();
    m_left->SetCommandStateSource([this](int id) { return State(id); });
    m_doc.SetUndoSideSource([this] { return UndoPaneChoice::Choose(*m_left, RightView()); });
    m_readProgress = std::make_unique<ReadProgressDisplay>(*statusBar());
    m_doc.Books().SetReadProgress(
        [this](std::uint64_t done, std::uint64_t total) { m_readProgress->Report(done, total); });
    m_doc.Books().SetExportProgress([this](const std::string& caption, std::size_t done, std::size_t total) {
        m_readProgress->Report(QString::fromStdString(caption), done, total);
        return true;
    });
    connect(&m_doc, &CSavorbridgeDoc::booksChanged, this, &CMainFrame::UpdateCommandStates);
    connect(&m_doc, &CSavorbridgeDoc::displayRequested, this, &CMainFrame::UpdateCommandStates);
    connect(&m_doc, &CSavorbridgeDoc::bookSaved, this, &CMainFrame::AnnounceSaved);
    connect(&m_doc, &CSavorbridgeDoc::settingsChanged, this, &CMainFrame::FollowViewKind);
    m_stateTimer = new QTimer(this);
    m_stateTimer->setInterval(kStateIntervalMs);
    connect(m_stateTimer, &QTimer::timeout, this, &CMainFrame::UpdateCommandStates);
    m_stateTimer->start();
    UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
    m_doc.SetUndoSideSource({});
    m_doc.Books().SetReadProgress({});
    RememberPlacement();
    m_settings.Save(m_profile);
    // The panes go while this is still the whole window: a web page torn
    // down may still report (a tip, a load), and it must reach a window
    // whose parts are all there.
    DisconnectFromFrame(m_splitter);
    delete m_splitter;
}

// A view that is on its way out reports nothing more to the window.
void CMainFrame::DisconnectFromFrame(QWidget* part) {
    disconnect(part, nullptr, this, nullptr);
    for (QObject* child : part->findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
    }
}

void CMainFrame::PlaceInitially() {
    auto& frame = m_settings.m_frame;
    const auto placement = FrameGeometry::Clamp({frame.x, frame.y, frame.xMax, frame.yMax});
    frame.x = placement.left;
    frame.y = placement.top;
    frame.xMax = placement.right;
    frame.yMax = placement.bottom;
}

// A stored "Frame height" wins and becomes the record's value; without one the
// height follows from the screen or the stored ratio.
int CMainFrame::InitialPaneHeight() {
    const std::string section(CSettings::kSection);
    FrameGeometry::PaneHeightInputs inputs;
    inputs.storedHeight = m_profile.GetInt(section, "Frame height", FrameGeometry::kUnset);
    if (inputs.storedHeight != FrameGeometry::kUnset) {
        m_settings.m_leftPaneHeight = inputs.storedHeight;
    }
    inputs.ratio = m_profile.GetInt(section, "Comment view height ratio", FrameGeometry::kUnset);
    const QScreen* screen = QGuiApplication::primaryScreen();
    inputs.maximizedScreenHeight = screen != nullptr ? screen->availableGeometry().height() : 0;
    const auto& frame = m_settings.m_frame;
    inputs.placement = {frame.x, frame.y, frame.xMax, frame.yMax};
    inputs.recordHeight = m_settings.m_leftPaneHeight;
    return FrameGeometry::InitialPaneHeight(inputs);
}

void CMainFrame::CreatePanes() {
    m_splitter = new CHackSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName("mainSplitter");
    m_splitter->setChildrenCollapsible(false);
    m_leftSplitter = new CLeftSplitter(m_splitter);
    m_leftSplitter->setMinimumWidth(FrameGeometry::kMinimumPaneWidth);
    m_left = new CLeftView(m_doc, m_leftSplitter);
    m_left->setMinimumHeight(FrameGeometry::kMinimumPaneHeight);
    CreateCommentView();
    m_leftSplitter->addWidget(m_left);
    m_leftSplitter->addWidget(m_info);
    // The comment row takes up a resize first; the splitter then gives its height back.
    m_leftSplitter->setStretchFactor(0, 0);
    m_leftSplitter->setStretchFactor(1, 1);
    m_leftSplitter->SetTopHeight(InitialPaneHeight());

    m_splitter->addWidget(m_leftSplitter);
    m_settings.m_viewIsHtml =
        m_profile.GetInt(std::string(CSettings::kSection), "View is HTML", m_settings.m_viewIsHtml);
    m_splitter->addWidget(CreateDisplayView());
    m_viewTarget.SetView(m_display != nullptr ? static_cast<CSBHtmlView*>(m_display) : m_web);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({std::max(FrameGeometry::kMinimumPaneWidth, m_settings.m_leftPaneWidth), kDefaultRightWidth});
    setCentralWidget(m_splitter);
    setAcceptDrops(true);
    m_left->installEventFilter(this);
    connect(m_left, &CLeftView::commandRequested, this, &CMainFrame::OnPartCommand);
}

void CMainFrame::CreateCommentView() {
    m_info = new CInfoView(m_doc, m_leftSplitter);
    SetCommentTarget(m_info);
    connect(m_info, &CInfoView::helpRequested, this, &CMainFrame::ShowHelpTopic);
    connect(m_info, &CInfoView::statusText, this, &CMainFrame::ShowStatusTip);
    connect(m_info, &CInfoView::heightWanted, this, &CMainFrame::MakeRoomForCalculator);
}

void CMainFrame::MakeRoomForCalculator(int height) {
    const auto top = FrameGeometry::MakeRoomForCalculator({m_left->height(), m_info->height()}, height);
    if (top) {
        m_leftSplitter->SetTopHeight(*top);
    }
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("statusBar");
    bar->showMessage(CProgressBar::kIdleText);
    m_tabs = CSheetTab::Create(bar, {"Display", "Inventory", "Web"}, kTabStripId);
    // Lines the status bar's end up with a help pane once there is one.
    auto* spacer = new QWidget(bar);
    spacer->setObjectName("statusSpacer");
    spacer->setFixedWidth(0);
    bar->addPermanentWidget(spacer);
    bar->addPermanentWidget(new CCapsLockIndicator(bar));
    connect(m_tabs, &QTabBar::currentChanged, this, &CMainFrame::SelectTab);
    m_splitter->SetTabStrip(m_tabs);
}

void CMainFrame::CreateCommands() {
    m_actions = new CommandActions(*this, [this](int id) { Route(id); });
    m_actions->BuildMenuBar(*menuBar());
    AddRecentBooksMenu();
    m_toolbars = m_actions->BuildToolbars();
    m_actions->BindKeys(*m_left);
    connect(m_actions, &CommandActions::menuAboutToShow, this, &CMainFrame::UpdateCommandStates);
}

// The recent books sit above Exit in the File menu, refilled each time the
// menu opens so that they follow every open and save.
void CMainFrame::AddRecentBooksMenu() {
    auto* exit = findChild<QAction*>("actionExit");
    QMenu* file = exit != nullptr && !exit->associatedObjects().isEmpty()
                      ? qobject_cast<QMenu*>(exit->associatedObjects().front())
                      : nullptr;
    if (file == nullptr) {
        return;
    }
    m_recentMenu = new QMenu("Recent &Books", file);
    m_recentMenu->setObjectName("recentBooks");
    file->insertMenu(exit, m_recentMenu);
    file->insertSeparator(exit);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &CMainFrame::FillRecentBooksMenu);
}

void CMainFrame::FillRecentBooksMenu() {
    m_recentMenu->clear();
    const auto& paths = m_doc.Recent().Paths();
    if (paths.empty()) {
        m_recentMenu->addAction("No recent books")->setEnabled(false);
        return;
    }
    int number = 1;
    for (const std::filesystem::path& path : paths) {
        const QString text = QString("&%1 %2").arg(number++).arg(QString::fromStdString(path.string()));
        connect(m_recentMenu->addAction(text), &QAction::triggered, this, [this, path] { m_doc.OpenRecent(path); });
    }
}

// The display view is the browser view, or the rich-text view when "View is HTML" is off.
QWidget* CMainFrame::CreateDisplayView() {
    if (m_settings.m_viewIsHtml == 0) {
        m_richView = new CSavorbridgeView(m_doc);
        return m_richView;
    }
    auto* view = new CSBHtmlViewM(m_doc);
    view->SetProgramFolder(m_doc.ProgramFolder());
    connect(view, &CSBHtmlView::statusTip, this, &CMainFrame::ShowStatusTip);
    connect(view, &CSBHtmlViewM::commandRequested, this, &CMainFrame::OnPartCommand);
    m_display = view;
    return view;
}

// Leaving a link gives an empty tip; the pane then shows its idle text again.
void CMainFrame::ShowStatusTip(const QString& tip) {
    statusBar()->showMessage(tip.isEmpty() ? QString(CProgressBar::kIdleText) : tip);
}

// The home page follows the web host of the options as it is now.
QWidget* CMainFrame::CreateWebView() {
    m_webNavigation.SetHome(WebNavigation::HomeAddress(UpgradeCheck::WebHost(m_profile)));
    auto* pane = new CWebPane(m_doc, m_webNavigation);
    m_web = &pane->View();
    connect(m_web, &CSBHtmlView::statusTip, this, &CMainFrame::ShowStatusTip);
    connect(m_web, &CSBHtmlView::commandRequested, this, &CMainFrame::OnPartCommand);
    connect(pane, &CWebPane::note, this,
            [this](const QString& text) { statusBar()->showMessage(text, kStatusNoteMs); });
    connect(pane, &CWebPane::recipeImported, this,
            [this] { QTimer::singleShot(0, this, [this] { SelectTab(DisplayTab); }); });
    return pane;
}

QWidget* CMainFrame::CreateInventoryView() {
    auto* inventory = new CInventoryView(m_doc);
    connect(inventory, &CInventoryView::commandRequested, this, &CMainFrame::OnPartCommand);
    connect(inventory, &CInventoryView::inventoryOptionsRequested, this,
            [this] { m_doc.OnOptions(QString(COptionsInventory::kCaption)); });
    return inventory;
}

QWidget* CMainFrame::CreateRightView(int tab) {
    if (tab == DisplayTab) {
        return CreateDisplayView();
    }
    if (tab == WebTab) {
        return CreateWebView();
    }
    return CreateInventoryView();
}

QWidget* CMainFrame::RightView() const {
    return m_help->RightView();
}

QAction* CMainFrame::Action(int id) const {
    return m_actions->Action(id);
}

void CMainFrame::SelectTab(int tab) {
    if (tab == m_tab || tab < DisplayTab || tab > WebTab) {
        return;
    }
    QWidget* old = RightView();
    // The old view may be the one whose link asked for the switch, so it goes once its event is over.
    disconnect(&m_doc, nullptr, old, nullptr);
    DisconnectFromFrame(old);
    m_display = nullptr;
    m_richView = nullptr;
    m_web = nullptr;
    QWidget* next = CreateRightView(tab);
    // The new view takes the old one's place at its size; the splitter would otherwise share out the width anew.
    m_help->ReplaceRightView(next);
    old->hide();
    // The splitter lets go of the old view; it stays the window's child until
    // it goes, so that its page, which may still report a load, never
    // outlives the window whose parts it reports to.
    old->setParent(this);
    old->deleteLater();
    m_viewTarget.SetView(m_display != nullptr ? static_cast<CSBHtmlView*>(m_display) : m_web);
    m_tab = tab;
    {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(tab);
    }
    m_splitter->update();
    if (m_display != nullptr) {
        m_display->OnInitialUpdate();
    }
    if (m_display != nullptr || m_richView != nullptr) {
        m_doc.Redisplay();
    }
    if (m_web != nullptr) {
        m_web->OnInitialUpdate();
    }
    m_help->OnTabSelected(tab);
    UpdateCommandStates();
}

// The Options dialog may have switched between the browser view and the
// rich-text view; the display tab shows the chosen one at once.
void CMainFrame::FollowViewKind() {
    const bool richShown = m_richView != nullptr;
    if (m_tab != DisplayTab || richShown == (m_settings.m_viewIsHtml == 0)) {
        return;
    }
    m_tab = -1;
    SelectTab(DisplayTab);
}

std::vector<CommandTarget*> CMainFrame::CommandTargets() {
    CommandTarget* right = m_richView != nullptr ? static_cast<CommandTarget*>(m_richView) : &m_viewTarget;
    return {this, &m_doc, m_left, m_commentTarget, right, m_help};
}

bool CMainFrame::Route(int id) {
    PreselectTab(id);
    const bool handled = m_router.Route(id);
    UpdateCommandStates();
    return handled;
}

// Showing an item, a menu or the shopping list needs the display; a new
// inventory item needs the inventory.
void CMainFrame::PreselectTab(int id) {
    using namespace CommandId;
    if (id == kViewItem || id == kViewMenu || id == kViewShoppingList) {
        SelectTab(DisplayTab);
    } else if (id == kNewInventoryItem) {
        SelectTab(InventoryTab);
    }
}

// A command from a link or a pane's context menu arrives whatever its state,
// so one that nothing can carry out is only noted in the status bar.
void CMainFrame::OnPartCommand(int id) {
    if (!State(id).enabled) {
        statusBar()->showMessage(kCommandNotAvailable, kStatusNoteMs);
        return;
    }
    Route(id);
}

// The states and the title are refreshed on a timer as well as on the
// document's signals: a book becomes modified in many places (sheets, the
// tree, the page), and the title must never hide unsaved work.
void CMainFrame::UpdateCommandStates() {
    m_actions->Update([this](int id) { return m_router.State(id); });
    UpdateTitle();
}

// The title names the book on show and marks it the desktop way while it has
// unsaved changes.
void CMainFrame::UpdateTitle() {
    const auto* shown = dynamic_cast<const CRecipeObj*>(m_doc.CurrentItem());
    const CRecipeBook* book = shown != nullptr ? shown->OwningBook() : nullptr;
    if (book == nullptr) {
        setWindowTitle("Savorbridge");
        setWindowModified(false);
        return;
    }
    setWindowTitle(QString::fromStdString(book->Title()) + QString::fromUtf8("[*] \u2014 Savorbridge"));
    setWindowModified(book->Modified());
}

void CMainFrame::ShowShoppingList() {
    if (m_display != nullptr) {
        m_display->Write(*ShoppingListPage::Build(m_doc.Lists().Current(), m_settings));
    }
}

void CMainFrame::AnnounceSaved(CRecipeBook* book) {
    statusBar()->showMessage(FillPath(kSavedNote, book->Path()), kStatusNoteMs);
    UpdateTitle();
}

bool CMainFrame::OnCommand(int id) {
    using namespace CommandId;
    switch (id) {
    case kToolbarMain:
    case kToolbarTools:
    case kToolbarHelp:
        ToolbarOf(id)->setVisible(ToolbarOf(id)->isHidden());
        return true;
    case kStatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        return true;
    case kTabDisplay:
        SelectTab(DisplayTab);
        return true;
    case kTabInventory:
        SelectTab(InventoryTab);
        return true;
    case kTabWeb:
        SelectTab(WebTab);
        return true;
    case kInstallPalm:
        InstallToPalm();
        return true;
    case kInstallPocketPc:
        emit installPocketPcRequested();
        return true;
    case kAbout:
        emit aboutRequested();
        return true;
    case kExit:
        close();
        return true;
    case kViewShoppingList:
        ShowShoppingList();
        return true;
    case kNewInventoryItem:
        if (auto* inventory = qobject_cast<CInventoryView*>(RightView())) {
            inventory->NewItem();
        }
        return true;
    case kNextPane:
        FocusNextPane(1);
        return true;
    case kPreviousPane:
        FocusNextPane(-1);
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnUpdateCommand(int id, CommandState& state) {
    using namespace CommandId;
    switch (id) {
    case kToolbarMain:
    case kToolbarTools:
    case kToolbarHelp:
        state.checked = !ToolbarOf(id)->isHidden();
        break;
    case kStatusBar:
        state.checked = !statusBar()->isHidden();
        break;
    case kTabDisplay:
        state.checked = m_tab == DisplayTab;
        break;
    case kTabInventory:
        state.checked = m_tab == InventoryTab;
        break;
    case kTabWeb:
        state.checked = m_tab == WebTab;
        break;
    case kInstallPalm:
    case kInstallPocketPc:
    case kAbout:
    case kExit:
    case kViewShoppingList:
    case kNewInventoryItem:
    case kNextPane:
    case kPreviousPane:
        break;
    default:
        return false;
    }
    state.enabled = true;
    return true;
}

QToolBar* CMainFrame::ToolbarOf(int toggleId) const {
    const auto& layouts = CommandTable::Toolbars();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        if (layouts[i].toggleId == toggleId) {
            return m_toolbars[i];
        }
    }
    return nullptr;
}

void CMainFrame::InstallToPalm() {
    const auto prc = PalmInstaller::FindPrc(m_doc.ProgramFolder());
    if (!prc) {
        m_doc.Prompts().Message(StringTable::Get(PalmInstaller::kPrcMissingMessage), PromptIcon::Warning);
        return;
    }
    PalmInstallTool(m_profile, m_doc.Prompts(), m_doc.Starter()).RunInstallTool({*prc});
}

// F6 and Shift+F6 walk the focus through the panes that can take it.
void CMainFrame::FocusNextPane(int step) {
    const std::vector<QWidget*> panes = {m_left, m_info, RightView()};
    const int count = static_cast<int>(panes.size());
    int current = 0;
    for (int i = 0; i < count; ++i) {
        if (panes[static_cast<std::size_t>(i)]->isAncestorOf(QApplication::focusWidget())) {
            current = i;
        }
    }
    for (int i = 1; i <= count; ++i) {
        QWidget* pane = panes[static_cast<std::size_t>((current + step * i + count * count) % count)];
        QWidget* target = pane->focusPolicy() != Qt::NoFocus ? pane : pane->nextInFocusChain();
        if (pane->isAncestorOf(target) || target == pane) {
            target->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

bool CMainFrame::ShowHelpTopic(int contextId) {
    m_help->ShowHelpTopic(contextId);
    return true;
}

void CMainFrame::ShowWebView() {
    SelectTab(WebTab);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!m_doc.CanCloseFrame()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// The column's size is kept in the record as the navigation pane is resized,
// once the record holds the stored preferences.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_left && event->type() == QEvent::Resize && m_settings.m_frameSettingsLoaded) {
        m_settings.m_leftPaneWidth = m_left->width();
        m_settings.m_leftPaneHeight = m_left->height();
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::ShowInitially() {
    m_splitter->setSizes({std::max(FrameGeometry::kMinimumPaneWidth, m_settings.m_leftPaneWidth), kDefaultRightWidth});
    if (m_display != nullptr) {
        m_display->OnInitialUpdate();
    }
    m_info->OnInitialUpdate();
    FitToScreens();
    const auto& frame = m_settings.m_frame;
    setGeometry(frame.x, frame.y, frame.xMax - frame.x, frame.yMax - frame.y);
    if (frame.maximized != 0) {
        showMaximized();
    } else {
        showNormal();
    }
}

namespace {

FrameGeometry::Rect AsRect(const QRect& r) {
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// The screens' free areas, the primary screen first: a window brought back
// from an unplugged monitor lands where the desktop's panels and menus are.
std::vector<FrameGeometry::Rect> ScreenAreas() {
    std::vector<FrameGeometry::Rect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) {
        areas.push_back(AsRect(primary->availableGeometry()));
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            areas.push_back(AsRect(screen->availableGeometry()));
        }
    }
    return areas;
}

} // namespace

// With nothing saved the window opens at a share of the screen, wide enough
// for every toolbar button; a saved placement is kept unless no screen shows
// it any more.
void CMainFrame::FitToScreens() {
    auto& frame = m_settings.m_frame;
    FrameGeometry::Rect placement{frame.x, frame.y, frame.xMax, frame.yMax};
    const auto screens = ScreenAreas();
    if (frame.stored) {
        placement = FrameGeometry::BringOnScreen(placement, screens);
    } else if (!screens.empty()) {
        placement = FrameGeometry::FirstStart(screens.front(), ToolbarRowWidth());
        frame.maximized = 0;
    }
    frame.x = placement.left;
    frame.y = placement.top;
    frame.xMax = placement.right;
    frame.yMax = placement.bottom;
}

// The width the shown toolbars take side by side in their dock row, with the
// row's margins.
int CMainFrame::ToolbarRowWidth() const {
    constexpr int kRowMargins = 16;
    int width = kRowMargins;
    for (const QToolBar* toolbar : m_toolbars) {
        if (toolbar != nullptr && !toolbar->isHidden()) {
            width += toolbar->sizeHint().width();
        }
    }
    return width;
}

void CMainFrame::RememberPlacement() {
    auto& frame = m_settings.m_frame;
    frame.maximized = isMaximized() ? 1 : 0;
    const QRect normal = normalGeometry();
    if (normal.isValid()) {
        frame.x = normal.left();
        frame.y = normal.top();
        frame.xMax = normal.right() + 1;
        frame.yMax = normal.bottom() + 1;
    }
}

namespace {

std::vector<std::filesystem::path> LocalFiles(const QMimeData* data) {
    std::vector<std::filesystem::path> files;
    if (data == nullptr) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            files.emplace_back(url.toLocalFile().toStdString());
        }
    }
    return files;
}

} // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    std::vector<std::filesystem::path> imports;
    for (const auto& path : LocalFiles(event->mimeData())) {
        if (WorkspaceFiles::IsBookFile(path)) {
            m_doc.OpenBookFile(path);
        } else {
            imports.push_back(path);
        }
    }
    event->acceptProposedAction();
    if (!imports.empty()) {
        m_doc.ImportTextFiles(imports);
    }
}
