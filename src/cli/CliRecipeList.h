// savorbridge-cli: the books a finding command searches and the recipes it prints, as text or JSON.
#pragma once

#include "core/finding/RecipeFinder.h"

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The arguments the finding commands share: the books (every argument that
// ends in ".rcp"), --json, and what is left for the command itself.
class CliRecipeList {
public:
    // Splits the arguments; throws std::runtime_error naming a book that cannot be read.
    explicit CliRecipeList(const std::vector<std::string>& args);

    const RecipeFinder::Books& Books() const { return m_books; }
    const std::vector<std::string>& Rest() const { return m_rest; }
    bool Json() const { return m_json; }

    // Text: one line per recipe, its reference, a tab and its title; with
    // --json, the request, the count and the recipes with their books.
    // An empty text result says so on err with the given message.
    void Print(const std::vector<CRecipe*>& recipes, nlohmann::ordered_json request, const char* noneFound,
               std::ostream& out, std::ostream& err) const;

private:
    RecipeFinder::Books m_books;
    std::vector<std::string> m_rest;
    bool m_json = false;
};
