// Tests that reading a recipe text on two threads gives the book that reading it on one gives.
#include "core/io/RecipeTextWalker.h"
#include "core/io/RecipeTextDecoder.h"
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

// The saved bytes of the two books are compared: ids, order, chapters, the
// book's own title and text, every field. The second half's book and chapter
// blocks, and a chapter left open by the first half, are the hard cases.
TEST(RecipeTextWalker, ReadingOnTwoThreadsGivesTheBookOfReadingOnOne) {
    const std::string mixed = RecipeTextDecoder::Decode(ReadFixture("textformats/mixed.txt"));
    const std::string own = RecipeTextDecoder::Decode(ReadFixture("textformats/own.txt"));
    const std::string mealMaster = RecipeTextDecoder::Decode(ReadFixture("textformats/cp437-crlf.mmf"));
    const std::string masterCook = RecipeTextDecoder::Decode(ReadFixture("textformats/mastercook.mxp"));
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
    };
    for (const auto& c : cases) {
        const Read once = ReadWith(c.text, [](RecipeTextWalker& walker, std::string_view text, CRecipeBook& book) {
            return walker.ReadInto(text, book);
        });
        const Read twice = ReadWith(c.text, [](RecipeTextWalker& walker, std::string_view text, CRecipeBook& book) {
            return walker.ReadIntoConcurrently(text, book, 0);
        });
        EXPECT_EQ(twice.bookBytes, once.bookBytes) << c.name;
        EXPECT_EQ(twice.result.recipes, once.result.recipes) << c.name;
        EXPECT_EQ(twice.result.unplacedLines, once.result.unplacedLines) << c.name;
        ASSERT_EQ(twice.result.unplaced.size(), once.result.unplaced.size()) << c.name;
        for (std::size_t i = 0; i < once.result.unplaced.size(); ++i) {
            EXPECT_EQ(twice.result.unplaced[i].offset, once.result.unplaced[i].offset) << c.name << " line " << i;
            EXPECT_EQ(twice.result.unplaced[i].text, once.result.unplaced[i].text) << c.name << " line " << i;
        }
    }
}
