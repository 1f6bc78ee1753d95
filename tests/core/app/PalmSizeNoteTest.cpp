// Tests of an item's size in a handheld's recipe database, and the warning for items too large for it.
#include "core/app/PalmSizeNote.h"

#include "core/quantities/IngredientParts.h"

#include <gtest/gtest.h>

TEST(PalmSizeNoteTest, CountsTitleTextWithoutCarriageReturnsAndIngredients) {
    const std::string text = "Mix.\r\nBake.";
    const std::vector<IngredientParts> lines{{"1", "C", "flour"}, {"2", "", "eggs"}};
    // The title counts its 4 characters plus 1 (5). The text counts its 11 characters minus the
    // carriage return, plus 1 (10 + 1). The ingredients add 1, then each line counts its three
    // parts plus 4 (1+1+5+4 = 11, 1+0+4+4 = 9).
    EXPECT_EQ(PalmSizeNote::Size("Cake", nullptr, nullptr), 5U);
    EXPECT_EQ(PalmSizeNote::Size("Cake", &text, nullptr), 5U + 10U + 1U);
    EXPECT_EQ(PalmSizeNote::Size("Cake", &text, &lines), 5U + 10U + 1U + 1U + 11U + 9U);
}

TEST(PalmSizeNoteTest, ALongRecipeGetsTheNoteWithIngredientsCappedAt800) {
    const std::string title(9000, 't');
    const std::string text(1500, 'x');
    const std::vector<IngredientParts> lines(100, IngredientParts{"1", "C", "something long enough"});
    const std::size_t size = PalmSizeNote::Size(title, &text, &lines);
    // The title gives 9000 + 1 and the text 1500 + 1. The ingredients, 100 lines of 27 bytes, are
    // capped at 800. Exactly 10000 gives no note, so the limit itself is allowed.
    EXPECT_EQ(size, 9001U + 1501U + 800U);
    EXPECT_EQ(PalmSizeNote::Note(10502),
              "This item will use 10502 bytes on a Palm OS device. 10000 bytes is the maximum.");
    EXPECT_EQ(PalmSizeNote::Note(10000), "");
}
