// Walks a text of recipes in any mix of formats and places them in a book in file order.
#pragma once

#include "core/io/RecipeTextReader.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CRecipe;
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

    // Below this size a text is read on one thread: a second one costs more than it saves.
    static constexpr std::size_t kSmallestSplitText = std::size_t{1} << 20;

    explicit RecipeTextWalker(const UnitTables& units) : m_units(units), m_reader(units) {}

    // text is decoded (RecipeTextDecoder).
    Result ReadInto(std::string_view text, CRecipeBook& book);

    // The same result as ReadInto, the second half of a large text read on a
    // second thread while this one reads the first: the reading, not the
    // placing, is what takes the time. The text is split before a recipe
    // header that follows a blank line, where no reader would go on past
    // the end of the recipe before; when the second half turns out to hold a
    // book or chapter block, whose place depends on what came before, that
    // half is read again after the first.
    Result ReadIntoConcurrently(std::string_view text, CRecipeBook& book,
                                std::size_t smallestSplitText = kSmallestSplitText);

    // The text of each half made, from a file or cut out, on the thread
    // that reads it; the second half's offsets counted on from the first's.
    using HalfText = std::function<std::string_view()>;

    // The two halves of a text, split where SplitPoint would split it, each
    // made and read on a thread of its own: the same result as ReadInto of
    // the whole, as ReadIntoConcurrently gives.
    Result ReadHalves(const HalfText& headText, const HalfText& tailText, CRecipeBook& book);

    // Where a file's bytes may be split as SplitPoint splits text, in bytes
    // read from somewhere in the file: the start of the first header line
    // after a blank one, past the first LF. A line there ends in LF or CR LF,
    // and only a header of ASCII without a lone CR counts, as it reads the
    // same decoded. None when the bytes hold no such place.
    static std::size_t SplitPointInBytes(std::string_view bytes);

private:
    using Recipes = std::vector<std::unique_ptr<CRecipe>>;

    void Start(CRecipeBook& book);
    void Walk(std::string_view text, std::size_t offset);
    void ReadRecipe(TextLineCursor& cursor, std::string_view header, RecipeTextFormat format);
    void Place(std::unique_ptr<CRecipe> recipe);
    void NoteUnplaced(std::size_t offset, std::string_view line);
    // Places the later walker's recipes and takes its counts; its unplaced
    // lines are moved on by shift.
    void TakeResultOf(RecipeTextWalker& later, Recipes& recipes, std::size_t shift);

    static std::size_t SplitPoint(std::string_view text);

    const UnitTables& m_units;
    RecipeTextReader m_reader;
    CRecipeBook* m_book = nullptr;
    CRecipeChapter* m_chapter = nullptr;
    // The second half's walker keeps its top-level recipes here for the
    // first to place, and notes whether it met a block.
    Recipes* m_kept = nullptr;
    bool m_metBlock = false;
    std::size_t m_offset = 0;
    Result m_result;
};
