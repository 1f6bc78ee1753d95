// Building a recipe's search text and matching a query against it by scanning.
#include "core/finding/RecipeQuery.h"

#include "core/model/CRecipe.h"
#include "core/search/Dictionary.h"

std::string RecipeQuery::SearchText(const CRecipe& recipe) {
    std::string text;
    text.reserve(recipe.Title().size() + recipe.Keywords().size() + recipe.Text().size() + recipe.Comments().size() +
                 recipe.Ingredients().size() * 24);
    text.append(recipe.Title()).append(" ").append(recipe.Keywords()).append(" ");
    text.append(recipe.Text()).append(" ").append(recipe.Comments());
    for (const auto& line : recipe.Ingredients()) {
        text.append(" ").append(line.NameKey());
    }
    return text;
}

bool RecipeQuery::MatchesQuery(const CRecipe& recipe, std::string_view query, WordMatch match) {
    const std::string text = Tovik::Dictionary::Upper(SearchText(recipe));
    const std::string upperQuery = Tovik::Dictionary::Upper(query);
    std::size_t position = 0;
    std::string token;
    bool anyToken = false;
    while (Tovik::Dictionary::NextToken(upperQuery, position, token)) {
        // An empty phrase ("") is in every text; it asks for nothing, so it
        // neither matches every recipe nor counts as a word of the query.
        if (token.empty()) {
            continue;
        }
        anyToken = true;
        const bool found = text.find(token) != std::string::npos;
        if (found && match == WordMatch::Any) {
            return true;
        }
        if (!found && match == WordMatch::All) {
            return false;
        }
    }
    return match == WordMatch::All && anyToken;
}
