// The Options dialog's list of pages, the page area, and OK taking every page at once.
#include "gui/options/COptionsDlg.h"

#include "core/platform/Profile.h"
#include "core/settings/CSettings.h"
#include "gui/dialogs/CGenericPP.h"
#include "gui/dialogs/DialogSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

namespace {

constexpr int kMargin = 7;
constexpr int kStartWidth = 720;
constexpr int kStartHeight = 560;
constexpr int kListWidth = 130;
constexpr int kNoteHeight = 18;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kOkId = 1;
constexpr int kCancelId = 2;
constexpr int kHelpId = 9;
constexpr const char* kPageKey = "OptionsPage";
constexpr const char* kNote = "Changes take effect when you press OK.";

std::string DialogsSection() {
    return std::string(CSettings::kSection) + "\\Dialogs";
}

} // namespace

COptionsDlg::COptionsDlg(Profile& profile, QWidget* parent)
    : CGenericDlg(kTemplateId, profile, parent), m_profile(profile), m_list(new QListWidget(this)),
      m_area(new QStackedWidget(this)), m_note(new QLabel(kNote, this)), m_ok(new QPushButton("OK", this)),
      m_cancel(new QPushButton("Cancel", this)), m_help(new QPushButton(this)) {
    setObjectName("optionsDlg");
    setWindowTitle("Savorbridge Options and Settings");
    setSizeGripEnabled(true);
    resize(kStartWidth, kStartHeight);
    m_list->setObjectName("pageList");
    m_area->setObjectName("pageArea");
    m_note->setObjectName("note");
    m_ok->setObjectName("ok");
    m_cancel->setObjectName("cancel");
    m_ok->setDefault(true);
    DialogSupport::SetControlId(m_list, kPageListId);
    DialogSupport::SetControlId(m_area, kSheetAreaId);
    DialogSupport::SetControlId(m_note, kNoteId);
    DialogSupport::SetControlId(m_ok, kOkId);
    DialogSupport::SetControlId(m_cancel, kCancelId);
    DialogSupport::SetControlId(m_help, kHelpId);
    PlaceControls();
    SetHelpButton(m_help);
    // The help topic follows the shown page: its template id while a page is shown, and the
    // dialog's own template id before any page is shown (index -1).
    SetHelpTopicSource([this] {
        const int index = ActivePageIndex();
        return index < 0 ? TemplateId() : Page(index)->TemplateId();
    });
    connect(m_list, &QListWidget::currentRowChanged, this, &COptionsDlg::OnPageChosen);
    // The dialog closes only when every page accepted its input; otherwise it stays open on the
    // page that refused, which Accept has already brought forward.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (Accept()) {
            accept();
        }
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Placed for the first size; the layout list keeps them in place as the
// dialog is resized: the page area takes both directions, the list the
// height, the note and the buttons follow the bottom and right edges.
void COptionsDlg::PlaceControls() {
    // Worked for the first size: buttons at 560-7-23 = 530, note at 530-7-18 = 505, page area left
    // at 14+130 = 144, list and area 505-14 = 491 high, area and note 720-144-7 = 569 wide.
    const int buttonTop = kStartHeight - kMargin - kButtonHeight;
    const int noteTop = buttonTop - kMargin - kNoteHeight;
    const int areaLeft = 2 * kMargin + kListWidth;
    m_list->setGeometry(kMargin, kMargin, kListWidth, noteTop - 2 * kMargin);
    m_area->setGeometry(areaLeft, kMargin, kStartWidth - areaLeft - kMargin, noteTop - 2 * kMargin);
    m_note->setGeometry(areaLeft, noteTop, kStartWidth - areaLeft - kMargin, kNoteHeight);
    RegisterControl(m_list, LayoutList::GrowHeight);
    RegisterControl(m_area, LayoutList::GrowWidth | LayoutList::GrowHeight);
    RegisterControl(m_note, LayoutList::MoveDown | LayoutList::GrowWidth);
    int slot = 0;
    // Slots run right to left, so Help sits rightmost at 638, Cancel at 557 and OK at 476, each 75
    // wide with a 6 gap.
    for (QPushButton* button : {m_help, m_cancel, m_ok}) {
        const int left = kStartWidth - kMargin - kButtonWidth - slot++ * (kButtonWidth + kButtonGap);
        button->setGeometry(left, buttonTop, kButtonWidth, kButtonHeight);
        RegisterControl(button, LayoutList::MoveRight | LayoutList::MoveDown);
    }
}

