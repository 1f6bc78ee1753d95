// Writing a menu page's days, list and recipes as plain text.
#include "core/menupage/PlainMenuText.h"

#include "core/model/CRecipe.h"
#include "core/quantities/IngredientLine.h"
#include "core/render/IngredientDisplay.h"

// Plain text keeps only the characters, so the style is ignored.
void PlainMenuText::Text(std::string_view text, [[maybe_unused]] int style) {
    m_out += text;
}

void PlainMenuText::Meal(std::string_view name) {
    // Meals are bulleted at three spaces and items at five, so each item sits under its meal.
    m_out += "\n   · ";
    m_out += name;
    m_out += ':';
}

void PlainMenuText::Item(std::string_view text) {
    m_out += "\n     ";
    m_out += text;
}

void PlainMenuText::Recipe(const CRecipe& recipe) {
    m_out += recipe.Title();
    m_out += "\n\n";
    // Uses the same width rule as the shopping list: 8 for the padded format, 0 otherwise.
    const int width = m_format == kPaddedForm ? 8 : 0;
    for (const auto& ingredient : recipe.Ingredients()) {
        m_out += IngredientLine(IngredientDisplay::Shown(ingredient, &m_units), width, m_format, 0);
    }
    m_out += "\n\n";
    m_out += recipe.Text();
    // Three newlines separate one recipe from the next.
    m_out += "\n\n\n";
}
