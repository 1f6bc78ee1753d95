// Reads the single recipe of a ".txr" file, saved from a recipe web site as lines of fields.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class CRecipe;
class UnitTables;

// A ".txr" file holds one recipe as lines: the title, the keywords (comma
// separated), the servings line, a yield line, then a "-" line that opens the
// ingredients, given as triples of lines (amount per serving, unit,
// description), and another "-" that opens the instructions, whose paragraphs
// end in a pilcrow. Every line counts, empty ones included.
class TxrRecipeReader {
public:
    explicit TxrRecipeReader(const UnitTables& units) : m_units(units) {}

    // text is decoded (RecipeTextDecoder). A file that ends inside an
    // ingredient triple leaves that ingredient out.
    std::unique_ptr<CRecipe> Read(std::string_view text) const;

private:
    std::string UnitName(std::string_view line) const;

    const UnitTables& m_units;
};
