// The shopping list a menu page ends with: everything its days need, merged by ingredient and sorted by name.
#pragma once

#include "core/model/CIngredient.h"
#include "core/model/TableQuantityRules.h"

#include <memory>
#include <vector>

class CRecipe;
class UnitTables;

// Everything the planned days need, as the menu page lists it: one entry per
// ingredient and unit family, sorted by name key without regard to case.
// The page's own list; the user's shopping list is never touched by it.
class MenuShoppingList {
public:
    explicit MenuShoppingList(const UnitTables& units) : m_units(units), m_rules(units) {}

    // Adds factor times the line: to the first entry of the same name that
    // can take it, else as a new entry in its sorted place. Lines without a
    // name are left out.
    void Add(const IngredientView& line, double factor);
    // Every ingredient of the recipe, factor times.
    void AddRecipe(const CRecipe& recipe, double factor);
    // A simple menu item read as an ingredient line whose amount is the count.
    void AddSimpleItem(const std::string& text, int count);

    const std::vector<std::unique_ptr<CIngredient>>& Entries() const { return m_entries; }
    const QuantityRules& Rules() const { return m_rules; }

private:
    const UnitTables& m_units;
    TableQuantityRules m_rules;
    std::vector<std::unique_ptr<CIngredient>> m_entries;
};
