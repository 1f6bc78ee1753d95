// The open books of the export wizard's Which books page, each with its export mark as a check box.
#include "gui/wizards/ExportBookListModel.h"

#include "core/exporting/ExportMarks.h"
#include "core/model/CRecipeBook.h"

// The model keeps only pointers to the books and never deletes them, so the books must outlive it.
ExportBookListModel::ExportBookListModel(std::vector<CRecipeBook*> books, QObject* parent)
    : QAbstractListModel(parent), m_books(std::move(books)) {}

int ExportBookListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_books.size());
}

QVariant ExportBookListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const CRecipeBook& book = *m_books[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(book.Title());
    }
    if (role == Qt::CheckStateRole) {
        // The check state is not stored in the model; it is read from the book's export mark each
        // time it is asked for.
        return ExportMarks::IsMarked(book) ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

bool ExportBookListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::CheckStateRole) {
        return false;
    }
    // Any state but Checked, including PartiallyChecked, clears the mark.
    ExportMarks::SetMarked(*m_books[static_cast<std::size_t>(index.row())],
                           value.value<Qt::CheckState>() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Sent after dataChanged so that listeners can ask AnyMarked for the new state of the whole
    // list.
    emit marksChanged();
    return true;
}

Qt::ItemFlags ExportBookListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

// False for an empty list as well as when no book is marked.
bool ExportBookListModel::AnyMarked() const {
    for (const CRecipeBook* book : m_books) {
        if (ExportMarks::IsMarked(*book)) {
            return true;
        }
    }
    return false;
}
