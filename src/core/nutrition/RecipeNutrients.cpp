// Filling a recipe's nutrient table, and its totals, handheld text and label from it.
#include "core/nutrition/RecipeNutrients.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/NutrientEquation.h"
#include "core/settings/CSettings.h"

namespace Nutrient {

bool RecipeNutrients::Available(CRecipe& recipe, Database& database) {
    NutrientCache& cache = recipe.Nutrients();
    // A filled table is returned at once, so the totals are computed once and reused until
    // ClearAll empties them.
    if (!cache.Empty()) {
        return true;
    }
    // An earlier attempt that found nothing but errors is not repeated.
    if (cache.ErrorBits() != 0) {
        return false;
    }
    const NutrientEquation equations(database);
    NutrientTotals totals;
    for (const auto& line : recipe.Ingredients()) {
        // Only lines with both a link and a description count; the rest add nothing and set no
        // error bits.
        if (line.Link() != 0 && !line.Description().empty()) {
            totals.AddIngredient(equations, line.Amount(), line.Unit(), line.Link());
        }
    }
    // The result is stored even when empty, keeping whatever bits ToCache carries, so a recipe
    // whose lines all failed is not tried again.
    cache = totals.ToCache(database);
    return !cache.Empty();
}

NutrientTotals RecipeNutrients::Totals(const CRecipe& recipe, const Database& database) {
    NutrientTotals totals;
    totals.LoadCache(recipe.Nutrients(), database);
    return totals;
}

std::string RecipeNutrients::Text(CRecipe& recipe, Database& database) {
    // Called for its side effect of filling the table; its result is ignored, so the servings line
    // is written even when the recipe has no nutrients.
    Available(recipe, database);
    return std::to_string(recipe.Servings()) + "\n" + Totals(recipe, database).NutrientText(database);
}

std::unique_ptr<LabelHtml> RecipeNutrients::Label(CRecipe& recipe, Database& database, const CSettings& settings,
                                                  bool links, double scale) {
    // The checks short-circuit in order, so Available fills the recipe's table only when the
    // setting is on and the database is available.
    if (settings.m_showNutrientInfo == 0 || !database.IsAvailable() || !Available(recipe, database)) {
        return nullptr;
    }
    return Totals(recipe, database)
        .BuildLabel(database, settings.m_showPerServing != 0, recipe.Servings(), links, scale);
}

// Recipes sit both directly in the book and inside chapters; both sets are emptied so the next
// Available refills each from its ingredients.
void RecipeNutrients::ClearAll(CRecipeBook& book) {
    for (const auto& recipe : book.Recipes()) {
        recipe->Nutrients().Clear();
    }
    for (const auto& chapter : book.Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            recipe->Nutrients().Clear();
        }
    }
}

} // namespace Nutrient
