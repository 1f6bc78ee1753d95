// Summing the nutrients of a meal's recipes and linked items, and drawing their labels.
#include "core/menupage/MenuNutrition.h"

#include "core/model/CRecipe.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/RecipeNutrients.h"

using Nutrient::NutrientTotals;

NutrientTotals MenuNutrition::MealTotals(const MenuDay::Meal& meal) const {
    NutrientTotals totals;
    for (const CSBMeal::Item* item : MenuDay::ItemsInOrder(meal)) {
        AddItem(*item, totals);
    }
    return totals;
}

void MenuNutrition::AddItem(const CSBMeal::Item& item, NutrientTotals& totals) const {
    // A linked recipe adds its totals scaled by its servings, whatever item.count says, and it
    // returns here even without nutrient data, so it never falls through to the food-link case.
    if (item.kind == CSBMeal::Item::LinkedRecipe && item.recipe != nullptr) {
        if (Nutrient::RecipeNutrients::Available(*item.recipe, m_database)) {
            totals.AddScaled(Nutrient::RecipeNutrients::Totals(*item.recipe, m_database), item.recipe->Servings());
        }
        return;
    }
    if (item.kind == CSBMeal::Item::SimpleItem && item.foodLink != 0) {
        // The count becomes the amount text (a count of 2 becomes "2"), taken of the item's
        // portion of the linked food.
        totals.AddIngredient(m_equations, std::to_string(item.count), item.Portion(), item.foodLink);
    }
}

std::string MenuNutrition::Label(const NutrientTotals& totals, bool links) const {
    const auto label = totals.BuildLabel(m_database, true, 1, links, 1.0);
    // When no label is built, the result is an empty string, which callers treat as no label.
    return label ? label->GetHtml() : std::string();
}
