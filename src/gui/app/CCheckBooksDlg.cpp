// The modal list of book titles with tick boxes, and the ticks the user leaves.
#include "gui/app/CCheckBooksDlg.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

// Builds the dialog afresh on each call and returns std::nullopt when it is cancelled. Otherwise
// it returns one flag per title, in row order, so the result is always as long as titles. The
// ticked list may be shorter than titles; rows past its end start unticked. Example: three titles
// with ticked {true} open as ticked, unticked, unticked.
std::optional<std::vector<bool>> CCheckBooksDlg::ChooseBooks(std::string_view title,
                                                             const std::vector<std::string>& titles,
                                                             const std::vector<bool>& ticked) {
    // The list, buttons and layout are created with the dialog as their Qt parent, so they are
    // deleted with it when the call returns.
    QDialog dialog(m_parent);
    dialog.setObjectName("checkBooksDlg");
    dialog.setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    auto* list = new QListWidget(&dialog);
    list->setObjectName("books");
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(titles[i]), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The bounds check lets callers pass an empty or short tick list without reading past its
        // end.
        item->setCheckState(i < ticked.size() && ticked[i] ? Qt::Checked : Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // Cancel and closing the window both reject, so both give std::nullopt rather than a partial
    // choice.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    std::vector<bool> chosen;
    chosen.reserve(static_cast<std::size_t>(list->count()));
    for (int row = 0; row < list->count(); ++row) {
        chosen.push_back(list->item(row)->checkState() == Qt::Checked);
    }
    return chosen;
}
