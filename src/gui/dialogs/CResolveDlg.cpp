// The general chooser: a list of texts to pick one from, or to tick, with an optional "for all" box.
#include "gui/dialogs/CResolveDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where MoveToCorner puts the dialog, in screen coordinates for a top-level dialog.
constexpr QPoint kCornerPosition(20, 100);

} // namespace

CResolveDlg::CResolveDlg(const QString& caption, const QStringList& texts, int selected, QWidget* parent)
    : QDialog(parent), m_prompt(new QLabel(this)), m_list(new QListWidget(this)), m_applyToAll(new QCheckBox(this)) {
    setObjectName("resolveDlg");
    setWindowTitle(caption.isEmpty() ? QString(kCaption) : caption);
    m_prompt->setObjectName("prompt");
    m_prompt->setWordWrap(true);
    // The prompt and the "for all" box stay hidden, taking no room in the layout, until SetPrompt
    // or ShowApplyToAll shows them.
    m_prompt->hide();
    m_list->setObjectName("list");
    m_list->addItems(texts);
    // A selected index out of range, such as -1, leaves no current row, so OK starts disabled.
    if (selected >= 0 && selected < m_list->count()) {
        m_list->setCurrentRow(selected);
    }
    m_applyToAll->setObjectName("applyToAll");
    m_applyToAll->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(m_list->currentRow() >= 0);
    // OK stays enabled only while some row is current.
    connect(m_list, &QListWidget::currentRowChanged, this,
            [buttons](int row) { buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
    // A double click accepts as OK does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_list);
    layout->addWidget(m_applyToAll);
    layout->addWidget(buttons);
}

void CResolveDlg::SetCheckList(const std::vector<bool>& checks) {
    // The list changes its object name when it turns into a check list.
    m_list->setObjectName("checkList");
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const auto index = static_cast<std::size_t>(row);
        // Rows with no given entry start ticked. Example: checks {false} over three rows gives
        // unticked, ticked, ticked.
        item->setCheckState(index >= checks.size() || checks[index] ? Qt::Checked : Qt::Unchecked);
    }
}

void CResolveDlg::SetPrompt(const QString& prompt) {
    m_prompt->setText(prompt);
    m_prompt->show();
}

void CResolveDlg::ShowApplyToAll(const QString& text) {
    m_applyToAll->setText(text);
    m_applyToAll->show();
}

void CResolveDlg::MoveToCorner() {
    move(kCornerPosition);
}

int CResolveDlg::SelectedIndex() const {
    // -1 when no row is current.
    return m_list->currentRow();
}

QString CResolveDlg::SelectedText() const {
    const QListWidgetItem* item = m_list->currentItem();
    // An empty string when no row is current.
    return item != nullptr ? item->text() : QString();
}

std::vector<bool> CResolveDlg::CheckStates() const {
    std::vector<bool> checks;
    // One entry per row, in row order; rows never made checkable by SetCheckList report false.
    for (int row = 0; row < m_list->count(); ++row) {
        checks.push_back(m_list->item(row)->checkState() == Qt::Checked);
    }
    return checks;
}

bool CResolveDlg::ApplyToAll() const {
    return m_applyToAll->isChecked();
}
