// Tests of reading the single recipe of a ".txr" file.
#include "core/io/TxrRecipeReader.h"
#include "RecipeTextTestSupport.h"
#include "core/model/CRecipe.h"
#include "core/quantities/UnitTables.h"

#include <gtest/gtest.h>

namespace {

using Parts = std::vector<IngredientParts>;

std::unique_ptr<CRecipe> ReadTxr(const std::string& text) {
    // Built once and shared by every call. A new reader is made each time over the same tables.
    static const UnitTables units;
    return TxrRecipeReader(units).Read(text);
}

TEST(TxrRecipeReader, ReadsHeaderIngredientTriplesAndPilcrowParagraphs) {
    // Lines, in order: title, comma-separated keywords, servings, yield, "-", then
    // amount/unit/description triples, "-", and the text with pilcrow marks.
    const auto recipe = ReadTxr("Lemon Chicken\n"
                                "Main Dish,Poultry\n"
                                "4\n"
                                "Yield: 4 servings\n"
                                "-\n"
                                "0.5\ncups\nlemon juice\n"
                                "1\n\nchicken, cut up\n"
                                "-\n"
                                "Mix the juice.\xC2\xB6"
                                "Pour over the chicken. \xC2\xB6"
                                "Bake \xC2\xB6 an hour.\n");
    EXPECT_EQ(recipe->Title(), "Lemon Chicken");
    EXPECT_EQ(recipe->Keywords(), "Main Dish;Poultry");
    EXPECT_EQ(recipe->Servings(), 4);
    // Amounts are multiplied by the servings: 0.5 × 4 gives "2" and 1 × 4 gives "4". "cups"
    // becomes "Cup", and an empty unit stays empty.
    EXPECT_EQ(IngredientsOf(*recipe), (Parts{{"2", "Cup", "lemon juice"}, {"4", "", "chicken, cut up"}}));
    // A pilcrow after a period, with or without a space between, ends a line: the period is
    // dropped and CRLF is written. A pilcrow with no period becomes one space, giving three spaces
    // after "Bake". The servings number and the yield text after "Yield: " are appended as a last
    // line.
    EXPECT_EQ(recipe->Text(), "Mix the juice\r\nPour over the chicken\r\nBake   an hour.\r\n4 4 servings");
}

// A servings line without a number would scale every amount to nothing: the
// amounts are kept as the file gives them.
TEST(TxrRecipeReader, ServingsWithoutANumberKeepTheAmountsAsWritten) {
    // "some" is not a number, so "1-1/2" is kept as written, and "tsp" still becomes "Teaspoon".
    const auto recipe = ReadTxr("Tea\n\nsome\nYield: a pot\n-\n1-1/2\ntsp\ntea leaves\n-\nSteep.\n");
    EXPECT_EQ(IngredientsOf(*recipe), (Parts{{"1-1/2", "Teaspoon", "tea leaves"}}));
    EXPECT_EQ(recipe->Servings(), 0);
}

// A servings line too large for any recipe is damage and reads as no
// servings; made a whole number it would overflow.
TEST(TxrRecipeReader, ServingsBeyondAnyRecipeReadAsNone) {
    // Each of these values reads as 0 servings, while the title is still read.
    for (const char* servings : {"1000001", "666666666666", "99999999999999999999"}) {
        SCOPED_TRACE(servings);
        const auto recipe = ReadTxr(std::string("Soup\n\n") + servings + "\nYield: lots\n-\n1\ncup\nwater\n-\nBoil.\n");
        EXPECT_EQ(recipe->Servings(), 0);
        EXPECT_EQ(recipe->Title(), "Soup");
    }
    // 1000000 is accepted and reads as `CRecipe::kMostServings`, even though this file stops right
    // after its separator line.
    EXPECT_EQ(ReadTxr("Soup\n\n1000000\nYield: lots\n-\n")->Servings(), CRecipe::kMostServings);
}

TEST(TxrRecipeReader, ShortAndTruncatedFilesGiveWhatTheyHold) {
    struct Case {
        const char* name;
        std::string text;
        std::string title;
        std::size_t ingredients;
    };
    const std::vector<Case> cases = {
        {"empty", "", "", 0},
        {"title only", "Toast", "Toast", 0},
        {"ends inside a triple", "Toast\n\n2\nx\n-\n1\nslice\n", "Toast", 0},
        {"crlf lines", "Toast\r\n\r\n2\r\nx\r\n-\r\n1\r\nslice\r\nbread\r\n", "Toast", 1},
    };
    for (const auto& c : cases) {
        const auto recipe = ReadTxr(c.text);
        EXPECT_EQ(recipe->Title(), c.title) << c.name;
        EXPECT_EQ(recipe->Ingredients().size(), c.ingredients) << c.name;
    }
}

} // namespace
