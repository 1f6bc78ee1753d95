// Walks a text of recipes in any mix of formats and places them in a book in file order.
#pragma once

#include "core/io/RecipeTextReader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CRecipeBook;
class CRecipeChapter;
class UnitTables;

// Walks a text holding any number of recipes in any mix of the four formats,
// recognising each recipe by its header line, and places what it reads in a
// book in file order: a "BOOK" block gives the book its title and
// introduction, a "CHAPTER" block adds a chapter that takes the recipes after
// it, every other recipe goes to the top level. Mail headers, signatures and
// other text between recipes are counted and left out.
class RecipeTextWalker {
public:
    // A line that belongs to no recipe, by where it starts in the text.
    struct UnplacedLine {
        std::size_t offset = 0;
        std::string text;
    };

    // A file of mail archives can hold millions of stray lines: the first
    // thousand are kept for the user to see, all are counted.
    static constexpr std::size_t kKeptUnplacedLines = 1000;

    struct Result {
        std::size_t recipes = 0;
        std::size_t unplacedLines = 0;
        std::vector<UnplacedLine> unplaced;
    };

    explicit RecipeTextWalker(const UnitTables& units) : m_reader(units) {}

    // text is decoded (RecipeTextDecoder).
    Result ReadInto(std::string_view text, CRecipeBook& book);

private:
    void ReadRecipe(TextLineCursor& cursor, std::string_view header, RecipeTextFormat format);
    void NoteUnplaced(std::size_t offset, std::string_view line);

    RecipeTextReader m_reader;
    CRecipeBook* m_book = nullptr;
    CRecipeChapter* m_chapter = nullptr;
    Result m_result;
};
