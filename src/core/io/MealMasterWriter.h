// Writing recipes as Meal-Master text, the exchange format most recipe programs and archives read.
#pragma once

#include <string>
#include <string_view>

class CRecipe;
class UnitTables;

// Writes recipes as Meal-Master text: the banner, title, categories and
// yield, the ingredients in their columns (amount, two-letter unit,
// description), the wrapped instructions and the closing line.
class MealMasterWriter {
public:
    explicit MealMasterWriter(const UnitTables& units) : m_units(units) {}

    void WriteRecipe(std::string& out, const CRecipe& recipe) const;
    // The unit as the format's two-letter code ("c", "tb", "ts", ...), or the
    // unit's own text when the format has no code for it.
    std::string UnitCode(std::string_view unit) const;

private:
    void WriteIngredients(std::string& out, const CRecipe& recipe) const;

    const UnitTables& m_units;
};
