// Finding recipes in the open books: the word search, by index or by scanning, and What Can I Make?.
#pragma once

#include "core/finding/RecipeQuery.h"
#include "core/model/CRecipeBook.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class HaveList;
class RequiredIngredients;

namespace Tovik {
class Dictionary;
}

// Finds recipes in a list of books that the caller owns and may change at any
// time. What the finder builds from the books (the word index, the required
// ingredient names) is checked against the books' edit stamps before every
// query and built again when a book was opened, closed or edited since, so a
// search never hands back a deleted recipe or misses a new one.
class RecipeFinder {
public:
    using Books = std::vector<std::unique_ptr<CRecipeBook>>;
    // Called once per recipe while a search or a build visits them.
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    // The "Indexed Search" setting: look words up in an index, or scan every
    // recipe's text.
    enum class Method { Indexed, Scanning };

    explicit RecipeFinder(const Books& books);
    ~RecipeFinder();
    RecipeFinder(const RecipeFinder&) = delete;
    RecipeFinder& operator=(const RecipeFinder&) = delete;

    void SetProgress(Progress progress) { m_progress = std::move(progress); }

    // The books in their order, and in each book its own recipes before those
    // of each chapter in turn.
    static std::vector<CRecipe*> RecipesInOrder(const Books& books);

    // Each matching recipe once: scanning gives recipe order, the index the
    // order its lookups found them in.
    std::vector<CRecipe*> Search(std::string_view query, WordMatch match, Method method);
    // The recipes, in recipe order, whose required ingredients are all on hand.
    std::vector<CRecipe*> WhatCanIMake(const HaveList& have);

    // Forgets everything built from the books; the next query builds anew.
    void DropIndex();
    bool HasIndex() const { return m_index != nullptr; }
    // The bytes of the word index; 0 without one.
    std::size_t IndexMemory() const;

private:
    using Stamps = std::vector<std::pair<const CRecipeBook*, std::uint64_t>>;

    Stamps CurrentStamps() const;
    // Drops what was built when the books changed since it was built.
    void Refresh();
    const std::vector<CRecipe*>& Recipes();
    Tovik::Dictionary& Index();
    std::vector<CRecipe*> SearchIndex(std::string_view query, WordMatch match);
    std::vector<CRecipe*> Scan(std::string_view query, WordMatch match);
    void Step(std::size_t done, std::size_t total) const;

    const Books& m_books;
    Progress m_progress;
    Stamps m_builtFrom;
    std::vector<CRecipe*> m_recipes;
    bool m_haveRecipes = false;
    std::unique_ptr<Tovik::Dictionary> m_index;
    std::unique_ptr<RequiredIngredients> m_required;
};
