// The main window: panes, toolbars, status bar tabs, and the routing of every command.
#pragma once

#include "core/commands/CommandRouter.h"
#include "core/commands/CommandTarget.h"
#include "core/display/WebNavigation.h"
#include "gui/display/HtmlViewTarget.h"

#include <QMainWindow>

#include <array>
#include <memory>

class CHackSplitter;
class CInfoView;
class CLeftSplitter;
class CLeftView;
class CRecipeBook;
class CSBHtmlViewM;
class CSBHtmlViewW;
class CSavorbridgeView;
class CSavorbridgeDoc;
class CSettings;
class CSheetTab;
class CommandActions;
class FrameHelp;
class Profile;
class QAction;
class QCloseEvent;
class QMenu;
class QSplitter;
class QTimer;
class QToolBar;
class ReadProgressDisplay;

// The main window: the navigation pane above the comment window on the left,
// the view of the selected tab on the right, three toolbars and a status bar
// with the tabs. It routes every command to the part that handles it, keeps
// its placement in the preferences record and writes the whole record to the
// profile when it is destroyed.
class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    enum Tab { DisplayTab = 0, InventoryTab = 1, WebTab = 2 };
    static constexpr int kTabStripId = 5000;

    CMainFrame(CSettings& settings, Profile& profile, CSavorbridgeDoc& doc);
    ~CMainFrame() override;

    // Shows the window restored at its last placement, or maximized.
    void ShowInitially();

    // Opens a help topic by its context id, in the help pane or the help window.
    bool ShowHelpTopic(int contextId);
    FrameHelp& Help() const { return *m_help; }

    // Switches to the maker's web pages.
    void ShowWebView();

    // Shows view t on the right; nothing when it is already there.
    void SelectTab(int tab);
    int CurrentTab() const { return m_tab; }

    // Offers the command to every part in routing order; false when none took it.
    bool Route(int id);
    CommandState State(int id) const { return m_router.State(id); }
    // Who is offered a command, in order: this window, the document, the
    // navigation pane, the comment window, the view on the right, the help.
    std::vector<CommandTarget*> CommandTargets();
    // The comment window, once there is one, takes its place in the routing.
    void SetCommentTarget(CommandTarget* target) { m_commentTarget = target; }
    void UpdateCommandStates();
    void UpdateTitle();

    CLeftView& NavigationPane() const { return *m_left; }
    CInfoView& CommentView() const { return *m_info; }
    // The display view; nullptr while another tab shows.
    CSBHtmlViewM* DisplayView() const { return m_display; }
    // The rich-text display view, shown instead when "View is HTML" is off; nullptr otherwise.
    CSavorbridgeView* RichView() const { return m_richView; }
    // The web view; nullptr while another tab shows.
    CSBHtmlViewW* WebView() const { return m_web; }
    QWidget* RightView() const;
    QAction* Action(int id) const;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

signals:
    void aboutRequested();
    void installPocketPcRequested();

protected:
    // The workspace decides: unsaved books are offered for saving first.
    void closeEvent(QCloseEvent* event) override;
    // Files dropped on the window: books are opened, text files imported.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AnnounceSaved(CRecipeBook* book);
    // The shopping list's page in the display view.
    void ShowShoppingList();
    void AddRecentBooksMenu();
    void FillRecentBooksMenu();
    void CreatePanes();
    void CreateCommentView();
    // Shortens the navigation pane, when it can, so the comment window gets the calculator's height.
    void MakeRoomForCalculator(int height);
    void CreateStatusBar();
    void CreateCommands();
    QWidget* CreateRightView(int tab);
    QWidget* CreateDisplayView();
    QWidget* CreateWebView();
    void ShowStatusTip(const QString& tip);
    // The inventory is not built yet; a note stands in for it.
    QWidget* CreateInventoryView();
    void PlaceInitially();
    void FitToScreens();
    int ToolbarRowWidth() const;
    int InitialPaneHeight();
    void PreselectTab(int id);
    void FollowViewKind();
    bool OnFrameCommand(int id);
    QToolBar* ToolbarOf(int toggleId) const;
    void InstallToPalm();
    void FocusNextPane(int step);
    void OnPartCommand(int id);
    void RememberPlacement();
    void DisconnectFromFrame(QWidget* part);

    CSettings& m_settings;
    Profile& m_profile;
    CSavorbridgeDoc& m_doc;
    CommandRouter m_router;
    HtmlViewTarget m_viewTarget;
    CommandTarget* m_commentTarget = nullptr;
    FrameHelp* m_help = nullptr;
    CommandActions* m_actions = nullptr;
    std::array<QToolBar*, 3> m_toolbars{};
    CHackSplitter* m_splitter = nullptr;
    CLeftSplitter* m_leftSplitter = nullptr;
    CLeftView* m_left = nullptr;
    CInfoView* m_info = nullptr;
    CSBHtmlViewM* m_display = nullptr;
    CSavorbridgeView* m_richView = nullptr;
    CSBHtmlViewW* m_web = nullptr;
    // Where the web tab has been, for the whole run.
    WebNavigation m_webNavigation;
    CSheetTab* m_tabs = nullptr;
    QTimer* m_stateTimer = nullptr;
    QMenu* m_recentMenu = nullptr;
    std::unique_ptr<ReadProgressDisplay> m_readProgress;
    int m_tab = DisplayTab;
};
