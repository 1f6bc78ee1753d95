// The month-style calendar of a menu page: weekday heads, one cell per day, grey cells outside the range.
#pragma once

#include "core/menus/MenuDay.h"
#include "core/render/CHColor.h"
#include "core/render/CHTable.h"

#include <memory>
#include <string>

class MenuItemsHtml;
struct MenuPageStyles;

// The month-style calendar of a menu page: a row of weekday heads, grey
// cells before the first day and after the last, and one cell per day in
// between. The months alternate between white and yellow so a range over two
// months shows where the second begins. On screen each day shows its meals;
// in an export the calendar is small and only links to the days listed below.
class MenuCalendar {
public:
    enum class Layout { Screen, Export };

    MenuCalendar(const MenuPageStyles& styles, Layout layout, const MenuDates::Date& start);

    // Every day passes here first, in order, so the months take turns.
    void StartDay(const MenuDates::Date& date);
    // Screen: the day's number and its meals, or an empty cell when it has none.
    void AddDay(const MenuDay& day, const MenuItemsHtml& items);
    // Export: the day's number linking to its table on the data page.
    void AddLinkedDay(const MenuDates::Date& date, int position, const std::string& dataPage);
    // Export: the day's number alone, for a day without menus.
    void AddPlainDay(const MenuDates::Date& date);
    // Fills the last week up to Saturday.
    void Finish(const MenuDates::Date& last);

    // The table, handed over once to whatever shows it; filling goes on.
    std::unique_ptr<CHTable> Release() { return std::move(m_owned); }

private:
    void AddHeadRow();
    void AddGreyCells(int count);
    CHCell& AddMonthCell();
    void AddMeals(CHTable& inner, const MenuDay& day, const MenuItemsHtml& items) const;

    const MenuPageStyles& m_styles;
    Layout m_layout;
    std::unique_ptr<CHTable> m_owned;
    CHTable* m_table;
    CHColor m_monthColor;
    CHColor m_contrastColor;
    int m_month = 0;
};
