// Tests that reading a recipe text on two threads gives the book that reading it on one gives.
#include "core/io/RecipeTextWalker.h"
#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextFile.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/quantities/UnitTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Read {
    std::string bookBytes;
    RecipeTextWalker::Result result;
};

template <typename ReadText>
Read ReadWith(const std::string& text, ReadText readText) {
    static const UnitTables units;
    CRecipeBook book(1);
    RecipeTextWalker walker(units);
    Read read;
    read.result = readText(walker, text, book);
    read.bookBytes = RecipeBookFile::ToBytes(book, {});
    return read;
}

// Over a thousand numbered stray lines, so that which are kept shows.
std::string StrayLinesBetween(const std::string& recipe) {
    std::string text;
    for (int i = 0; i < 1500; ++i) {
        text += "stray " + std::to_string(i) + "\n\n" + recipe + "\n";
    }
    return text;
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

} // namespace

// The saved bytes of the books are compared: ids, order, chapters, the
// book's own title and text, every field. The second half's book and chapter
// blocks, and a chapter left open by the first half, are the hard cases; a
// file's bytes split before decoding add code pages, CR LF, lone CRs and a
// byte order mark.
TEST(RecipeTextWalker, ReadingOnTwoThreadsGivesTheBookOfReadingOnOne) {
    const std::string mixed = RecipeTextDecoder::Decode(ReadFixture("textformats/mixed.txt"));
    const std::string own = RecipeTextDecoder::Decode(ReadFixture("textformats/own.txt"));
    const std::string mealMaster = RecipeTextDecoder::Decode(ReadFixture("textformats/cp437-crlf.mmf"));
    const std::string masterCook = RecipeTextDecoder::Decode(ReadFixture("textformats/mastercook.mxp"));
    const std::string rawMealMaster = ReadFixture("textformats/cp437-crlf.mmf");
    const std::string rawMixed = ReadFixture("textformats/mixed.txt");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"mixed formats with mail between", Repeated(mixed + "\n", 6)},
        {"chapter block in the first half", own + "\n" + Repeated(mixed + "\n", 5)},
        {"book and chapter blocks in the second half", Repeated(mixed + "\n", 5) + "\n" + own},
        {"blocks in both halves", Repeated(own + "\n" + mealMaster + "\n", 4)},
        {"headers without blank lines before them", Repeated(masterCook, 6)},
        {"no recipe in the second half", mixed + std::string(4000, '\n') + "stray line\n"},
        {"more stray lines than are kept", StrayLinesBetween(mealMaster)},
        {"one recipe", mealMaster},
        {"empty", ""},
        {"code page 437 with CR LF", Repeated(rawMealMaster + "\r\n", 6)},
        {"mixed with a byte order mark", "\xEF\xBB\xBF" + Repeated(rawMixed + "\n", 6)},
        {"8-bit and UTF-8 lines together", Repeated(rawMealMaster + "\r\n" + own + "\n", 4)},
        {"lone CRs", Repeated(rawMealMaster + "\r", 6)},
        {"an 8-bit header where the halves meet", Repeated(mealMaster + "\n\xC9\n" + mixed + "\n", 5)},
    };
    for (const auto& c : cases) {
        const Read once = ReadWith(c.text, [](RecipeTextWalker& walker, std::string_view bytes, CRecipeBook& book) {
            return walker.ReadInto(RecipeTextDecoder::Decode(bytes), book);
        });
        const Read onText = ReadWith(c.text, [](RecipeTextWalker& walker, std::string_view bytes, CRecipeBook& book) {
            return walker.ReadIntoConcurrently(RecipeTextDecoder::Decode(bytes), book, 0);
        });
        // The file read in pieces of a few bytes, so that lines, CR LF pairs
        // and the search for the split cross the pieces' ends.
        const TempDir dir;
        const auto file = dir.Write("recipes.txt", c.text);
        const Read fromFile = ReadWith(c.text, [&file](RecipeTextWalker&, std::string_view, CRecipeBook& book) {
            static const UnitTables units;
            return RecipeTextFile::Read(file, book, units, {0, 7});
        });
        for (const Read* twice : {&onText, &fromFile}) {
            const std::string how = std::string(c.name) + (twice == &onText ? " (text)" : " (file)");
            EXPECT_EQ(twice->bookBytes, once.bookBytes) << how;
            EXPECT_EQ(twice->result.recipes, once.result.recipes) << how;
            EXPECT_EQ(twice->result.unplacedLines, once.result.unplacedLines) << how;
            ASSERT_EQ(twice->result.unplaced.size(), once.result.unplaced.size()) << how;
            for (std::size_t i = 0; i < once.result.unplaced.size(); ++i) {
                EXPECT_EQ(twice->result.unplaced[i].offset, once.result.unplaced[i].offset) << how << " line " << i;
                EXPECT_EQ(twice->result.unplaced[i].text, once.result.unplaced[i].text) << how << " line " << i;
            }
        }
    }
}
