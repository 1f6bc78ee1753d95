// The menu dialog's tree of meals and items, with a count column edited in place.
#pragma once

#include "core/menus/MenuEditing.h"

#include <QTreeWidget>

#include <deque>

// The menu dialog's tree: a node per meal, the meal's items below it, and a
// count column beside the labels. Meal names and simple items are renamed in
// place, counts are typed into their column; a recipe keeps its title. The
// tree keeps the item records it shows until it is cleared.
class CColTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kLabelColumn = 0;
    static constexpr int kCountColumn = 1;

    explicit CColTree(QWidget* parent = nullptr);

    // Empties the tree and shows the menu: its meals expanded, the items of
    // each by kind, the first meal selected.
    void ShowMenu(const CSBMenu& menu);
    QTreeWidgetItem* AddMeal(const QString& name);
    QTreeWidgetItem* AddItem(QTreeWidgetItem& meal, const CSBMeal::Item& record);

    // The selected meal node, or the meal of the selected item; none without a selection.
    QTreeWidgetItem* SelectedMeal() const;
    bool IsMeal(const QTreeWidgetItem& node) const;
    // The record of an item node; none for a meal node.
    const CSBMeal::Item* RecordOf(const QTreeWidgetItem& node) const;
    // The simple item nodes, meal by meal and item by item.
    std::vector<QTreeWidgetItem*> SimpleItemNodes() const;
    // The food a simple item node is linked to in the nutrient database.
    void SetFoodLink(const QTreeWidgetItem& node, std::int32_t link);
    // The tree as the menu's meals: labels of simple items as their texts,
    // counts as typed (text that is no count keeps the old one).
    std::vector<MenuEditing::MealRows> Rows() const;

private:
    std::deque<CSBMeal::Item> m_records;
};
