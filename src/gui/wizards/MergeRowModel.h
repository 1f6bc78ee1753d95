// The rows of the import wizard's Merge page: the items changed on both sides, each with the user's choice.
#pragma once

#include "core/importing/HandheldImport.h"

#include <QAbstractListModel>

#include <vector>

// The Merge page's list over the handheld import's rows: the node's title
// with the mark chosen for it. A row whose node the handheld deleted can
// only be deleted or kept; the others can be merged, replaced or kept.
class MergeRowModel : public QAbstractListModel {
    Q_OBJECT
public:
    using Choice = HandheldImport::MergeChoice;

    static constexpr int kMarkRole = Qt::UserRole + 1;

    explicit MergeRowModel(HandheldImport& import, QObject* parent = nullptr);

    // The rows as the import lists them now, after it filled them.
    void Reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    Choice Mark(int row) const;
    void SetMark(int row, Choice mark);
    // Whether the choice may be given to the row.
    bool Allows(int row, Choice choice) const;

    // The word the list shows after a title for each mark.
    static QString MarkName(Choice mark);

private:
    HandheldImport& m_import;
    // Rows whose node the handheld deleted: marked Delete when listed.
    std::vector<bool> m_deletedOnHandheld;
};
