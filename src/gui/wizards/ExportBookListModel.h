// The open books of the export wizard's Which books page, each with its export mark as a check box.
#pragma once

#include <QAbstractListModel>

#include <vector>

class CRecipeBook;

// One row per open book, in workspace order, with its title; the check box
// is the book's export mark. A handheld takes whole books, so only the
// books are chosen here.
class ExportBookListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ExportBookListModel(std::vector<CRecipeBook*> books, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool AnyMarked() const;

signals:
    void marksChanged();

private:
    std::vector<CRecipeBook*> m_books;
};
