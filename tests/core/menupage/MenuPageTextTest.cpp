// Tests of the text form of menu pages, plain and Rich Text.
#include "MenuFixture.h"

#include "core/menupage/MenuPageText.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds a display request that is not an export and has no data file name.
MenuPageRequest Request(const MenuDates::Date& start, int days, int appendix) {
    return MenuPageRequest{start, days, appendix, false, ""};
}

// Three days starting Monday 7 March, with both the shopping list and the recipes appended,
// compared as plain text and as Rich Text.
TEST(MenuPageText, TextFormsMatchTheGoldenFiles) {
    const MenuFixture fixture;
    const MenuPageText text(fixture.settings, fixture.units, fixture.menus);
    const int everything = MenuAppendix::kShoppingList | MenuAppendix::kRecipes;
    ExpectGoldenFile("menupage/days.txt", text.PlainText(Request(MenuFixture::Day(2005, 3, 7), 3, everything)));
    ExpectGoldenFile("menupage/days.rtf", text.RichText(Request(MenuFixture::Day(2005, 3, 7), 3, everything)));
}

TEST(MenuPageText, DaysWithoutMenusLeaveNoLines) {
    MenuFixture fixture;
    // Removing the first menu leaves only menus for Mondays and the 9th. The expected output is
    // just the title and a blank line, so days with no matching menu add nothing.
    fixture.menus.erase(fixture.menus.begin());
    const MenuPageText text(fixture.settings, fixture.units, fixture.menus);
    // 1 to 6 March hold no Monday and not the 9th.
    EXPECT_EQ(text.PlainText(Request(MenuFixture::Day(2005, 3, 1), 6, MenuAppendix::kNothing)), "Menu\n\n");
}

TEST(MenuPageText, RichTextDayIsOneTableWithTheMealsInTheFirstColumn) {
    const MenuFixture fixture;
    const std::string rtf = MenuPageText(fixture.settings, fixture.units, fixture.menus)
                                .RichText(Request(MenuFixture::Day(2005, 3, 7), 1, MenuAppendix::kNothing));
    // Breakfast, Lunch and Dinner with one, one and two items: seven rows in one block.
    EXPECT_NE(rtf.find("\\cellx2880 \\cellx8640"), std::string::npos);
    // Each "\row" ends one table row. The search moves one character on, which is enough because
    // the control word cannot overlap itself.
    int rows = 0;
    for (std::size_t at = rtf.find("\\row"); at != std::string::npos; at = rtf.find("\\row", at + 1)) {
        ++rows;
    }
    // Three meal rows plus one, one and two item rows make seven.
    EXPECT_EQ(rows, 7);
    // The header keeps the user's tab stops.
    EXPECT_NE(rtf.find("\\tx720\\tx1080\\tx1800"), std::string::npos);
}

TEST(MenuPageText, StyledFormSetsEachDayAsATableOnItsOwnTabStops) {
    MenuFixture fixture;
    // The ingredient-table checks at the end run with this format value.
    fixture.settings.m_ingredientFormat = 2;
    const StyledText text = MenuPageText(fixture.settings, fixture.units, fixture.menus)
                                .Styled(Request(MenuFixture::Day(2005, 3, 7), 1, MenuAppendix::kRecipes));
    const auto& blocks = text.Blocks();
    ASSERT_GE(blocks.size(), 3U);
    EXPECT_EQ(blocks[0].text, "Menu\n\n");
    EXPECT_EQ(blocks[0].style, CSettings::MenuTitle);
    const auto day = std::find_if(blocks.begin(), blocks.end(),
                                  [](const StyledText::Block& block) { return block.kind == StyledText::Kind::Table; });
    ASSERT_NE(day, blocks.end());
    EXPECT_EQ(day->style, CSettings::MenuRecipe);
    // The day table has fixed stops at 1, 2 and 4. The recipe's ingredient table below has none of
    // its own, so it falls back to the user's stops.
    EXPECT_EQ(day->tabs, (StyledText::Tabs{1.0, 2.0, 4.0}));
    const auto rows = StyledText::TableParts(day->text);
    ASSERT_EQ(rows.size(), 7U);
    // Each meal opens with a bulleted name row whose second cell is empty. Each item follows as
    // its own row with an empty first cell, and the last row is the day's final item with its
    // count.
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"· Breakfast:", ""}));
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"", "Pancakes"}));
    EXPECT_EQ(rows[6].cells, (std::vector<std::string>{"", "Apple (3)"}));
    // The planned recipes' ingredient tables keep the user's tab stops.
    const auto recipeTable = std::find_if(
        day + 1, blocks.end(), [](const StyledText::Block& block) { return block.kind == StyledText::Kind::Table; });
    ASSERT_NE(recipeTable, blocks.end());
    EXPECT_EQ(recipeTable->style, CSettings::RecipeIngredients);
    EXPECT_FALSE(recipeTable->tabs.has_value());
}

} // namespace
