// What one day's menus plan: the menus whose rules match it and their meals merged by name.
#pragma once

#include "core/menus/CSBMenu.h"
#include "core/menus/MenuDates.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// What one day's menus plan: the menus whose rules match the day, in list
// order, and the day's meals, one per name in order of first appearance,
// each holding the first meal of that name of every menu that has one.
class MenuDay {
public:
    struct Meal {
        std::string name;
        std::vector<const CSBMeal*> parts;
    };

    static MenuDay Collect(std::span<const std::unique_ptr<CSBMenu>> menus, const MenuDates::Date& date);
    static MenuDay Collect(std::span<CSBMenu* const> menus, const MenuDates::Date& date);

    const MenuDates::Date& Date() const { return m_date; }
    const std::vector<const CSBMenu*>& Menus() const { return m_menus; }
    const std::vector<Meal>& Meals() const { return m_meals; }
    bool HasMenus() const { return !m_menus.empty(); }

    // A meal's items as the trees list them: each menu's items in turn,
    // linked recipes first, then recipes whose book is not open, then simple
    // items, in item order within a kind.
    static std::vector<const CSBMeal::Item*> ItemsByKind(const Meal& meal);
    // One menu's part of a meal in that order.
    static std::vector<const CSBMeal::Item*> ItemsByKind(const CSBMeal& part);
    // A meal's items in plain order, menu after menu.
    static std::vector<const CSBMeal::Item*> ItemsInOrder(const Meal& meal);

    // The item as pages and trees show it: its name without the portion, and
    // " (3)" for three portions.
    static std::string ItemText(const CSBMeal::Item& item);
    // The days of the month (1 to 31) on which at least one menu applies.
    static std::vector<int> DaysWithMenus(std::span<const std::unique_ptr<CSBMenu>> menus,
                                          std::chrono::year_month month);

private:
    explicit MenuDay(const MenuDates::Date& date) : m_date(date) {}
    void Add(const CSBMenu& menu);

    MenuDates::Date m_date;
    std::vector<const CSBMenu*> m_menus;
    std::vector<Meal> m_meals;
};
