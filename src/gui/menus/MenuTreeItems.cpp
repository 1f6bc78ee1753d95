// Making the tree items of a menu day with their pictures and what they carry.
#include "gui/menus/MenuTreeItems.h"

#include "core/model/CRecipe.h"
#include "core/model/IconCatalog.h"
#include "core/settings/CSettings.h"
#include "gui/controls/CIconList.h"

#include <QTreeWidgetItem>

// Only the day item gets the date role. IsDay relies on this, so meal and item nodes never count
// as days.
QTreeWidgetItem* MenuTreeItems::NewDay(const MenuDayTree::Node& day, const QDate& date) const {
    QTreeWidgetItem* item = NewItem(day);
    item->setData(0, kDateRole, date);
    return item;
}

// Builds depth first, adding each node's children in one call. The node's object is kept as a void
// pointer, which ObjectOf casts back, so that object must outlive the item.
QTreeWidgetItem* MenuTreeItems::NewItem(const MenuDayTree::Node& node) const {
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(node.label));
    item->setIcon(0, CIconList::Global().NodeIcon(IconOf(node)));
    item->setData(0, kObjectRole, QVariant::fromValue(static_cast<void*>(node.object)));
    item->setData(0, kKindRole, static_cast<int>(node.kind));
    QList<QTreeWidgetItem*> children;
    for (const MenuDayTree::Node& child : node.children) {
        children.append(NewItem(child));
    }
    item->addChildren(children);
    return item;
}

int MenuTreeItems::IconOf(const MenuDayTree::Node& node) const {
    switch (node.kind) {
    case MenuDayTree::Kind::Day:
        return IconCatalog::Calendar;
    case MenuDayTree::Kind::Meal:
        return IconCatalog::Meal;
    case MenuDayTree::Kind::LinkedRecipe:
        // The node's object is taken as a CRecipe without a check. When the recipe has no icon of
        // its own, the default recipe icon from the settings is used.
        return static_cast<const CRecipe*>(node.object)
            ->EffectiveIcon(m_settings.DefaultIcon(static_cast<int>(NodeKind::Recipe)));
    case MenuDayTree::Kind::UnlinkedRecipe:
        return IconCatalog::NotFound;
    // Every other kind gets the ingredient picture.
    default:
        return IconCatalog::Ingredient;
    }
}

CObject* MenuTreeItems::ObjectOf(const QTreeWidgetItem* item) {
    // Gives null for a null item, and for an item with nothing stored.
    return item != nullptr ? static_cast<CObject*>(item->data(0, kObjectRole).value<void*>()) : nullptr;
}

bool MenuTreeItems::IsDay(const QTreeWidgetItem* item) {
    // A day is known by a valid date in the date role, not by its kind.
    return item != nullptr && item->data(0, kDateRole).isValid();
}

QDate MenuTreeItems::DateOf(const QTreeWidgetItem* item) {
    return item != nullptr ? item->data(0, kDateRole).toDate() : QDate();
}

const QTreeWidgetItem* MenuTreeItems::DayOf(const QTreeWidgetItem* item) {
    // Climbs from the item up to the nearest day item. Gives null for the root and for anything
    // outside a day.
    while (item != nullptr && !IsDay(item)) {
        item = item->parent();
    }
    return item;
}
