// The recipe finder: what it builds from the open books, when it builds it again, and its queries.
#include "core/finding/RecipeFinder.h"

#include "core/finding/HaveList.h"
#include "core/finding/RequiredIngredients.h"
#include "core/model/CRecipeBook.h"
#include "core/search/Dictionary.h"

namespace {

// The index stores each recipe's position in recipe order, not its address:
// positions go up as the index is filled, so every word's list is sorted and
// the dictionary intersects all-word searches by merging.
Tovik::Dictionary::Object ObjectFor(std::size_t position) {
    // The position is offset by one so that the first recipe's object is never a null pointer, and
    // PositionOf takes the one away again: recipe 0 is stored as 1 and read back as 0.
    return reinterpret_cast<Tovik::Dictionary::Object>(position + 1);
}

std::size_t PositionOf(Tovik::Dictionary::Object object) {
    return reinterpret_cast<std::uintptr_t>(object) - 1;
}

} // namespace

RecipeFinder::RecipeFinder(const Books& books) : m_books(books) {}

RecipeFinder::~RecipeFinder() = default;

// Only pointers are gathered and the books keep ownership; Refresh throws this list away when any
// book's stamp changes.
std::vector<CRecipe*> RecipeFinder::RecipesInOrder(const Books& books) {
    std::vector<CRecipe*> recipes;
    for (const auto& book : books) {
        for (const auto& recipe : book->Recipes()) {
            recipes.push_back(recipe.get());
        }
        for (const auto& chapter : book->Chapters()) {
            for (const auto& recipe : chapter->Recipes()) {
                recipes.push_back(recipe.get());
            }
        }
    }
    return recipes;
}

std::vector<CRecipe*> RecipeFinder::Search(std::string_view query, WordMatch match, Method method) {
    Refresh();
    return method == Method::Indexed ? SearchIndex(query, match) : Scan(query, match);
}

// Refresh must run first, since it may have reset m_required. Once built, the same
// RequiredIngredients serves every later have-list until the books change.
std::vector<CRecipe*> RecipeFinder::WhatCanIMake(const HaveList& have) {
    Refresh();
    if (!m_required) {
        m_required = std::make_unique<RequiredIngredients>(Recipes());
    }
    return m_required->Makeable(have);
}

// Clearing m_builtFrom as well means the next Refresh sees a difference whenever any book is open,
// so nothing built before the drop is reused.
void RecipeFinder::DropIndex() {
    m_builtFrom.clear();
    m_recipes.clear();
    m_haveRecipes = false;
    m_index.reset();
    m_required.reset();
}

std::size_t RecipeFinder::IndexMemory() const {
    return m_index ? m_index->MemoryUsed() : 0;
}

// There is one pair per book, in list order. A book added, removed, moved to another place in the
// list or edited therefore gives an unequal vector.
RecipeFinder::Stamps RecipeFinder::CurrentStamps() const {
    Stamps stamps;
    stamps.reserve(m_books.size());
    for (const auto& book : m_books) {
        stamps.emplace_back(book.get(), book->EditStamp());
    }
    return stamps;
}

void RecipeFinder::Refresh() {
    Stamps stamps = CurrentStamps();
    if (stamps == m_builtFrom) {
        return;
    }
    // DropIndex clears m_builtFrom, so the new stamps can only be stored after it.
    DropIndex();
    m_builtFrom = std::move(stamps);
}

const std::vector<CRecipe*>& RecipeFinder::Recipes() {
    if (!m_haveRecipes) {
        m_recipes = RecipesInOrder(m_books);
        m_haveRecipes = true;
    }
    return m_recipes;
}

// The index is built only on the first indexed search after a drop. The progress callback sees one
// step per recipe added, for example 3 of 200.
Tovik::Dictionary& RecipeFinder::Index() {
    if (m_index) {
        return *m_index;
    }
    const auto& recipes = Recipes();
    auto index = std::make_unique<Tovik::Dictionary>();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        index->AddDistinctText(RecipeQuery::SearchText(*recipes[i]), ObjectFor(i));
        Step(i + 1, recipes.size());
    }
    m_index = std::move(index);
    return *m_index;
}

std::vector<CRecipe*> RecipeFinder::SearchIndex(std::string_view query, WordMatch match) {
    Tovik::Dictionary::ObjectList found;
    // Index() must run before m_recipes is read below, because it fills that list through
    // Recipes(). A recipe found by several words can come back more than once, so listed keeps
    // only its first appearance.
    Index().Search(query, match == WordMatch::All, found, true);
    std::vector<char> listed(m_recipes.size());
    std::vector<CRecipe*> results;
    for (const auto object : found) {
        const std::size_t position = PositionOf(object);
        if (listed[position] == 0) {
            listed[position] = 1;
            results.push_back(m_recipes[position]);
        }
    }
    return results;
}

std::vector<CRecipe*> RecipeFinder::Scan(std::string_view query, WordMatch match) {
    const auto& recipes = Recipes();
    std::vector<CRecipe*> results;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        if (RecipeQuery::MatchesQuery(*recipes[i], query, match)) {
            results.push_back(recipes[i]);
        }
        Step(i + 1, recipes.size());
    }
    return results;
}

void RecipeFinder::Step(std::size_t done, std::size_t total) const {
    if (m_progress) {
        m_progress(done, total);
    }
}
