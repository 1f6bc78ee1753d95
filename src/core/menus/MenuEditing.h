// The menu dialog's edits of a menu without the dialog: a new menu for a date, and writing the edited tree back.
#pragma once

#include "core/menus/CSBMenu.h"
#include "core/menus/MenuDates.h"

#include <memory>
#include <string>
#include <vector>

// The menu dialog's work on the model, without the dialog. A new menu for a
// date recurs on that day every year with the three usual meals; an edited
// menu is written back from the dialog's tree, meal node by meal node.
namespace MenuEditing {

// One meal node of the dialog's tree with its item nodes, in tree order.
struct MealRows {
    std::string name;
    std::vector<CSBMeal::Item> items;
};

// The day of the month, no weekday, the month, every year; "Breakfast",
// "Lunch" and "Dinner".
std::unique_ptr<CSBMenu> NewMenuFor(const MenuDates::Date& date);

// The meal's items as the dialog's tree lists them: linked recipes, recipes
// whose book is not open, then simple items, each kind in item order.
std::vector<CSBMeal::Item> ItemsByKind(const CSBMeal& meal);

// The menu takes the rule and the meals of the tree, each meal's items in the
// order of ItemsByKind; two meal nodes of one name become one meal with the
// items of the last of them.
void WriteBack(CSBMenu& menu, const CMenuRule& rule, const std::vector<MealRows>& meals);

// A count typed into the tree: the number it starts with, or the old count
// when it does not start with a number of one or more.
int ReadCount(const std::string& text, int oldCount);

} // namespace MenuEditing
