// A recipe's search text and the scanning match of a query against it.
#pragma once

#include <string>
#include <string_view>

class CRecipe;

// Whether a search wants any of its words or all of them.
enum class WordMatch { Any, All };

// A recipe's search text, the same for scanning and for the word index, and
// the scanning search's match of a query against it.
class RecipeQuery {
public:
    // Title, keywords, instructions, comments and each ingredient line's
    // name, separated by spaces.
    static std::string SearchText(const CRecipe& recipe);

    // Every word or quoted phrase of the query is looked for anywhere in the
    // search text, ignoring case; no word is too short or too common here.
    static bool MatchesQuery(const CRecipe& recipe, std::string_view query, WordMatch match);
};