// The list row, the stacked widget index and the m_pages index stay equal because all three are
// appended together here and nothing removes a page.
void COptionsDlg::AddPage(OptionsPage page) {
    m_list->addItem(page.caption);
    m_area->addWidget(page.page);
    m_pages.push_back(std::move(page));
}

// The first page whose caption matches exactly, case included.
int COptionsDlg::FindPage(const QString& caption) const {
    for (int i = 0; i < PageCount(); ++i) {
        if (m_pages[static_cast<std::size_t>(i)].caption == caption) {
            return i;
        }
    }
    return -1;
}

CGenericPP* COptionsDlg::Page(int index) const {
    // at() throws std::out_of_range for an index outside the pages.
    return m_pages.at(static_cast<std::size_t>(index)).page;
}

// An index outside the pages falls back to the first page; a remembered 5 with three pages opens
// page 0.
void COptionsDlg::Open(int page) {
    LoadPages();
    const int index = page >= 0 ? page : RememberedPage();
    SetActivePage(index >= 0 && index < PageCount() ? index : 0);
}

void COptionsDlg::LoadPages() {
    // Loading runs once per dialog, so opening it again keeps the values being edited; a page
    // added after the first load is never loaded.
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    for (const OptionsPage& page : m_pages) {
        if (page.load) {
            page.load();
        }
    }
}

int COptionsDlg::RememberedPage() const {
    return m_profile.GetInt(DialogsSection(), kPageKey, 0);
}

void COptionsDlg::SetActivePage(int index) {
    // Setting the row emits currentRowChanged, and OnPageChosen switches the page area; setting
    // the row already current emits nothing.
    m_list->setCurrentRow(index);
}

int COptionsDlg::ActivePageIndex() const {
    return m_area->currentIndex();
}

// Leaving a page takes its input like OK would: a page that refuses keeps
// the user on it, so a bad value is met where it was typed.
void COptionsDlg::OnPageChosen(int row) {
    const int shown = ActivePageIndex();
    if (row < 0 || row == shown) {
        return;
    }
    // Validation only applies while the dialog is shown, so Open may pick any page before the
    // dialog appears.
    if (shown >= 0 && m_area->count() > 0 && isVisible() && !ValidatePage(shown)) {
        // Blocking the list's signals keeps the row reset from re-entering OnPageChosen.
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(shown);
        return;
    }
    m_area->setCurrentIndex(row);
    UpdateHelpTopic();
}

bool COptionsDlg::ValidatePage(int index) {
    const OptionsPage& page = m_pages.at(static_cast<std::size_t>(index));
    return !page.validate || page.validate();
}

bool COptionsDlg::Accept() {
    LoadPages();
    // Every page is checked before any is applied, so one refusal leaves all values as they were.
    for (int i = 0; i < PageCount(); ++i) {
        if (!ValidatePage(i)) {
            const QSignalBlocker quiet(m_list);
            // Signals are blocked here, so the page area is switched by hand to match the row.
            m_list->setCurrentRow(i);
            m_area->setCurrentIndex(i);
            return false;
        }
    }
    // Pages are applied in list order.
    for (const OptionsPage& page : m_pages) {
        if (page.apply) {
            page.apply();
        }
    }
    return true;
}

// Written only when it changed, so a dialog closed where it opened leaves the
// profile exactly as it was.
void COptionsDlg::done(int result) {
    // done runs for OK, Cancel and closing alike, so the shown page is remembered in every case.
    const int shown = ActivePageIndex();
    if (shown >= 0 && shown != RememberedPage()) {
        m_profile.WriteInt(DialogsSection(), kPageKey, shown);
    }
    CGenericDlg::done(result);
}
