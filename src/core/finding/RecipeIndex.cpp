// Keeping the recipe and ingredient entries sorted as recipes come and go, and finding typed beginnings.
#include "core/finding/RecipeIndex.h"

#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Both helpers search by key alone, so the vectors must stay sorted by key. Rebuild, Add and
// AddIngredients keep them that way.
template <class Entry>
auto LowerBound(std::vector<Entry>& entries, const std::string& key) {
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const Entry& entry, const std::string& wanted) { return entry.key < wanted; });
}

// Every key that begins with the typed key sorts at or after it and before any larger key that
// does not. The lower bound is therefore the first such entry if one exists: "cre" gives "CRE",
// which lands on "CREAM" before "CREPES". Empty text matches entry 0 of a non-empty vector.
template <class Entry>
std::optional<std::size_t> FirstStartingWith(const std::vector<Entry>& entries, std::string_view typed) {
    const std::string key = RecipeIndex::Key(typed);
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), key,
                         [](const Entry& entry, const std::string& wanted) { return entry.key < wanted; });
    if (found == entries.end() || !found->key.starts_with(key)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - entries.begin());
}

// Recipes are visited book by book, each book's own recipes before its chapters'. That order
// decides how Rebuild's stable sort breaks ties.
template <class Visit>
void ForEachRecipe(const std::vector<CRecipeBook*>& books, Visit visit) {
    for (CRecipeBook* book : books) {
        for (const auto& recipe : book->Recipes()) {
            visit(*recipe);
        }
        for (const auto& chapter : book->Chapters()) {
            for (const auto& recipe : chapter->Recipes()) {
                visit(*recipe);
            }
        }
    }
}

} // namespace

// Without " -- ", find gives npos and the whole description is kept. A blank is dropped at the
// start or after another blank, tabs become spaces, and one trailing space is trimmed afterwards,
// so "  soft \t butter  -- melted" gives "soft butter".
std::string RecipeIndex::IngredientName(std::string_view description) {
    const auto preparation = description.find(" -- ");
    description = description.substr(0, preparation);
    std::string name;
    for (const char c : description) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (name.empty() || name.back() == ' ')) {
            continue;
        }
        name += blank ? ' ' : c;
    }
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name;
}

// Upper case with the accented Latin letters folded to their base letter, so
// that "crêpes" sorts beside "crepes" and typing "cre" finds either.
std::string RecipeIndex::Key(std::string_view name) {
    // A two-byte UTF-8 sequence led by 0xC3 becomes the one table character at its second byte
    // minus 0x80, so a key can be shorter than its name. Only ASCII a to z are upper-cased, and
    // every other byte, including other multi-byte sequences, is copied unchanged.
    static constexpr std::string_view kBase = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO/OUUUUYTY";
    std::string key;
    key.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0U;
        if (c == 0xC3 && next >= 0x80 && next <= 0xBF) {
            key += kBase[next - 0x80];
            ++i;
            continue;
        }
        key += static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
    }
    return key;
}

// A full build gathers each ingredient's recipes through a hash of its key
// and sorts once at the end, rather than inserting entry by entry.
void RecipeIndex::Rebuild(const std::vector<CRecipeBook*>& books) {
    m_recipes.clear();
    m_ingredients.clear();
    // entryOf maps each key to its entry's place while m_ingredients is still unsorted. Those
    // places stop being valid at the sort below, which is why the map stays local.
    std::unordered_map<std::string, std::size_t> entryOf;
    ForEachRecipe(books, [&](CRecipe& recipe) {
        m_recipes.push_back({Key(recipe.Title()), &recipe});
        for (const auto& ingredient : recipe.Ingredients()) {
            std::string name = IngredientName(ingredient.Description());
            if (name.empty()) {
                continue;
            }
            std::string key = Key(name);
            const auto [found, added] = entryOf.try_emplace(key, m_ingredients.size());
            if (added) {
                m_ingredients.push_back({std::move(key), std::move(name), {}});
            }
            std::vector<CRecipe*>& recipes = m_ingredients[found->second].recipes;
            // All lines of one recipe are visited together, so a recipe already listed for this
            // ingredient can only be the last one. Checking back() therefore skips a name that
            // appears twice within a recipe.
            if (recipes.empty() || recipes.back() != &recipe) {
                recipes.push_back(&recipe);
            }
        }
    });
    // The sort is stable, so recipes with equal titles keep book order. Ingredient keys are unique
    // through entryOf, so their sort needs no stability.
    std::stable_sort(m_recipes.begin(), m_recipes.end(),
                     [](const RecipeEntry& a, const RecipeEntry& b) { return a.key < b.key; });
    std::sort(m_ingredients.begin(), m_ingredients.end(),
              [](const IngredientEntry& a, const IngredientEntry& b) { return a.key < b.key; });
}

void RecipeIndex::Add(CRecipe& recipe) {
    std::string key = Key(recipe.Title());
    // upper_bound places the new recipe after every entry with an equal key, so recipes already in
    // the index keep their places.
    const auto at =
        std::upper_bound(m_recipes.begin(), m_recipes.end(), key,
                         [](const std::string& wanted, const RecipeEntry& entry) { return wanted < entry.key; });
    m_recipes.insert(at, {std::move(key), &recipe});
    AddIngredients(recipe);
}

void RecipeIndex::AddIngredients(CRecipe& recipe) {
    for (const auto& ingredient : recipe.Ingredients()) {
        std::string name = IngredientName(ingredient.Description());
        if (name.empty()) {
            continue;
        }
        std::string key = Key(name);
        // A new ingredient is inserted at its sorted place. std::find stops a recipe that names
        // the ingredient twice from being listed twice; a new recipe goes at the end of the list.
        auto at = LowerBound(m_ingredients, key);
        if (at == m_ingredients.end() || at->key != key) {
            at = m_ingredients.insert(at, {std::move(key), std::move(name), {}});
        }
        if (std::find(at->recipes.begin(), at->recipes.end(), &recipe) == at->recipes.end()) {
            at->recipes.push_back(&recipe);
        }
    }
}

// The recipe's title and ingredients may have changed since it was added, so
// its entries are found by the recipe itself, not by its present names.
void RecipeIndex::Remove(const CRecipe& recipe) {
    // Every ingredient entry is visited, and entries left with no recipe are then removed, so a
    // typed beginning never finds an ingredient that no recipe uses.
    std::erase_if(m_recipes, [&](const RecipeEntry& entry) { return entry.recipe == &recipe; });
    for (IngredientEntry& entry : m_ingredients) {
        std::erase(entry.recipes, &recipe);
    }
    std::erase_if(m_ingredients, [](const IngredientEntry& entry) { return entry.recipes.empty(); });
}

// Removing first means a title or ingredient lines dropped in the edit leave no entries behind.
void RecipeIndex::Refresh(CRecipe& recipe) {
    Remove(recipe);
    Add(recipe);
}

std::optional<std::size_t> RecipeIndex::FirstRecipeStartingWith(std::string_view typed) const {
    return FirstStartingWith(m_recipes, typed);
}

std::optional<std::size_t> RecipeIndex::FirstIngredientStartingWith(std::string_view typed) const {
    return FirstStartingWith(m_ingredients, typed);
}
