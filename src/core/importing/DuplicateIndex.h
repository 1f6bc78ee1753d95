// Finds the recipe of a book that an imported recipe duplicates, by a hash of its title and content.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class CRecipe;
class CRecipeBook;

// The recipes of a book by title, to find what an imported recipe
// duplicates without comparing it with every recipe of the book.
//
// A duplicate is a recipe with the same title, compared ignoring case and the
// blanks around it. It is identical when its ingredient lines (amount, unit,
// description, in order) and its instructions are the same too: importing it
// again changes nothing, so it is skipped unasked. A duplicate that differs
// is a conflict the caller resolves.
class DuplicateIndex {
public:
    struct Match {
        CRecipe* existing = nullptr;
        bool identical = false;
    };

    explicit DuplicateIndex(const CRecipeBook& book);

    // The identical recipe when there is one, else the first of the same
    // title, else none.
    Match Find(const CRecipe& incoming) const;
    void Add(CRecipe& recipe);

    static std::string TitleKey(const CRecipe& recipe);
    static std::string Content(const CRecipe& recipe);

private:
    struct Entry {
        CRecipe* recipe;
        std::size_t contentHash;
    };

    std::unordered_map<std::string, std::vector<Entry>> m_byTitle;
};
