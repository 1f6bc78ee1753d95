// Days of March 2005 and the labels below a tree item, for the menu tree tests.
#pragma once

#include "core/menus/MenuDates.h"

#include <QStringList>
#include <QTreeWidgetItem>

namespace MenuTreeTestItems {

inline MenuDates::Date Day(int day, int month = 3) {
    return MenuDates::Date{std::chrono::year(2005), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(day))};
}

inline QStringList Labels(const QTreeWidgetItem* item) {
    QStringList labels;
    for (int i = 0; i < item->childCount(); ++i) {
        labels << item->child(i)->text(0);
    }
    return labels;
}

} // namespace MenuTreeTestItems
