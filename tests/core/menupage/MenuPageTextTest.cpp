// Tests of the text form of menu pages, plain and Rich Text.
#include "MenuFixture.h"

#include "core/menupage/MenuPageText.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace {

MenuPageRequest Request(const MenuDates::Date& start, int days, int appendix) {
    return MenuPageRequest{start, days, appendix, false, ""};
}

TEST(MenuPageText, TextFormsMatchTheGoldenFiles) {
    const MenuFixture fixture;
    const MenuPageText text(fixture.settings, fixture.units, fixture.menus);
    const int everything = MenuAppendix::kShoppingList | MenuAppendix::kRecipes;
    ExpectGoldenFile("menupage/days.txt", text.PlainText(Request(MenuFixture::Day(2005, 3, 7), 3, everything)));
    ExpectGoldenFile("menupage/days.rtf", text.RichText(Request(MenuFixture::Day(2005, 3, 7), 3, everything)));
}

TEST(MenuPageText, DaysWithoutMenusLeaveNoLines) {
    MenuFixture fixture;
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
    int rows = 0;
    for (std::size_t at = rtf.find("\\row"); at != std::string::npos; at = rtf.find("\\row", at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 7);
    // The header keeps the user's tab stops.
    EXPECT_NE(rtf.find("\\tx720\\tx1080\\tx1800"), std::string::npos);
}

} // namespace
