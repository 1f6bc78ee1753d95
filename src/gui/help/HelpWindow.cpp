// The separate help window: the help view under a row of back, forward and contents buttons.
#include "gui/help/HelpWindow.h"

#include "core/commands/CommandIds.h"
#include "gui/help/CSBHtmlViewH.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window's first size in pixels, passed to resize.
constexpr int kWidth = 520;
constexpr int kHeight = 640;

} // namespace

// Qt::Window makes the widget a top-level window while the owner still owns it.
HelpWindow::HelpWindow(CSavorbridgeDoc& doc, const std::filesystem::path& helpFile, QWidget* owner)
    : QWidget(owner, Qt::Window), m_view(new CSBHtmlViewH(doc, helpFile, this)), m_back(new QToolButton(this)),
      m_forward(new QToolButton(this)) {
    setObjectName("helpWindow");
    setWindowTitle("Savorbridge Help");
    auto* contents = new QToolButton(this);
    // Back and forward are kept as members because UpdateButtons changes them; the contents button
    // is never disabled.
    const struct {
        QToolButton* button;
        const char* text;
        const char* name;
        int id;
    } buttons[] = {{m_back, "Back", "helpBack", CommandId::kHelpBack},
                   {m_forward, "Forward", "helpForward", CommandId::kHelpForward},
                   {contents, "Contents", "helpContents", CommandId::kHelpContents}};
    auto* row = new QHBoxLayout;
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setObjectName(b.name);
        b.button->setAutoRaise(true);
        // Each button sends its command id, captured by value, to the view's OnViewCommand.
        connect(b.button, &QToolButton::clicked, this, [this, id = b.id] { m_view->OnViewCommand(id); });
        row->addWidget(b.button);
    }
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(row);
    // Stretch 1 gives the view all the height the button row does not need.
    layout->addWidget(m_view, 1);
    resize(kWidth, kHeight);
    // The buttons are brought up to date after every finished load, when the view's history may
    // have changed.
    connect(m_view, &QWebEngineView::loadFinished, this, &HelpWindow::UpdateButtons);
    m_view->OnInitialUpdate();
    // The first call sets the buttons before any page has loaded.
    UpdateButtons();
}

void HelpWindow::ShowHelpId(int helpId) {
    m_view->ShowHelpId(helpId);
    Present();
}

void HelpWindow::ShowContents() {
    m_view->ShowContents();
    Present();
}

void HelpWindow::Present() {
    show();
    // raise and activateWindow bring an already open window to the front as well.
    raise();
    activateWindow();
}

void HelpWindow::UpdateButtons() {
    // enabled starts false and is passed to the view once for back and then again for forward.
    bool enabled = false;
    m_view->OnUpdateViewCommand(CommandId::kHelpBack, enabled);
    m_back->setEnabled(enabled);
    m_view->OnUpdateViewCommand(CommandId::kHelpForward, enabled);
    m_forward->setEnabled(enabled);
}
