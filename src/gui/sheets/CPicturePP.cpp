// Adding, removing, previewing and opening the picture files of an item.
#include "gui/sheets/CPicturePP.h"

#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// String-list id of the button tips: entry 0 for Add, 1 for Delete and 2 for Edit Image.
constexpr int kButtonTips = 563;
constexpr const char* kChooseTitle = "Add Pictures";
// The file dialog's form of string 535.
constexpr const char* kImageFilter =
    "Image Files (.bmp .jpg .gif .png) (*.bmp *.jpg *.jpeg *.gif *.png);;All Files (*)";
// The preview keeps this fixed size. Images are scaled to fit inside it with their aspect kept:
// 640×480 becomes 160×120, and 400×100 becomes 160×40.
constexpr QSize kPreviewSize(160, 120);

// Reads the whole list on each call. An index past its end gives an empty tip.
QString Tip(std::size_t index) {
    const auto tips = StringTable::List(kButtonTips);
    return index < tips.size() ? QString::fromStdString(tips[index]) : QString();
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    return button;
}

QString NotAPicture(const std::filesystem::path& path) {
    return QString("The file '%1' could not be added.\nIt is not a picture Savorbridge can show; "
                   "please choose a BMP, JPEG, GIF or PNG file.")
        .arg(QString::fromStdString(path.string()));
}

} // namespace

// m_delete and m_edit are created in the body, so UpdateButtons runs only at the end, once both
// exist.
CPicturePP::CPicturePP(UserPrompts& prompts)
    : CGenericPP(kTemplate), m_prompts(prompts), m_list(new QListWidget(this)), m_preview(new QLabel(this)) {
    m_list->setObjectName("pictures");
    m_list->setToolTip(tr("Ticked pictures are shown on the page"));
    m_preview->setObjectName("preview");
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);

    auto* add = Button(this, "new", tr("&Add..."), Tip(0));
    m_delete = Button(this, "delete", tr("&Delete"), Tip(1));
    m_edit = Button(this, "properties", tr("&Edit Image"), Tip(2));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_edit);
    buttons->addStretch();
    buttons->addWidget(m_preview);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &CPicturePP::NewPicture);
    connect(m_delete, &QPushButton::clicked, this, &CPicturePP::DeletePicture);
    connect(m_edit, &QPushButton::clicked, this, &CPicturePP::EditPicture);
    // The preview and the button states follow whichever row is current.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        ShowSelected();
        UpdateButtons();
    });
    UpdateButtons();
}

void CPicturePP::SetPictures(const std::vector<Picture>& pictures) {
    m_list->clear();
    for (const Picture& picture : pictures) {
        AddItem(picture);
    }
    UpdateButtons();
}

void CPicturePP::AddItem(const Picture& picture) {
    auto* item = new QListWidgetItem(QString::fromStdString(picture.path), m_list);
    // The tick is the picture's shown flag, which Pictures reads back per row.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(picture.shown ? Qt::Checked : Qt::Unchecked);
}

// Pictures come back in list order, as text and tick.
std::vector<CPicturePP::Picture> CPicturePP::Pictures() const {
    std::vector<Picture> pictures;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        pictures.push_back({item->text().toStdString(), item->checkState() == Qt::Checked});
    }
    return pictures;
}

void CPicturePP::NewPicture() {
    // Only one file may be chosen. Cancelling gives an empty vector and adds nothing.
    const auto chosen = m_prompts.ChooseFilesToOpen(kChooseTitle, {kImageFilter}, {}, false);
    if (!chosen.empty()) {
        AddPicture(chosen.front());
    }
}

// Paths are compared exactly: on this system two spellings that differ in
// case, or one path that merely begins another, name different files.
bool CPicturePP::AddPicture(const std::filesystem::path& path) {
    const QString text = QString::fromStdString(path.string());
    // A file that is already listed gets selected instead of added twice, without a message.
    const auto listed = m_list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!listed.isEmpty()) {
        m_list->setCurrentItem(listed.front());
        return false;
    }
    // canRead looks at the file's contents, so a renamed file that is not an image is refused even
    // with a picture extension.
    if (!QImageReader(text).canRead()) {
        m_prompts.Message(NotAPicture(path).toStdString(), PromptIcon::Warning);
        return false;
    }
    // New pictures are appended ticked and made current, which shows them in the preview.
    AddItem({path.string(), true});
    m_list->setCurrentRow(m_list->count() - 1);
    return true;
}

void CPicturePP::DeletePicture() {
    const int row = m_list->currentRow();
    if (row < 0) {
        return;
    }
    // takeItem hands the item over, so it is deleted here. The new current row is the same index,
    // or the last row when the last row was removed. For example, deleting row 2 of 3 selects row
    // 1; deleting the only row leaves none.
    delete m_list->takeItem(row);
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    // Called directly because the current row number may stay the same, as when row 0 of 3 is
    // deleted. In that case currentRowChanged may not fire to refresh the preview.
    ShowSelected();
    UpdateButtons();
}

// There is no "edit" verb on this system; the picture opens in the user's
// chosen program for its type.
void CPicturePP::EditPicture() {
    if (const QListWidgetItem* item = m_list->currentItem()) {
        // The file opens as a local URL with the desktop's handler for its type. A failure to open
        // is not reported.
        QDesktopServices::openUrl(QUrl::fromLocalFile(item->text()));
    }
}

void CPicturePP::ShowSelected() {
    const QListWidgetItem* item = m_list->currentItem();
    if (item == nullptr) {
        m_preview->clear();
        return;
    }
    QImageReader reader(item->text());
    // Applies the orientation stored in the image, so photos show upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // An unreadable file shows a text instead of a blank box.
    if (image.isNull()) {
        m_preview->setText(tr("(no picture)"));
        return;
    }
    m_preview->setPixmap(QPixmap::fromImage(image.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void CPicturePP::UpdateButtons() {
    // Delete and Edit Image both act on the current row, so they need one.
    const bool selected = m_list->currentRow() >= 0;
    m_delete->setEnabled(selected);
    m_edit->setEnabled(selected);
}
