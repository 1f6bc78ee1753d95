// Gathering the menus of a day and merging their meals by name.
#include "core/menus/MenuDay.h"

#include <algorithm>
#include <array>

MenuDay MenuDay::Collect(std::span<const std::unique_ptr<CSBMenu>> menus, const MenuDates::Date& date) {
    MenuDay day(date);
    // Matching menus are added in span order, which fixes both the menu order and the order in
    // which meal names first appear.
    for (const auto& menu : menus) {
        if (menu->MatchesDate(date)) {
            day.Add(*menu);
        }
    }
    return day;
}

MenuDay MenuDay::Collect(std::span<CSBMenu* const> menus, const MenuDates::Date& date) {
    MenuDay day(date);
    // Each pointer is dereferenced, so the span must hold no null entries.
    for (const CSBMenu* menu : menus) {
        if (menu->MatchesDate(date)) {
            day.Add(*menu);
        }
    }
    return day;
}

void MenuDay::Add(const CSBMenu& menu) {
    // The day keeps pointers into the menus, so the menus must outlive it and must not lose their
    // meals meanwhile.
    m_menus.push_back(&menu);
    for (const auto& meal : menu.Meals()) {
        // A menu contributes only the first of its meals of a name.
        if (menu.FindMeal(meal->Name()) != meal.get()) {
            continue;
        }
        // A linear search by name keeps first-appearance order: menu A with Breakfast and Lunch,
        // then menu B with Dinner and Breakfast, gives Breakfast (A, B), Lunch (A), Dinner (B).
        const auto found =
            std::find_if(m_meals.begin(), m_meals.end(), [&](const Meal& known) { return known.name == meal->Name(); });
        if (found == m_meals.end()) {
            m_meals.push_back(Meal{meal->Name(), {meal.get()}});
        } else {
            found->parts.push_back(meal.get());
        }
    }
}

std::vector<const CSBMeal::Item*> MenuDay::ItemsByKind(const Meal& meal) {
    std::vector<const CSBMeal::Item*> items;
    for (const CSBMeal* part : meal.parts) {
        // Ordering is done per part, so kinds are grouped within each menu and not across the
        // whole meal.
        const std::vector<const CSBMeal::Item*> ordered = ItemsByKind(*part);
        items.insert(items.end(), ordered.begin(), ordered.end());
    }
    return items;
}

std::vector<const CSBMeal::Item*> MenuDay::ItemsByKind(const CSBMeal& part) {
    static constexpr std::array<std::int32_t, 3> kOrder = {CSBMeal::Item::LinkedRecipe, CSBMeal::Item::UnlinkedRecipe,
                                                           CSBMeal::Item::SimpleItem};
    std::vector<const CSBMeal::Item*> items;
    // The kind loop is outermost so each pass keeps item order within its kind; an item whose kind
    // is not one of the three is left out.
    for (const std::int32_t kind : kOrder) {
        for (const CSBMeal::Item& item : part.Items()) {
            if (item.kind == kind) {
                items.push_back(&item);
            }
        }
    }
    return items;
}

std::vector<const CSBMeal::Item*> MenuDay::ItemsInOrder(const Meal& meal) {
    std::vector<const CSBMeal::Item*> items;
    for (const CSBMeal* part : meal.parts) {
        for (const CSBMeal::Item& item : part->Items()) {
            items.push_back(&item);
        }
    }
    return items;
}

std::string MenuDay::ItemText(const CSBMeal::Item& item) {
    return item.DisplayName() + item.CountSuffix();
}

std::vector<int> MenuDay::DaysWithMenus(std::span<const std::unique_ptr<CSBMenu>> menus,
                                        std::chrono::year_month month) {
    std::vector<int> days;
    // The real year is passed, so February 2005 checks 28 days and February 2004 checks 29.
    const int last =
        MenuDates::DaysInMonth(static_cast<int>(static_cast<unsigned>(month.month())), static_cast<int>(month.year()));
    for (int day = 1; day <= last; ++day) {
        const MenuDates::Date date{month.year(), month.month(), std::chrono::day(static_cast<unsigned>(day))};
        const bool planned =
            std::any_of(menus.begin(), menus.end(), [&](const auto& menu) { return menu->MatchesDate(date); });
        if (planned) {
            days.push_back(day);
        }
    }
    return days;
}
