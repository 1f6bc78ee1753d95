// Building the wizard page's heading, picture, choice buttons and Finished-page controls.
#include "gui/wizards/CWizardPage.h"

#include "gui/controls/CMappedBitmapButton.h"
#include "gui/dialogs/DialogSupport.h"

#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The page is always resized to this size, and the side picture's height is derived from
// kPageHeight as 330 - 40 = 290 pixels.
constexpr int kPageWidth = 520;
constexpr int kPageHeight = 330;
constexpr int kPictureWidth = 96;
constexpr int kHeadingPixels = 16;
constexpr int kChoiceIconSize = 32;
constexpr int kBrowseTip = 556;

const QColor kHeadingText(220, 255, 100);
const QColor kImportBackground(0, 0, 255);
const QColor kExportBackground(128, 0, 0);

// Import pages get pure blue and export pages dark red; the heading's background, the side band
// (lightened) and its arrow all take this colour.
QColor Background(WizardKind kind) {
    return kind == WizardKind::Import ? kImportBackground : kExportBackground;
}

// A tall band in the wizard's colour with an arrow pointing into the program
// (import) or out of it (export).
QPixmap SidePicture(WizardKind kind) {
    // For an import page the arrow runs from tail 16 to tip 80 with its neck at 48, so it points
    // right; for export the tip and tail swap, so it points left, with the same neck.
    QPixmap picture(kPictureWidth, kPageHeight - 40);
    picture.fill(Background(kind).lighter(170));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Background(kind));
    const int middle = picture.height() / 2;
    const int tip = kind == WizardKind::Import ? kPictureWidth - 16 : 16;
    const int tail = kind == WizardKind::Import ? 16 : kPictureWidth - 16;
    const int neck = (tip + tail) / 2;
    // The shaft is 20 pixels high (middle ± 10) and the head 48 (middle ± 24); the points go round
    // the outline once, ending back beside the first.
    const QPolygon arrow({QPoint(tail, middle - 10), QPoint(neck, middle - 10), QPoint(neck, middle - 24),
                          QPoint(tip, middle), QPoint(neck, middle + 24), QPoint(neck, middle + 10),
                          QPoint(tail, middle + 10)});
    painter.drawPolygon(arrow);
    return picture;
}

} // namespace

// The picture stands at the left, and the heading sits over the content area at the right; the
// content area's own margin-free QVBoxLayout is where every later Add call puts its controls.
CWizardPage::CWizardPage(int templateId, WizardKind kind, const QString& heading, QWidget* parent)
    : CGenericPP(templateId, parent), m_kind(kind), m_heading(new QLabel(heading, this)), m_content(new QWidget(this)) {
    resize(kPageWidth, kPageHeight);

    auto* picture = new QLabel(this);
    picture->setObjectName("picture");
    picture->setPixmap(SidePicture(kind));
    picture->setAlignment(Qt::AlignTop);
    DialogSupport::SetControlId(picture, kPictureId);

    m_heading->setObjectName("heading");
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(kHeadingPixels);
    m_heading->setFont(font);
    // Without auto-fill the label would not paint its Window colour, and the heading would show
    // the page's background instead of the wizard's colour.
    m_heading->setAutoFillBackground(true);
    QPalette palette = m_heading->palette();
    palette.setColor(QPalette::Window, Background(kind));
    palette.setColor(QPalette::WindowText, kHeadingText);
    m_heading->setPalette(palette);
    m_heading->setMargin(4);
    DialogSupport::SetControlId(m_heading, kHeadingId);

    m_content->setObjectName("content");
    // ContentLayout casts this layout back to a QVBoxLayout, so the content area must keep this
    // exact layout.
    auto* contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);

    auto* right = new QVBoxLayout;
    right->addWidget(m_heading);
    // Stretch 1 lets the content area, not the heading, take the page's extra height; stretch 1 on
    // the right column does the same for width against the picture.
    right->addWidget(m_content, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(right, 1);
}

void CWizardPage::SetHeading(const QString& heading) {
    m_heading->setText(heading);
}

// Valid only because the constructor gave m_content a QVBoxLayout; AddChoiceButtons and
// AddFinishedControls both append through it.
QVBoxLayout* CWizardPage::ContentLayout() const {
    return static_cast<QVBoxLayout*>(m_content->layout());
}

