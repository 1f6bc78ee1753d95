// Menu days as the calendar and date controls hold them, and back.
#pragma once

#include "core/menus/MenuDates.h"

#include <QDate>

// The menu planner's days are std::chrono dates; Qt's calendar and date
// controls hold QDates. Both count the proleptic Gregorian calendar.
namespace MenuQtDates {

inline QDate ToQDate(const MenuDates::Date& date) {
    return QDate(MenuDates::Year(date), MenuDates::Month(date), MenuDates::DayOfMonth(date));
}

inline MenuDates::Date FromQDate(const QDate& date) {
    return MenuDates::Date{std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
                           std::chrono::day(static_cast<unsigned>(date.day()))};
}

} // namespace MenuQtDates
