// Books, chapters and recipes as styled text: titles, introductions, ingredient lines and instructions.
#include "core/render/RichTextPage.h"

#include "core/model/CRecipe.h"
#include "core/quantities/IngredientLine.h"
#include "core/render/IngredientDisplay.h"
#include "core/settings/CSettings.h"

namespace {

// Closes each section the RTF export writes, so the next book, chapter or recipe starts after
// blank lines. Display leaves it off.
constexpr const char* kSectionEnd = "\n\n\n";

} // namespace

// A recipe's title goes through AddRecipe with its ingredients at factor 1.0, and its instructions
// follow in the RecipeInstructions style. Any other object shows its title and text in its own
// styles.
StyledText RichTextPage::Section(const CRecipeObj& object) const {
    StyledText text;
    if (const auto* recipe = dynamic_cast<const CRecipe*>(&object)) {
        AddRecipe(text, *recipe, recipe->Title(), 1.0);
        text.AddParagraph("\n\n" + recipe->Text() + kSectionEnd, CSettings::RecipeInstructions);
        return text;
    }
    text.AddParagraph(object.Title(), object.TitleStyle());
    text.AddParagraph("\n\n" + object.Text() + kSectionEnd, object.TextStyle());
    return text;
}

StyledText RichTextPage::Display(const CRecipeObj& object, int portionNumerator, int portionDenominator) const {
    StyledText text;
    const auto* recipe = dynamic_cast<const CRecipe*>(&object);
    if (recipe == nullptr) {
        text.AddParagraph(object.Title(), object.TitleStyle());
        text.AddParagraph("\n\n" + object.Text(), object.TextStyle());
        return text;
    }
    std::string title = recipe->Title();
    // A denominator of zero or less, or a portion equal to one such as 2:2, leaves the recipe
    // unscaled and the title unmarked. A portion of 3:2 adds "  (3:2)" to the title and gives
    // factor 1.5.
    const bool scaled = portionDenominator > 0 && portionNumerator != portionDenominator;
    if (scaled) {
        title += "  (" + std::to_string(portionNumerator) + ":" + std::to_string(portionDenominator) + ")";
    }
    const double factor = scaled ? static_cast<double>(portionNumerator) / portionDenominator : 1.0;
    AddRecipe(text, *recipe, std::move(title), factor);
    text.AddParagraph("\n\n" + recipe->Text(), CSettings::RecipeInstructions);
    return text;
}

void RichTextPage::AddRecipe(StyledText& text, const CRecipe& recipe, std::string title, double factor) const {
    text.AddParagraph(std::move(title), CSettings::RecipeTitle);
    std::string ingredients = "\n\n" + IngredientLines(recipe, factor);
    // In the columns form the ingredient lines become a table block, which the RTF writer cuts
    // into rows and cells at line feeds and tabs.
    if (m_format == kColumnsForm) {
        text.AddTable(std::move(ingredients), CSettings::RecipeIngredients);
    } else {
        text.AddParagraph(std::move(ingredients), CSettings::RecipeIngredients);
    }
}

std::string RichTextPage::IngredientLines(const CRecipe& recipe, double factor) const {
    std::string lines;
    const int width = m_format == kPaddedForm ? 8 : 0;
    for (const auto& ingredient : recipe.Ingredients()) {
        // ShownScaled applies the display units in m_units and the factor before IngredientLine
        // formats the line in m_format, so the view and the export scale alike.
        lines += IngredientLine(IngredientDisplay::ShownScaled(ingredient, m_units, factor), width, m_format, 0);
    }
    return lines;
}
