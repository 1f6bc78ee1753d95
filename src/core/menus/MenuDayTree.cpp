// Building the nodes of one menu day: its meals merged by name and their items grouped by kind.
#include "core/menus/MenuDayTree.h"

#include "core/menus/MenuDay.h"
#include "core/model/CRecipe.h"

MenuDayTree::Node MenuDayTree::Day(std::span<const std::unique_ptr<CSBMenu>> menus, const MenuDates::Date& date) {
    std::vector<CSBMenu*> matching;
    for (const auto& menu : menus) {
        if (menu->MatchesDate(date)) {
            matching.push_back(menu.get());
        }
    }
    Node day{Kind::Day, MenuDates::LongDate(date), nullptr, {}};
    const MenuDay collected = MenuDay::Collect(std::span<CSBMenu* const>(matching), date);
    for (const MenuDay::Meal& meal : collected.Meals()) {
        Node& mealNode = day.children.emplace_back(Node{Kind::Meal, meal.name, nullptr, {}});
        for (CSBMenu* menu : matching) {
            // A menu's first meal of the name is the one the day shows.
            if (const CSBMeal* part = menu->FindMeal(meal.name)) {
                for (const CSBMeal::Item* item : MenuDay::ItemsByKind(*part)) {
                    mealNode.children.push_back(Item(*item, *menu));
                }
            }
        }
    }
    return day;
}

// A recipe item whose book is not open carries its menu, as a simple item does.
MenuDayTree::Node MenuDayTree::Item(const CSBMeal::Item& item, CSBMenu& menu) {
    Node node{Kind::SimpleItem, MenuDay::ItemText(item), &menu, {}};
    if (item.kind == CSBMeal::Item::LinkedRecipe && item.recipe != nullptr) {
        node.kind = Kind::LinkedRecipe;
        node.object = item.recipe;
    } else if (item.kind == CSBMeal::Item::LinkedRecipe || item.kind == CSBMeal::Item::UnlinkedRecipe) {
        node.kind = Kind::UnlinkedRecipe;
    }
    return node;
}
