// Opening and closing the help pane in the main window, routing the help commands and the help window.
#include "gui/help/FrameHelp.h"

#include "core/commands/CommandIds.h"
#include "core/help/HelpTopics.h"
#include "core/help/TabHelp.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/frame/CHackSplitter.h"
#include "gui/help/CSBHtmlViewH.h"
#include "gui/help/HelpWindow.h"
#include "gui/navigation/CCmdPP.h"
#include "gui/navigation/CLeftView.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

namespace {

// Returns 0 for any id that is not one of the four kitchen commands; OnCommand and OnUpdateCommand
// test that 0 as false.
int KitchenTopic(int id) {
    using namespace CommandId;
    switch (id) {
    case kHelpAbbreviations:
        return HelpTopics::kAbbreviations;
    case kHelpUnitsPerPound:
        return HelpTopics::kUnitsPerPound;
    case kHelpSeasonings:
        return HelpTopics::kSeasonings;
    case kHelpSubstitutions:
        return HelpTopics::kSubstitutions;
    default:
        return 0;
    }
}

// Any tab but inventory and web, including an unknown number, gets the display tab's topic.
int TabTopic(int tab) {
    switch (tab) {
    case TabHelp::kInventory:
        return HelpTopics::kInventoryTab;
    case TabHelp::kWeb:
        return HelpTopics::kWebTab;
    default:
        return HelpTopics::kDisplayTab;
    }
}

} // namespace

FrameHelp::FrameHelp(Parts parts, CSavorbridgeDoc& doc, Profile& profile)
    : QObject(&parts.frame), m_parts(std::move(parts)), m_doc(doc), m_profile(profile) {
    // Each dialog's pane is a new CSBHtmlViewH on the same help file; the maker captures this, so
    // the destructor clears it.
    DialogHelpPane::SetMaker([this](QWidget* parent) {
        auto* view = new CSBHtmlViewH(m_doc, HelpFile(), parent);
        view->OnInitialUpdate();
        return view;
    });
}

FrameHelp::~FrameHelp() {
    DialogHelpPane::SetMaker({});
}

bool FrameHelp::Embedded() const {
    return m_doc.Settings().m_embedHelp != 0;
}

std::filesystem::path FrameHelp::HelpFile() const {
    return CSBHtmlViewH::HelpFileIn(m_doc.ProgramFolder());
}

void FrameHelp::ShowHelpTopic(int helpId) {
    // The topic is worked out once, before choosing between the window and the pane.
    const int topic = HelpTopics::ForRequest(helpId);
    if (!Embedded()) {
        EnsureWindow().ShowHelpId(topic);
        return;
    }
    // ShowPane(true) builds the pane when it is missing, so m_pane is set by the next line.
    ShowPane(true);
    m_pane->ShowHelpId(topic);
}

void FrameHelp::ShowPane(bool on) {
    // Asking for the state already shown does nothing, so ShowPaneNow never builds a second inner
    // splitter over the first.
    if (on == PaneShown()) {
        return;
    }
    if (on) {
        ShowPaneNow();
    } else {
        HidePaneNow();
    }
}

// The view on the right moves into the inner splitter as it is; the pane
// takes its width from the view's share.
void FrameHelp::ShowPaneNow() {
    QSplitter& main = m_parts.mainSplitter;
    // The main splitter's sizes are saved before the swap and restored after it, so the left view
    // keeps its width; total is the right share, or 0 when there is no second entry.
    const QList<int> sizes = main.sizes();
    const int total = sizes.value(1);
    m_inner = new CHackSplitter(Qt::Horizontal);
    m_inner->setObjectName("innerSplitter");
    m_inner->setChildrenCollapsible(false);
    m_inner->SetTabStrip(&m_parts.tabs);
    // replaceWidget hands back the right view taken out of the main splitter; it becomes the inner
    // splitter's first widget and is shown again.
    QWidget* right = main.replaceWidget(1, m_inner);
    m_inner->addWidget(right);
    right->show();
    m_pane = new CSBHtmlViewH(m_doc, HelpFile());
    m_pane->setObjectName("helpPane");
    m_inner->addWidget(m_pane);
    // On a resize the view takes all the extra width and the pane keeps its own.
    m_inner->setStretchFactor(0, 1);
    m_inner->setStretchFactor(1, 0);
    main.setSizes(sizes);
    // With a right share of 900 and a pane width of 250 the split is 650 and 250; a share of 200
    // gives 1 and 250, since the view keeps at least 1.
    m_inner->setSizes({std::max(1, total - m_paneWidth), m_paneWidth});
    // The pane's last width is kept in m_paneWidth, so the next opening reuses it and the status
    // spacer follows each change.
    connect(m_pane, &CSBHtmlViewH::widthChanged, this, [this](int width) {
        m_paneWidth = width;
        FitStatusSpacer();
    });
    m_pane->OnInitialUpdate();
    m_pane->ShowContents();
    FitStatusSpacer();
}

void FrameHelp::HidePaneNow() {
    QSplitter& main = m_parts.mainSplitter;
    const QList<int> sizes = main.sizes();
    // The view goes back to index 1 of the main splitter; the pane was added to m_inner, so it
    // goes with it.
    QWidget* right = m_inner->widget(0);
    main.replaceWidget(1, right);
    right->show();
    main.setSizes(sizes);
    // The inner splitter is hidden at once because deleteLater removes it only later; clearing
    // both pointers makes PaneShown false.
    m_inner->hide();
    m_inner->deleteLater();
    m_inner = nullptr;
    m_pane = nullptr;
    FitStatusSpacer();
}

