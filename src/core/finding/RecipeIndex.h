// The alphabetical index of the open books: every recipe by title, every ingredient with the recipes using it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CRecipe;
class CRecipeBook;

// The alphabetical index of the open books: every recipe by title, and every
// ingredient by name with the recipes that use it, both sorted ignoring case
// and accents. It follows single recipes added, changed and removed without a
// rebuild, so that a book of a hundred thousand recipes stays quick to edit.
class RecipeIndex {
public:
    struct RecipeEntry {
        std::string key;
        CRecipe* recipe;
    };
    struct IngredientEntry {
        std::string key;
        std::string name;
        std::vector<CRecipe*> recipes;
    };

    void Rebuild(const std::vector<CRecipeBook*>& books);
    void Add(CRecipe& recipe);
    void Remove(const CRecipe& recipe);
    // A recipe's title or ingredients changed.
    void Refresh(CRecipe& recipe);

    const std::vector<RecipeEntry>& Recipes() const { return m_recipes; }
    const std::vector<IngredientEntry>& Ingredients() const { return m_ingredients; }

    // The first entry whose name begins with the typed text, compared as the
    // names are; none when no name does.
    std::optional<std::size_t> FirstRecipeStartingWith(std::string_view typed) const;
    std::optional<std::size_t> FirstIngredientStartingWith(std::string_view typed) const;

    // An ingredient's name: its description without the preparation after
    // " -- " ("butter -- melted" is butter), blanks trimmed and runs of blanks
    // made one.
    static std::string IngredientName(std::string_view description);
    // What names are sorted and compared by: upper case, accented letters as
    // their base letter.
    static std::string Key(std::string_view name);

private:
    void AddIngredients(CRecipe& recipe);

    std::vector<RecipeEntry> m_recipes;
    std::vector<IngredientEntry> m_ingredients;
};
