// The books, chapters and recipes of the export wizard's Which? tree, each with its export mark as a check box.
#pragma once

#include <QAbstractItemModel>

#include <vector>

class CRecipeBook;
class CRecipeObj;

// The open books with their chapters and recipes as a tree whose check boxes
// are the nodes' export marks. Checking a node marks its parents; with check
// children on, the node's children follow it.
class ExportTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ExportTreeModel(std::vector<CRecipeBook*> books, QObject* parent = nullptr);

    void SetCheckChildren(bool on) { m_checkChildren = on; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    CRecipeObj* Node(const QModelIndex& index) const;
    bool AnyMarked() const;

signals:
    // Some node's mark changed.
    void marksChanged();

private:
    std::vector<CRecipeObj*> Children(const CRecipeObj* node) const;
    QModelIndex IndexOf(CRecipeObj* node) const;
    void AnnounceAllMarks(const QModelIndex& parent);

    std::vector<CRecipeBook*> m_books;
    bool m_checkChildren = true;
};
