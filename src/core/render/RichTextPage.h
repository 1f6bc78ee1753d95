// The text form of a book, chapter or recipe in the settings' styles, for the rich-text view and the RTF export.
#pragma once

#include "core/render/StyledText.h"

class CRecipe;
class CRecipeObj;
class UnitTables;

// The text form of a book, chapter or recipe in the settings' styles: the
// title, then the introduction, or the ingredient lines and the
// instructions. Ingredients are written in the "Ingredient Format" given;
// format 2 lays them out as a table.
class RichTextPage {
public:
    // units (when given) convert the amounts to the user's display units.
    RichTextPage(const UnitTables* units, int ingredientFormat) : m_units(units), m_format(ingredientFormat) {}

    // As the RTF export writes it: unscaled, each section closed with blank
    // lines so that the next one stands apart.
    StyledText Section(const CRecipeObj& object) const;

    // As the rich-text view shows it: a recipe scaled by the portion of the
    // navigation pane, its title marked with the portion when that is not 1.
    StyledText Display(const CRecipeObj& object, int portionNumerator, int portionDenominator) const;

private:
    void AddRecipe(StyledText& text, const CRecipe& recipe, std::string title, double factor) const;
    std::string IngredientLines(const CRecipe& recipe, double factor) const;

    const UnitTables* m_units;
    int m_format;
};
