// Tests of the menu dialog's model work: the rule lists, a new menu for a date, and writing the tree back.
#include "core/menus/MenuEditing.h"
#include "core/menus/MenuRuleChoice.h"

#include <gtest/gtest.h>

namespace {

// Builds a calendar date from plain integers.
MenuDates::Date Day(int year, int month, int day) {
    return MenuDates::Date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(day))};
}

CSBMeal::Item Item(std::int32_t kind, const std::string& text) {
    CSBMeal::Item item;
    item.kind = kind;
    item.text = text;
    return item;
}

// Each choice repairs the others. April clamps the 31st to the 30th. Choosing the 31st moves the
// month to January. A weekday with day 31 resets the day to 0, since the 31st cannot be an
// ordinal. A day of 7 or 0 clears the weekday, while day 2 keeps Tuesday as "second Tuesday".
TEST(MenuRuleChoice, ChoosingInOneListAdjustsTheOthers) {
    MenuRuleChoice choice(CMenuRule(31, 0, 0, 0), 2005);
    choice.ChooseMonth(4);
    EXPECT_EQ(choice.Day(), 30) << "April has no 31st";
    choice.ChooseDay(31);
    EXPECT_EQ(choice.Month(), 1) << "the 31st moves the month to January";
    choice.ChooseWeekday(3);
    EXPECT_EQ(choice.Day(), 0) << "a Tuesday on the 31st never comes";
    choice.ChooseDay(2);
    EXPECT_EQ(choice.Weekday(), 3);
    choice.ChooseDay(7);
    EXPECT_EQ(choice.Weekday(), 0);
    choice.ChooseWeekday(3);
    choice.ChooseDay(0);
    EXPECT_EQ(choice.Weekday(), 0) << "every day has no weekday";
    MenuRuleChoice leap(CMenuRule(29, 0, 2, 0), 2005);
    EXPECT_EQ(leap.Day(), 29) << "every year keeps the leap day";
    // Year index 1 is 2005, the first listed year, and February 2005 has only 28 days.
    leap.ChooseYear(1);
    EXPECT_EQ(leap.Day(), 28) << "2005 is no leap year";
    EXPECT_EQ(leap.Rule(), CMenuRule(28, 0, 2, 2005));
}

// Index 0 means every year, and index k means 2004 + k when 2005 is the current year, so 2007 is
// index 3. There are five listed years plus "every year", six in all. A year outside the list,
// such as 1999, is added as a seventh entry so the rule keeps it.
TEST(MenuRuleChoice, MapsYearsAndKeepsOnesTheListDoesNotOffer) {
    EXPECT_EQ(MenuRuleChoice(CMenuRule(1, 0, 1, 0), 2005).YearIndex(), 0);
    EXPECT_EQ(MenuRuleChoice(CMenuRule(1, 0, 1, 2007), 2005).YearIndex(), 3);
    const MenuRuleChoice old(CMenuRule(1, 0, 1, 1999), 2005);
    EXPECT_EQ(old.YearCount(), 7);
    EXPECT_EQ(old.YearAt(old.YearIndex()), 1999);
    EXPECT_EQ(old.Rule(), CMenuRule(1, 0, 1, 1999)) << "confirming never moves a menu to another year";
    EXPECT_EQ(MenuRuleChoice(CMenuRule(), 2005).YearCount(), 6);
}

// The new menu fixes day and month with weekday and year zero, so it recurs every year on that
// date.
TEST(MenuEditing, NewMenuRecursOnItsDayEveryYearWithThreeMeals) {
    const auto menu = MenuEditing::NewMenuFor(Day(2005, 2, 14));
    EXPECT_EQ(menu->Rule(), CMenuRule(14, 0, 2, 0));
    std::vector<std::string> names;
    menu->CollectMealNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Breakfast", "Lunch", "Dinner"}));
}

// The old meals are discarded. A repeated meal name replaces the earlier one and moves to the end,
// so Lunch holds only Soup and follows Dinner. Items are reordered by kind: linked, then unlinked,
// then simple.
TEST(MenuEditing, WritesBackMealsByNameAndItemsByKind) {
    CSBMenu menu;
    menu.SetMeal("Old");
    MenuEditing::WriteBack(menu, CMenuRule(1, 0, 0, 0),
                           {{"Lunch", {Item(CSBMeal::Item::SimpleItem, "Apple (medium)")}},
                            {"Dinner",
                             {Item(CSBMeal::Item::SimpleItem, "Bread"), Item(CSBMeal::Item::UnlinkedRecipe, "Stew"),
                              Item(CSBMeal::Item::LinkedRecipe, "Pie")}},
                            {"Lunch", {Item(CSBMeal::Item::SimpleItem, "Soup")}}});
    EXPECT_EQ(menu.Rule(), CMenuRule(1, 0, 0, 0));
    ASSERT_EQ(menu.Meals().size(), 2u);
    EXPECT_EQ(menu.Meals()[0]->Name(), "Dinner");
    std::vector<std::string> dinner;
    for (const auto& item : menu.Meals()[0]->Items()) {
        dinner.push_back(item.text);
    }
    EXPECT_EQ(dinner, (std::vector<std::string>{"Pie", "Stew", "Bread"}));
    ASSERT_EQ(menu.Meals()[1]->Items().size(), 1u);
    EXPECT_EQ(menu.Meals()[1]->Items()[0].text, "Soup");
}

// A leading positive number is read and any words after it are ignored. Non-numeric, empty, zero
// or negative text keeps the previous count.
TEST(MenuEditing, ReadsCountsAndKeepsTheOldOneForText) {
    const struct {
        const char* text;
        int count;
    } cases[] = {{"3", 3}, {"12 portions", 12}, {"many", 5}, {"", 5}, {"0", 5}, {"-2", 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(MenuEditing::ReadCount(c.text, 5), c.count) << c.text;
    }
}

} // namespace
