// The recipes a web page carries as schema.org structured data, read into recipes of the book model.
#pragma once

#include "core/model/CRecipe.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JsonValue;
class UnitTables;

// Nearly every recipe site states its recipe as a schema.org Recipe: JSON-LD
// in a <script type="application/ld+json"> block (alone, in a list, in an
// "@graph", or as a page's "mainEntity"), or else microdata. Reading that
// works for any site without a reader per site. The values become a recipe:
// the ingredient lines split by the program's own ingredient rules, the
// steps and sections of the instructions as paragraphs, yield, times,
// categories and keywords, the description and the page address as
// comments. Values are HTML as often as text: tags and character references
// are turned into plain text, so nothing of the page is ever run.
class StructuredRecipeReader {
public:
    struct PageRecipe {
        std::unique_ptr<CRecipe> recipe;
        // The recipe's main picture as the page names it, perhaps relative.
        std::string imageAddress;
    };

    static std::vector<PageRecipe> Read(std::string_view html, std::string_view pageAddress, const UnitTables& units);

private:
    static std::vector<JsonValue> JsonLdBlocks(std::string_view html);
    static void CollectRecipes(const JsonValue& value, std::vector<const JsonValue*>& recipes);
    static bool IsRecipe(const JsonValue& value);
    static PageRecipe MakeRecipe(const JsonValue& data, std::string_view pageAddress, const UnitTables& units);
};
