// Tests of a day's menus: meals merged by name, items grouped by kind, and the date texts.
#include "MenuFixture.h"

#include "core/menus/MenuDay.h"

#include <gtest/gtest.h>

namespace {

// Maps each item to the text `MenuDay::ItemText` shows for it.
std::vector<std::string> Texts(const std::vector<const CSBMeal::Item*>& items) {
    std::vector<std::string> texts;
    for (const CSBMeal::Item* item : items) {
        texts.push_back(MenuDay::ItemText(*item));
    }
    return texts;
}

TEST(MenuDay, MergesMealsByNameInOrderOfFirstAppearance) {
    const MenuFixture fixture;
    // The daily menu adds Breakfast and Lunch, and the 9 March 2005 menu adds another Lunch. The
    // two Lunches merge, leaving two meals.
    const MenuDay ninth = MenuDay::Collect(fixture.menus, MenuFixture::Day(2005, 3, 9));
    ASSERT_EQ(ninth.Meals().size(), 2u);
    EXPECT_EQ(ninth.Meals()[0].name, "Breakfast");
    EXPECT_EQ(ninth.Meals()[1].name, "Lunch");
    // In order, the daily menu's item comes first, then the salad menu's items as they were added.
    // "Cheddar (oz)" with count 2 shows as "Cheddar (2)", and the markup-like text comes back
    // unchanged.
    EXPECT_EQ(Texts(MenuDay::ItemsInOrder(ninth.Meals()[1])),
              (std::vector<std::string>{"Cheddar (2)", "Green Salad", "<script>alert-x</script> & cake", "Lost Soup"}));
    // Grouped by kind, "Lost Soup" moves ahead of the simple markup item, while the cheddar item
    // stays first.
    EXPECT_EQ(Texts(MenuDay::ItemsByKind(ninth.Meals()[1])),
              (std::vector<std::string>{"Cheddar (2)", "Green Salad", "Lost Soup", "<script>alert-x</script> & cake"}));
    // The salad lunch was planned for 2005 only.
    EXPECT_EQ(MenuDay::Collect(fixture.menus, MenuFixture::Day(2006, 3, 9)).Menus().size(), 1u);
}

TEST(MenuDay, RecipeNameDropsItsParenthesesAndShowsTheCount) {
    const MenuFixture fixture;
    const MenuDay monday = MenuDay::Collect(fixture.menus, MenuFixture::Day(2005, 3, 7));
    // The third meal is Dinner. "Chili (spicy)" shows as "Chili (2)" from the count set in the
    // fixture, and "Apple (medium)" as "Apple (3)".
    EXPECT_EQ(Texts(MenuDay::ItemsInOrder(monday.Meals()[2])), (std::vector<std::string>{"Chili (2)", "Apple (3)"}));
}

TEST(MenuDates, WritesAndReadsDays) {
    const MenuDates::Date march1 = MenuFixture::Day(2005, 3, 1);
    EXPECT_EQ(MenuDates::LongDate(march1), "Tuesday, March 01, 2005");
    EXPECT_EQ(MenuDates::MonthDate(MenuDates::AddDays(march1, 29)), "March 30, 2005");
    // From 31 December, 31 days reach 31 January, 28 more reach 28 February, and 1 more reaches 1
    // March: 60 days in all.
    EXPECT_EQ(MenuDates::AddDays(MenuFixture::Day(2004, 12, 31), 60), MenuFixture::Day(2005, 3, 1));
    EXPECT_EQ(MenuDates::Parse("2005-03-01"), march1);
    // `Parse` needs a four-digit year and zero-padded month and day, with nothing after them. It
    // rejects a day the month lacks and a month of 13.
    for (const char* bad : {"2005-02-30", "2005-3-01", "05-03-01xx", "", "2005-13-01", "abcd-ef-gh"}) {
        EXPECT_FALSE(MenuDates::Parse(bad).has_value()) << bad;
    }
    EXPECT_EQ(MenuDates::FromTime(MenuDates::ToTime(march1)), march1);
    EXPECT_EQ(MenuDates::DaysInMonth(2, 2005), 28);
    EXPECT_EQ(MenuDates::DaysInMonth(2, 2004), 29);
    // Year 0 counts as a leap year, and month 0 gets 31 days.
    EXPECT_EQ(MenuDates::DaysInMonth(2, 0), 29);
    EXPECT_EQ(MenuDates::DaysInMonth(4, 0), 30);
    EXPECT_EQ(MenuDates::DaysInMonth(0, 0), 31);
}

} // namespace
