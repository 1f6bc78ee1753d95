// The rows of one of the nutrient dialog's lists: categories, sub-categories or food items.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace Nutrient {
class FoodBase;
}

// The rows of one list of the nutrient dialog: food groups, sub-groups or
// food items, each row naming its object, optionally followed by the add row
// ("[Click here to add item]"). User data is drawn in green. In link mode the
// food rows carry check boxes, ticked for the food the ingredient is linked to.
class FoodListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Row {
        Nutrient::FoodBase* object = nullptr;
        QString text;
    };

    static constexpr const char* kAddRowText = "[Click here to add item]";

    explicit FoodListModel(QObject* parent = nullptr);

    void SetRows(std::vector<Row> rows, bool addRow);
    void Clear() { SetRows({}, false); }
    // Rows sorted by their text, ascending.
    void SortByText();

    int ObjectCount() const { return static_cast<int>(m_rows.size()); }
    // None for the add row and rows out of range.
    Nutrient::FoodBase* ObjectAt(int row) const;
    // -1 when the object has no row.
    int RowOf(const Nutrient::FoodBase* object) const;
    bool IsAddRow(int row) const { return m_addRow && row == ObjectCount(); }

    void SetCheckable(bool checkable);
    // Rows of user data can be renamed in place; shipped rows never.
    void SetRenamable(bool renamable) { m_renamable = renamable; }
    // The food id whose row is ticked; 0 ticks none.
    void SetCheckedId(int id);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The user clicked the check box of a food row.
    void ticked(int row);
    // The user gave a row's object a new name.
    void renamed(int row);

private:
    std::vector<Row> m_rows;
    bool m_addRow = false;
    bool m_checkable = false;
    bool m_renamable = false;
    int m_checkedId = 0;
};