// Each button gets group id i (0 to 3) and control id kFirstChoiceId + i, so with 1159 the four
// buttons get 1159 to 1162; the button sits in column 0 and its caption in column 1.
void CWizardPage::AddChoiceButtons(const std::array<ChoiceButtonText, kChoiceCount>& choices) {
    m_choices = new QButtonGroup(this);
    m_choices->setExclusive(false);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kChoiceCount; ++i) {
        const ChoiceButtonText& choice = choices.at(static_cast<std::size_t>(i));
        auto* button = new CMappedBitmapButton(choice.keyword, m_content);
        button->setObjectName(choice.keyword);
        button->setCheckable(true);
        button->setIconSize(QSize(kChoiceIconSize, kChoiceIconSize));
        button->setMinimumSize(kChoiceIconSize + 16, kChoiceIconSize + 12);
        DialogSupport::SetControlId(button, kFirstChoiceId + i);
        auto* caption = new QLabel(choice.caption, m_content);
        caption->setBuddy(button);
        // The group id equals the array index, so idClicked delivers the same index that Choice
        // returns and SetChoice takes.
        m_choices->addButton(button, i);
        m_choiceButtons.at(static_cast<std::size_t>(i)) = button;
        m_choiceCaptions.at(static_cast<std::size_t>(i)) = caption;
        grid->addWidget(button, i, 0);
        grid->addWidget(caption, i, 1);
    }
    grid->setColumnStretch(1, 1);
    ContentLayout()->addLayout(grid);
    // The trailing stretch keeps the grid of buttons at the top of the content area.
    ContentLayout()->addStretch(1);
    // The group is not exclusive so that the page can show no choice at all;
    // pressing a button presses it alone.
    connect(m_choices, &QButtonGroup::idClicked, this, [this](int index) {
        // Qt has already toggled the clicked button, so clicking a pressed one would unpress it;
        // SetChoice presses it again and releases the other three, which keeps exactly one
        // pressed.
        SetChoice(index);
        emit choiceMade(index);
    });
}

QPushButton* CWizardPage::ChoiceButton(int index) const {
    return m_choiceButtons.at(static_cast<std::size_t>(index));
}

QLabel* CWizardPage::ChoiceCaption(int index) const {
    return m_choiceCaptions.at(static_cast<std::size_t>(index));
}

// Scans from index 0 and returns the first pressed button; on a page without choice buttons every
// entry is null, so the result is -1.
int CWizardPage::Choice() const {
    for (int i = 0; i < kChoiceCount; ++i) {
        const QPushButton* button = m_choiceButtons.at(static_cast<std::size_t>(i));
        if (button != nullptr && button->isChecked()) {
            return i;
        }
    }
    return -1;
}

// An index outside 0 to 3, such as -1, releases every button, which is how a page shows no choice.
void CWizardPage::SetChoice(int index) {
    for (int i = 0; i < kChoiceCount; ++i) {
        QPushButton* button = m_choiceButtons.at(static_cast<std::size_t>(i));
        if (button != nullptr) {
            button->setChecked(i == index);
        }
    }
}

// The path row (label, edit, Browse) goes above the summary, and the summary's stretch of 1 gives
// it the rest of the page's height.
void CWizardPage::AddFinishedControls() {
    m_pathLabel = new QLabel("Filename:", m_content);
    m_pathEdit = new QLineEdit(m_content);
    m_browse = new CMappedBitmapButton("BROWSE", m_content);
    m_summary = new QPlainTextEdit(m_content);
    m_pathLabel->setObjectName("pathLabel");
    m_pathEdit->setObjectName("path");
    m_browse->setObjectName("browse");
    m_summary->setObjectName("summary");
    m_pathLabel->setBuddy(m_pathEdit);
    // The program fills the summary; the user can read and select it but not change it.
    m_summary->setReadOnly(true);
    DialogSupport::SetControlId(m_pathEdit, kPathId);
    DialogSupport::SetControlId(m_browse, kBrowseId);
    DialogSupport::SetControlId(m_summary, kSummaryId);
    SetToolTip(m_browse, kBrowseTip);

    auto* row = new QHBoxLayout;
    row->addWidget(m_pathLabel);
    row->addWidget(m_pathEdit, 1);
    row->addWidget(m_browse);
    ContentLayout()->addLayout(row);
    ContentLayout()->addWidget(m_summary, 1);
    // The page opens no file dialog itself: Browse is only passed on as browseRequested for the
    // owning page to handle.
    connect(m_browse, &QPushButton::clicked, this, &CWizardPage::browseRequested);
    // textEdited rather than textChanged is used so that setText by the program does not emit
    // pathEdited.
    connect(m_pathEdit, &QLineEdit::textEdited, this, &CWizardPage::pathEdited);
}
