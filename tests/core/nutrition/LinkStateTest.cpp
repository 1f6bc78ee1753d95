// Tests of the nutrient dialog's sentence about the current ingredient's link.
#include "core/nutrition/LinkState.h"
#include "SmallDatabase.h"
#include "core/model/CIngredient.h"

#include <gtest/gtest.h>

using Nutrient::LinkState;

// Each case gives the expected sentence and portion entry. The entry is 0 for the "100 grams" row
// and 1 or 2 for cheddar's "cup, diced" and "oz" measures; -1 means no entry is chosen.
TEST(LinkState, SaysWhetherTheIngredientIsLinkedAndItsUnitMatched) {
    SmallDatabase small;
    struct Case {
        const char* unit;
        int link;
        const char* text;
        int entry;
    };
    // A link of 0 and a link of 99999, an id the small table lacks, both give the unlinked
    // sentence. Neither picks an entry.
    const Case cases[] = {
        {"cup", 1009, "Linked to: 'Cheese, cheddar'.  Unit found.", 1},
        {"oz", 1009, "Linked to: 'Cheese, cheddar'.  Unit found.", 2},
        {"g", 1009, "Linked to: 'Cheese, cheddar'.  Unit found.", 0},
        {"handful", 1009, "Linked to: 'Cheese, cheddar'.  Unit NOT found.", -1},
        {"cup", 0, "The current ingredient is not linked to a nutrient item.", -1},
        {"cup", 99999, "The current ingredient is not linked to a nutrient item.", -1},
    };
    for (const Case& c : cases) {
        const CIngredient ingredient("1", c.unit, "cheddar", c.link);
        const LinkState state = LinkState::Of(*small.database, &ingredient);
        EXPECT_EQ(state.text, c.text) << c.unit << " " << c.link;
        EXPECT_EQ(state.portionEntry, c.entry) << c.unit << " " << c.link;
    }
    // A null ingredient gives no linked item.
    EXPECT_EQ(LinkState::Of(*small.database, nullptr).item, nullptr);
}

// Only the first sixty characters of the name are kept, and three dots are put inside the quotes.
TEST(LinkState, CutsALongDescriptionAtSixtyCharacters) {
    SmallDatabase small;
    small.Item(1009).SetName("Cheese, cheddar, sharp, aged for a very long time in a cool cellar");
    const CIngredient ingredient("1", "cup", "cheddar", 1009);
    const std::string text = LinkState::Of(*small.database, &ingredient).text;
    EXPECT_EQ(text, "Linked to: 'Cheese, cheddar, sharp, aged for a very long tim...'  Unit found.");
}
