// The nodes a tree shows for one menu day: the day, its meals and their items, each with what it points at.
#pragma once

#include "core/menus/CSBMenu.h"
#include "core/menus/MenuDates.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CObject;

// The nodes the menu pane and the Contents tree show for one day: the day
// ("Tuesday, March 01, 2005"), below it one node per meal name of the day's
// menus in order of first appearance, and below each meal the items of every
// matching menu's meal of that name, menu after menu, each menu's items
// grouped by kind. The windows turn these into tree items with pictures.
class MenuDayTree {
public:
    enum class Kind { Day, Meal, LinkedRecipe, UnlinkedRecipe, SimpleItem };

    struct Node {
        Kind kind = Kind::Day;
        std::string label;
        // What the node carries: the recipe of a linked recipe, the menu of
        // any other item, nothing for days and meals.
        CObject* object = nullptr;
        std::vector<Node> children;
    };

    // The day's node; it has no children when no menu applies to the day.
    static Node Day(std::span<const std::unique_ptr<CSBMenu>> menus, const MenuDates::Date& date);

private:
    static Node Item(const CSBMeal::Item& item, CSBMenu& menu);
};
