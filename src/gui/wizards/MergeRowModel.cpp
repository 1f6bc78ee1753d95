// The rows of the import wizard's Merge page: the items changed on both sides, each with the user's choice.
#include "gui/wizards/MergeRowModel.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

// The model lists nothing until Reload has recorded the rows.
MergeRowModel::MergeRowModel(HandheldImport& import, QObject* parent) : QAbstractListModel(parent), m_import(import) {}

// Records, for each row, whether the import marked it Delete when it filled the rows. Later
// changes of mark therefore do not change which choices Allows permits.
void MergeRowModel::Reload() {
    beginResetModel();
    m_deletedOnHandheld.clear();
    for (const HandheldImport::MergeRow& row : m_import.MergeRows()) {
        m_deletedOnHandheld.push_back(row.mark == Choice::Delete);
    }
    endResetModel();
}

// The smaller of the two sizes keeps data and SetMark inside both vectors, even after the import
// has dropped its rows and before Reload runs again.
int MergeRowModel::rowCount(const QModelIndex& parent) const {
    // The import lets its rows go when the user leaves the page; the list
    // then shows none until it is filled again.
    return parent.isValid() ? 0 : static_cast<int>(std::min(m_deletedOnHandheld.size(), m_import.MergeRows().size()));
}

QVariant MergeRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const HandheldImport::MergeRow& row = m_import.MergeRows().at(static_cast<std::size_t>(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        // For example, "Soup  (Merge)", with two spaces before the parenthesis.
        return QString::fromStdString(row.title) + "  (" + MarkName(row.mark) + ")";
    case Qt::DecorationRole:
        // Recipes get the file icon; every other kind gets the folder icon.
        return QApplication::style()->standardIcon(row.kind == NodeKind::Recipe ? QStyle::SP_FileIcon
                                                                                : QStyle::SP_DirIcon);
    case kMarkRole:
        return static_cast<int>(row.mark);
    default:
        return {};
    }
}

MergeRowModel::Choice MergeRowModel::Mark(int row) const {
    // Unlike SetMark this does not check the row; at throws std::out_of_range for a row the import
    // does not have.
    return m_import.MergeRows().at(static_cast<std::size_t>(row)).mark;
}

void MergeRowModel::SetMark(int row, Choice mark) {
    // A row out of range or a choice the row does not allow is ignored, and no signal is emitted.
    if (row < 0 || row >= rowCount() || !Allows(row, mark)) {
        return;
    }
    m_import.SetMark(static_cast<std::size_t>(row), mark);
    emit dataChanged(index(row), index(row));
}

bool MergeRowModel::Allows(int row, Choice choice) const {
    // Ignore keeps the node as it is, which is allowed for every row.
    if (choice == Choice::Ignore) {
        return true;
    }
    const bool deleted = m_deletedOnHandheld.at(static_cast<std::size_t>(row));
    // A deleted row allows only Delete, so Merge on it gives false; any other row allows
    // everything except Delete.
    return choice == Choice::Delete ? deleted : !deleted;
}

QString MergeRowModel::MarkName(Choice mark) {
    switch (mark) {
    case Choice::Merge:
        return "Merge";
    case Choice::Replace:
        return "Replace";
    case Choice::Ignore:
        return "Ignore";
    // Delete, and any other value, falls to this word.
    default:
        return "Delete";
    }
}
