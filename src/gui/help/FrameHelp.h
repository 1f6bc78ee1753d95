// The main window's help: the help pane beside the view on the right, the help window and the help commands.
#pragma once

#include "core/commands/CommandTarget.h"

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>

class CHackSplitter;
class CLeftView;
class CSBHtmlViewH;
class CSavorbridgeDoc;
class HelpWindow;
class Profile;
class QMainWindow;
class QSplitter;
class QTabBar;

// The main window's help. With "Embed Help" on, topics show in a help pane at
// the window's right edge: the view on the right and the pane share an inner
// splitter while the pane is open. With it off they show in the separate help
// window. It answers the help commands (Help Topics, the four kitchen topics,
// Help File, F1 and Shift+F1, the pane's back, forward and contents) and
// gives every dialog's "Help >>" its pane.
class FrameHelp : public QObject, public CommandTarget {
    Q_OBJECT
public:
    static constexpr int kDefaultPaneWidth = 250;

    struct Parts {
        QMainWindow& frame;
        QSplitter& mainSplitter;
        QTabBar& tabs;
        CLeftView& navigation;
        // The tab on show: 0 display, 1 inventory, 2 web.
        std::function<int()> currentTab;
    };

    FrameHelp(Parts parts, CSavorbridgeDoc& doc, Profile& profile);
    ~FrameHelp() override;

    // Shows the topic of the help id where help shows: the pane (opened
    // first) or the help window.
    void ShowHelpTopic(int helpId);
    void ShowPane(bool on);
    bool PaneShown() const { return m_pane != nullptr; }
    CSBHtmlViewH* Pane() const { return m_pane; }
    // The separate help window; none until help first showed there.
    HelpWindow* Window() const;

    // The view on the right, inside the inner splitter while the pane shows.
    QWidget* RightView() const;
    // Puts next in the right view's place at its size; returns the old view.
    QWidget* ReplaceRightView(QWidget* next);
    // A tab was chosen: its first topic, or its topic while the pane is open.
    void OnTabSelected(int tab);

    // The topic of the part of the window the widget belongs to.
    int TopicOf(const QWidget* widget) const;

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

private:
    bool Embedded() const;
    std::filesystem::path HelpFile() const;
    void ShowPaneNow();
    void HidePaneNow();
    void ToggleTopics();
    void ShowHelpFile();
    HelpWindow& EnsureWindow();
    void FitStatusSpacer();

    Parts m_parts;
    CSavorbridgeDoc& m_doc;
    Profile& m_profile;
    CHackSplitter* m_inner = nullptr;
    CSBHtmlViewH* m_pane = nullptr;
    QPointer<HelpWindow> m_window;
    int m_paneWidth = kDefaultPaneWidth;
};
