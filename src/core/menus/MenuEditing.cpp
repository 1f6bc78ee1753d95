// Making a menu for a date and writing the dialog's meals and items back into a menu.
#include "core/menus/MenuEditing.h"

#include "core/platform/StringTable.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace MenuEditing {

namespace {

constexpr int kDefaultMealNames = 540;

} // namespace

std::unique_ptr<CSBMenu> NewMenuFor(const MenuDates::Date& date) {
    auto menu = std::make_unique<CSBMenu>();
    menu->SetRule(CMenuRule(MenuDates::DayOfMonth(date), 0, MenuDates::Month(date), 0));
    std::istringstream names(StringTable::Get(kDefaultMealNames));
    for (std::string name; std::getline(names, name);) {
        menu->SetMeal(name);
    }
    return menu;
}

std::vector<CSBMeal::Item> ItemsByKind(const CSBMeal& meal) {
    static constexpr std::array<std::int32_t, 3> kOrder = {CSBMeal::Item::LinkedRecipe, CSBMeal::Item::UnlinkedRecipe,
                                                           CSBMeal::Item::SimpleItem};
    std::vector<CSBMeal::Item> items;
    for (const std::int32_t kind : kOrder) {
        for (const CSBMeal::Item& item : meal.Items()) {
            if (item.kind == kind) {
                items.push_back(item);
            }
        }
    }
    return items;
}

void WriteBack(CSBMenu& menu, const CMenuRule& rule, const std::vector<MealRows>& meals) {
    menu.SetRule(rule);
    menu.Clear(true);
    for (const MealRows& rows : meals) {
        CSBMeal written(rows.name);
        for (const CSBMeal::Item& item : rows.items) {
            written.AddItem(item);
        }
        CSBMeal& meal = menu.SetMeal(rows.name);
        for (const CSBMeal::Item& item : ItemsByKind(written)) {
            meal.AddItem(item);
        }
    }
}

int ReadCount(const std::string& text, int oldCount) {
    // No dish is planned for none or fewer portions; such a count keeps the old one.
    int count = 0;
    return std::sscanf(text.c_str(), "%d", &count) == 1 && count > 0 ? count : oldCount;
}

} // namespace MenuEditing
