// Writing recipes as MasterCook export text, the other exchange format recipe programs read.
#pragma once

#include <string>
#include <string_view>

class CRecipe;
class UnitTables;

// Writes recipes as MasterCook export text: the centred banner and title, the
// labelled lines (by, serving size and time, categories), the ingredient
// table, the instructions, and the row of spaced hyphens that ends a recipe.
class MasterCookWriter {
public:
    explicit MasterCookWriter(const UnitTables& units) : m_units(units) {}

    void WriteRecipe(std::string& out, const CRecipe& recipe) const;
    // The unit as the format spells it out ("cup", "tablespoons", ...), or the
    // unit's own text.
    std::string MeasureWord(std::string_view unit, double amount) const;

private:
    void WriteIngredients(std::string& out, const CRecipe& recipe) const;

    const UnitTables& m_units;
};
