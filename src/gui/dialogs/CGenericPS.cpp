// Laying out a property sheet's tabs and buttons, growing it to its largest page, applying the pages, and wizard mode.
#include "gui/dialogs/CGenericPS.h"

#include "gui/dialogs/CGenericPP.h"
#include "gui/dialogs/DialogSupport.h"

#include <QIcon>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kStartWidth = 360;
constexpr int kStartHeight = 280;
constexpr int kTabFrame = 2;
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

constexpr unsigned kFillFlags = LayoutList::GrowWidth | LayoutList::GrowHeight;
constexpr unsigned kCornerFlags = LayoutList::MoveRight | LayoutList::MoveDown;

} // namespace

CGenericPS::CGenericPS(int templateId, const QString& caption, Profile& profile, QWidget* parent)
    : QDialog(parent), m_support(new DialogSupport(this, templateId, &profile)), m_tabs(new QTabWidget(this)),
      m_ok(new QPushButton("OK", this)), m_cancel(new QPushButton("Cancel", this)), m_help(new QPushButton(this)) {
    setWindowTitle(caption);
    setWindowIcon(QIcon(":/icons/savorbridge.svg"));
    setSizeGripEnabled(true);
    resize(kStartWidth, kStartHeight);
    connect(m_support, &DialogSupport::helpRequested, this, &CGenericPS::helpRequested);
    m_support->SetHelpTopicSource([this] { return ActivePageTemplate(); });

    m_tabs->setObjectName("tabs");
    const int buttonTop = kStartHeight - kMargin - kButtonHeight;
    m_tabs->setGeometry(kMargin, kMargin, kStartWidth - 2 * kMargin, buttonTop - 2 * kMargin);
    m_support->RegisterControl(m_tabs, kFillFlags);

    m_ok->setObjectName("ok");
    m_cancel->setObjectName("cancel");
    m_ok->setDefault(true);
    DialogSupport::SetControlId(m_ok, kOkId);
    DialogSupport::SetControlId(m_cancel, kCancelId);
    PlaceButtons();
    m_support->SetHelpButton(m_help, true);
    connect(m_ok, &QPushButton::clicked, this, &CGenericPS::AcceptPages);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_wizard && isVisible()) {
            ActivatePage(index);
        }
        m_support->UpdateHelpTopic();
    });
}

// The buttons sit in a row at the bottom right, from the right: Help, Cancel,
// then OK, or in a wizard Next or Finish in OK's place and Back before it.
// All are placed now because the layout list takes the places it is given.
void CGenericPS::PlaceButtons() {
    const int buttonTop = kStartHeight - kMargin - kButtonHeight;
    const auto place = [&](QPushButton* button, int slot) {
        const int left = kStartWidth - kMargin - kButtonWidth - slot * (kButtonWidth + kButtonGap);
        button->setGeometry(left, buttonTop, kButtonWidth, kButtonHeight);
        m_support->RegisterControl(button, kCornerFlags);
    };
    place(m_help, 0);
    place(m_cancel, 1);
    place(m_ok, 2);
    m_back = new QPushButton("< &Back", this);
    m_next = new QPushButton("&Next >", this);
    m_finish = new QPushButton("Finish", this);
    m_back->setObjectName("back");
    m_next->setObjectName("next");
    m_finish->setObjectName("finish");
    place(m_next, 2);
    place(m_finish, 2);
    place(m_back, 3);
    for (QPushButton* button : {m_back, m_next, m_finish}) {
        button->hide();
    }
    connect(m_back, &QPushButton::clicked, this, &CGenericPS::PressBack);
    connect(m_next, &QPushButton::clicked, this, &CGenericPS::PressNext);
    connect(m_finish, &QPushButton::clicked, this, &CGenericPS::PressFinish);
}

void CGenericPS::SetWizardMode() {
    m_wizard = true;
    m_tabs->tabBar()->hide();
    m_tabs->setDocumentMode(true);
    m_ok->hide();
    m_ok->setDefault(false);
    m_back->show();
    SetWizardButtons(WizardNext);
}

void CGenericPS::SetWizardButtons(unsigned buttons) {
    m_wizardButtons = buttons;
    if (!m_wizard) {
        return;
    }
    const bool finish = (buttons & WizardFinish) != 0;
    m_back->setEnabled((buttons & WizardBack) != 0);
    m_next->setEnabled((buttons & WizardNext) != 0);
    m_next->setVisible(!finish);
    m_finish->setVisible(finish);
    m_next->setDefault(!finish);
    m_finish->setDefault(finish);
}

