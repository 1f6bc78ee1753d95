// The tree items of menu days, shared by the menu pane and the Contents tree.
#pragma once

#include "core/menus/MenuDayTree.h"

#include <QDate>

class CObject;
class CSettings;
class QTreeWidgetItem;

// Turns the nodes of a menu day into tree items with their pictures: the
// calendar for a day, the meal picture for a meal, the recipe's own icon for
// a linked recipe, "Not Found" for a recipe whose book is not open and
// "Ingredient" for a simple item. Each item keeps what its node carries and
// its kind; a day item keeps its date.
class MenuTreeItems {
public:
    // The roles the items keep their data under; the object role is the one
    // the Contents tree reads its objects from.
    static constexpr int kObjectRole = Qt::UserRole;
    static constexpr int kKindRole = kObjectRole + 1;
    static constexpr int kDateRole = kObjectRole + 2;

    explicit MenuTreeItems(const CSettings& settings) : m_settings(settings) {}

    // The day's item with its meals and items below it, all collapsed.
    QTreeWidgetItem* NewDay(const MenuDayTree::Node& day, const QDate& date) const;

    static CObject* ObjectOf(const QTreeWidgetItem* item);
    static bool IsDay(const QTreeWidgetItem* item);
    static QDate DateOf(const QTreeWidgetItem* item);
    // The day item an item belongs to: itself, or the day above its meal; none above the days.
    static const QTreeWidgetItem* DayOf(const QTreeWidgetItem* item);

private:
    QTreeWidgetItem* NewItem(const MenuDayTree::Node& node) const;
    int IconOf(const MenuDayTree::Node& node) const;

    const CSettings& m_settings;
};
