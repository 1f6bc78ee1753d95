// What a menu page gathers from its items to append: the merged shopping list and the recipes with their counts.
#pragma once

#include "core/menupage/MenuShoppingList.h"
#include "core/menus/CSBMeal.h"

#include <optional>
#include <unordered_set>
#include <vector>

class CRecipe;
class UnitTables;

// What a menu page gathers from its items, on request, to append after the
// days: the shopping list of everything needed and the planned recipes, each
// once, in order of first appearance with the count it was first planned with.
class MenuAppendix {
public:
    struct PlannedRecipe {
        CRecipe* recipe = nullptr;
        int count = 1;
    };

    enum Parts { kNothing = 0, kShoppingList = 1, kRecipes = 2 };

    MenuAppendix(const UnitTables& units, int parts);

    // A linked recipe adds its ingredients times the count; a simple item
    // adds itself as an ingredient of that amount.
    void AddItem(const CSBMeal::Item& item);

    const MenuShoppingList* ShoppingList() const { return m_shopping ? &*m_shopping : nullptr; }
    const std::vector<PlannedRecipe>& Recipes() const { return m_recipes; }
    bool WantsRecipes() const { return (m_parts & kRecipes) != 0; }

private:
    void CollectRecipe(CRecipe& recipe, int count);

    int m_parts;
    std::optional<MenuShoppingList> m_shopping;
    std::vector<PlannedRecipe> m_recipes;
    std::unordered_set<const CRecipe*> m_collected;
};