void CGenericPS::SetFinishText(const QString& text) {
    m_finish->setText(text);
}

void CGenericPS::PressNext() {
    if (!m_wizard || (m_wizardButtons & WizardNext) == 0) {
        return;
    }
    CGenericPP* page = Page(ActivePageIndex());
    GoTo(page->OnWizardNext(), 1);
}

void CGenericPS::PressBack() {
    if (!m_wizard || (m_wizardButtons & WizardBack) == 0) {
        return;
    }
    CGenericPP* page = Page(ActivePageIndex());
    GoTo(page->OnWizardBack(), -1);
}

void CGenericPS::PressFinish() {
    if (!m_wizard || (m_wizardButtons & WizardFinish) == 0) {
        return;
    }
    if (Page(ActivePageIndex())->OnWizardFinish()) {
        accept();
    }
}

// A page's answer to Back or Next: -1 stays, 0 takes one step, anything else
// names the page to show by its template.
void CGenericPS::GoTo(int answer, int step) {
    if (answer == -1) {
        return;
    }
    const int index = answer == 0 ? ActivePageIndex() + step : FindPage(answer);
    if (index < 0 || index >= PageCount()) {
        return;
    }
    SetActivePage(index);
}

int CGenericPS::FindPage(int templateId) const {
    const auto found = std::find_if(m_pages.begin(), m_pages.end(),
                                    [templateId](const CGenericPP* page) { return page->TemplateId() == templateId; });
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

void CGenericPS::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (m_wizard) {
        ActivatePage(ActivePageIndex());
    }
    FocusFirstControl();
}

// The sheet opens with the cursor in the page's first field (a new item's
// title), not on the tab row's scroll arrows.
void CGenericPS::FocusFirstControl() {
    const int index = ActivePageIndex();
    if (index < 0) {
        return;
    }
    for (QWidget* control : Page(index)->findChildren<QWidget*>()) {
        if (control->isVisibleTo(Page(index)) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) != 0 &&
            control->focusProxy() == nullptr) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void CGenericPS::ActivatePage(int index) {
    if (index < 0 || index >= PageCount()) {
        return;
    }
    SetWizardButtons(index == 0 ? WizardNext : WizardBack | WizardNext);
    Page(index)->OnSetActive();
}

void CGenericPS::AddPage(CGenericPP* page, const QString& caption, const QIcon& image) {
    page->m_sheet = this;
    m_pages.push_back(page);
    m_tabs->addTab(page, image, caption);
    // The tab row above the page and the frame around it, then the margins and
    // the button row around the tabs. Measured from the fixed layout rather than
    // the tabs' current size: a hidden sheet lays its controls out only once
    // shown, so every page would otherwise grow the sheet again.
    const int tabRow = m_wizard ? 0 : m_tabs->tabBar()->sizeHint().height();
    const QSize tabsOverhead(2 * kTabFrame, tabRow + 2 * kTabFrame);
    const QSize around(2 * kMargin, 3 * kMargin + kButtonHeight);
    const QSize wanted = page->size() + tabsOverhead + around;
    resize(std::max(width(), wanted.width()), std::max(height(), wanted.height()));
}

void CGenericPS::SetTabImageSize(QSize size) {
    m_tabs->setIconSize(size);
}

void CGenericPS::SetActivePage(int index) {
    m_tabs->setCurrentIndex(index);
}

int CGenericPS::ActivePageIndex() const {
    return m_tabs->currentIndex();
}

CGenericPP* CGenericPS::Page(int index) const {
    return m_pages.at(static_cast<std::size_t>(index));
}

int CGenericPS::TemplateId() const {
    return m_support->TemplateId();
}

bool CGenericPS::RectangleRestored() const {
    return m_support->RectangleRestored();
}

bool CGenericPS::HelpShown() const {
    return m_support->HelpShown();
}

int CGenericPS::ActivePageTemplate() const {
    const int index = ActivePageIndex();
    return index < 0 ? TemplateId() : Page(index)->TemplateId();
}

void CGenericPS::AcceptPages() {
    for (int i = 0; i < PageCount(); ++i) {
        if (!Page(i)->OnApply()) {
            SetActivePage(i);
            return;
        }
    }
    accept();
}
