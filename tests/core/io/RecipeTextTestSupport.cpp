// Reads recipe text into a book for the import tests, and lists the recipes and ingredient lines to check.
#include "RecipeTextTestSupport.h"

#include "core/io/RecipeTextDecoder.h"
#include "core/quantities/UnitTables.h"

#include <ostream>

// Decodes the bytes and walks them into a new book, the same two steps an import takes. The unit
// tables are built once and shared by every call.
ReadBook ReadRecipeText(std::string_view bytes) {
    static const UnitTables units;
    // The book is created before the walk so the walk can fill it, with the result assigned
    // afterwards.
    ReadBook read{std::make_unique<CRecipeBook>(1), {}};
    read.result = RecipeTextWalker(units).ReadInto(RecipeTextDecoder::Decode(bytes), *read.book);
    return read;
}

// Gathers top-level recipes first, then each chapter's recipes in chapter order.
std::vector<const CRecipe*> AllRecipes(const CRecipeBook& book) {
    std::vector<const CRecipe*> recipes;
    for (const auto& recipe : book.Recipes()) {
        recipes.push_back(recipe.get());
    }
    for (const auto& chapter : book.Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            recipes.push_back(recipe.get());
        }
    }
    return recipes;
}

// Copies each ingredient's amount, unit and description into strings, so whole lists compare with
// one EXPECT_EQ.
std::vector<IngredientParts> IngredientsOf(const CRecipe& recipe) {
    std::vector<IngredientParts> parts;
    for (const auto& line : recipe.Ingredients()) {
        parts.push_back({std::string(line.Amount()), std::string(line.Unit()), std::string(line.Description())});
    }
    return parts;
}

// Google Test picks up this overload for IngredientParts, so failures show each ingredient as
// [amount|unit|description].
void PrintTo(const IngredientParts& parts, std::ostream* out) {
    *out << '[' << parts.amount << '|' << parts.unit << '|' << parts.description << ']';
}