// The status bar ends where the pane begins, so that its tabs stay under the views they show.
void FrameHelp::FitStatusSpacer() {
    QStatusBar* bar = m_parts.frame.statusBar();
    // The spacer is found by object name; without one the status bar is left alone.
    auto* spacer = bar->findChild<QWidget*>("statusSpacer");
    if (spacer == nullptr) {
        return;
    }
    if (!PaneShown()) {
        spacer->setFixedWidth(0);
        return;
    }
    const QWidget* caps = bar->findChild<QWidget*>("capsLockIndicator");
    const int scrollBar = m_parts.frame.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For a pane of 250, a scroll bar extent of 17 and a caps-lock indicator 40 wide, the spacer
    // is 193; a pane narrower than both gives 0.
    spacer->setFixedWidth(std::max(0, m_paneWidth - scrollBar - (caps != nullptr ? caps->width() : 0)));
}

QWidget* FrameHelp::RightView() const {
    // While the pane shows, the right view is index 0 of the inner splitter, otherwise index 1 of
    // the main one.
    return m_inner != nullptr ? m_inner->widget(0) : m_parts.mainSplitter.widget(1);
}

QWidget* FrameHelp::ReplaceRightView(QWidget* next) {
    QSplitter& splitter = m_inner != nullptr ? *m_inner : m_parts.mainSplitter;
    const int index = m_inner != nullptr ? 0 : 1;
    // The sizes are restored after the swap so the new view takes the old one's space.
    const QList<int> sizes = splitter.sizes();
    QWidget* old = splitter.replaceWidget(index, next);
    splitter.setSizes(sizes);
    return old;
}

void FrameHelp::OnTabSelected(int tab) {
    if (!Embedded()) {
        return;
    }
    // Only embedded help reacts to tab changes; TopicOnSelect returning none shows nothing.
    if (const auto topic = TabHelp::TopicOnSelect(tab, PaneShown(), m_profile)) {
        ShowHelpTopic(*topic);
    }
}

int FrameHelp::TopicOf(const QWidget* widget) const {
    // The pane itself or anything inside it asks for the topic on using help.
    if (widget != nullptr && m_pane != nullptr && (widget == m_pane || m_pane->isAncestorOf(widget))) {
        return HelpTopics::kUsingHelp;
    }
    CLeftView& navigation = m_parts.navigation;
    if (widget != nullptr && navigation.isAncestorOf(widget)) {
        // Inside the navigation the active page's template picks the topic; with no active page
        // the navigation's own template id is used.
        const CCmdPP* page = navigation.ActivePage();
        return page != nullptr ? HelpTopics::ForTemplate(page->TemplateId())
                               : HelpTopics::ForTemplate(CLeftView::kTemplateId);
    }
    // Every other widget, null included, gets the topic of the tab on show.
    return TabTopic(m_parts.currentTab());
}

void FrameHelp::ToggleTopics() {
    if (!Embedded()) {
        // Without embedding the command does not toggle: it always shows the window's contents.
        EnsureWindow().ShowContents();
        return;
    }
    ShowPane(!PaneShown());
}

void FrameHelp::ShowHelpFile() {
    EnsureWindow().ShowContents();
}

HelpWindow* FrameHelp::Window() const {
    return m_window.data();
}

HelpWindow& FrameHelp::EnsureWindow() {
    // m_window is a QPointer, so after the window is destroyed it reads null and a new window
    // owned by the frame is made.
    if (m_window == nullptr) {
        m_window = new HelpWindow(m_doc, HelpFile(), &m_parts.frame);
    }
    return *m_window;
}

bool FrameHelp::OnCommand(int id) {
    using namespace CommandId;
    // The kitchen topics are tried first; a 0 falls through to the switch.
    if (const int topic = KitchenTopic(id)) {
        ShowHelpTopic(topic);
        return true;
    }
    switch (id) {
    case kHelpTopics:
        ToggleTopics();
        return true;
    case kHelpFile:
        ShowHelpFile();
        return true;
    case kHelp:
        // F1 takes the topic of the focus widget, Shift+F1 that of the widget under the mouse.
        ShowHelpTopic(TopicOf(QApplication::focusWidget()));
        return true;
    case kContextHelp:
        ShowHelpTopic(TopicOf(QApplication::widgetAt(QCursor::pos())));
        return true;
    case kHelpBack:
    case kHelpForward:
    case kHelpContents:
        // Back, forward and contents are handled only while the pane exists; otherwise the command
        // is left unhandled.
        return m_pane != nullptr && m_pane->OnViewCommand(id);
    default:
        return false;
    }
}

bool FrameHelp::OnUpdateCommand(int id, CommandState& state) {
    using namespace CommandId;
    if (KitchenTopic(id) != 0) {
        state.enabled = true;
        return true;
    }
    switch (id) {
    case kHelpTopics:
        state.enabled = true;
        state.checked = PaneShown();
        return true;
    case kHelpFile:
    case kHelp:
    case kContextHelp:
        state.enabled = true;
        return true;
    case kHelpBack:
    case kHelpForward:
    case kHelpContents: {
        // With no pane the command is unhandled and state is not touched.
        if (m_pane == nullptr) {
            return false;
        }
        // enabled starts false, so it stays off unless the view turns it on.
        bool enabled = false;
        m_pane->OnUpdateViewCommand(id, enabled);
        state.enabled = enabled;
        return true;
    }
    default:
        return false;
    }
}
