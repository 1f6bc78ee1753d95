// The nutrients of a menu's meals and days, and their "Nutrition Facts" labels.
#pragma once

#include "core/menus/MenuDay.h"
#include "core/nutrition/NutrientEquation.h"
#include "core/nutrition/NutrientTotals.h"

#include <string>

namespace Nutrient {
class Database;
}

// The nutrients of a menu's meals and days: a linked recipe counts one
// serving (its table divided by its servings) whatever the planned count,
// and a simple item linked to a food counts its count of its portion.
class MenuNutrition {
public:
    explicit MenuNutrition(Nutrient::Database& database) : m_database(database), m_equations(database) {}

    Nutrient::NutrientTotals MealTotals(const MenuDay::Meal& meal) const;
    // The label of one serving of the totals; empty when they hold nothing.
    // links adds the anchors the display view answers.
    std::string Label(const Nutrient::NutrientTotals& totals, bool links) const;

private:
    void AddItem(const CSBMeal::Item& item, Nutrient::NutrientTotals& totals) const;

    Nutrient::Database& m_database;
    Nutrient::NutrientEquation m_equations;
};
