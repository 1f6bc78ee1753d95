// Tests of the menu page: lists, calendars, the export layout, labels, the shopping list and the appended recipes.
#include "MenuFixture.h"

#include "core/menupage/MenuPageHtml.h"
#include "core/model/CRecipe.h"
#include "core/nutrition/Database.h"
#include "core/render/CHtmlWriter.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace {

// Locates the shipped data folder two levels above the test data directory the build defines; the
// nutrient database below reads its tables from there.
const std::filesystem::path kShippedData = std::filesystem::path(SB_TEST_DATA_DIR) / ".." / ".." / "data";

// One database object serves every caller, since the static is built only on the first call, but
// LoadTables runs on every call, not just the first.
Nutrient::Database& Shipped() {
    static Nutrient::Database database(kShippedData);
    database.LoadTables();
    return database;
}

// Counts non-overlapping matches because each search resumes just past the previous match: "aa" in
// "aaaa" counts 2, not 3.
int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

class MenuPageHtmlTest : public ::testing::Test {
protected:
    // Day and meal info start switched off so pages hold only the menus; the label test switches
    // them back on.
    MenuPageHtmlTest() {
        m_fixture.settings.m_showDayInfo = 0;
        m_fixture.settings.m_showMealInfo = 0;
    }

    // Renders a display page into one writer with no contents frame; appendix takes MenuAppendix
    // flags, and the database stays null except in the label test.
    std::string Display(const MenuDates::Date& start, int days, int appendix = MenuAppendix::kNothing,
                        Nutrient::Database* database = nullptr) const {
        CHtmlWriter page;
        MenuPageHtml(m_fixture.settings, m_fixture.units, m_fixture.menus, database)
            .BuildMenuHtml(page, nullptr, {start, days, appendix, false, ""});
        return page.GetHtml();
    }

    // The framed export: the header with its small calendar goes to the
    // contents frame, the day tables to the data page.
    std::pair<std::string, std::string> Export(const MenuDates::Date& start, int days) const {
        CHtmlWriter data;
        CHtmlWriter contents;
        // An export names its data page, and the links in the contents frame point into that file,
        // as in "SBData.html#Day7" below.
        MenuPageRequest request{start, days, MenuAppendix::kNothing, true, "SBData.html"};
        MenuPageHtml(m_fixture.settings, m_fixture.units, m_fixture.menus, nullptr)
            .BuildMenuHtml(data, &contents, request);
        return {contents.GetHtml(), data.GetHtml()};
    }

    MenuFixture m_fixture;
};

// Since 2 March 2005 is a Wednesday, this day is a Tuesday.
const MenuDates::Date kMarch1 = MenuFixture::Day(2005, 3, 1);

// Whole pages are compared with stored files: a 7-day and a 60-day range, both frames of a 14-day
// export, and three days with both appendices. Any change to the markup shows up here.
TEST_F(MenuPageHtmlTest, PagesMatchTheGoldenFiles) {
    ExpectGoldenFile("menupage/week_list.html", Display(kMarch1, 7));
    ExpectGoldenFile("menupage/calendar_60_days.html", Display(kMarch1, 60));
    // Export returns the contents frame first and the data page second, and the binding keeps that
    // order.
    const auto [contents, data] = Export(kMarch1, 14);
    ExpectGoldenFile("menupage/export_contents.html", contents);
    ExpectGoldenFile("menupage/export_data.html", data);
    ExpectGoldenFile("menupage/shopping_and_recipes.html",
                     Display(MenuFixture::Day(2005, 3, 7), 3, MenuAppendix::kShoppingList | MenuAppendix::kRecipes));
}

TEST_F(MenuPageHtmlTest, LabelsMatchTheGoldenFiles) {
    // Both info kinds are on for the first label page. Then meal info alone is switched off, so
    // the second page shows day info only. Both use the shipped nutrient tables.
    m_fixture.settings.m_showMealInfo = 1;
    m_fixture.settings.m_showDayInfo = 1;
    ExpectGoldenFile("menupage/labels_meal_and_day.html", Display(MenuFixture::Day(2005, 3, 7), 1, 0, &Shipped()));
    m_fixture.settings.m_showMealInfo = 0;
    ExpectGoldenFile("menupage/labels_day_only.html", Display(MenuFixture::Day(2005, 3, 7), 1, 0, &Shipped()));
}

// The cases show the rule: a calendar appears only when daysForCalendar is at least 2 and the
// range is longer than it. So 7 days against 7 gives a list, 8 against 7 gives a calendar, and
// settings of 0 or 1 never give one.
TEST_F(MenuPageHtmlTest, CalendarStartsAfterDaysForCalendar) {
    const struct {
        int daysForCalendar;
        int days;
        bool calendar;
    } cases[] = {{7, 7, false}, {7, 8, true}, {0, 60, false}, {1, 60, false}, {2, 3, true}};
    for (const auto& c : cases) {
        m_fixture.settings.m_daysForCalendar = c.daysForCalendar;
        const std::string page = Display(kMarch1, c.days);
        // ">Sunday<" only appears in a calendar's weekday header, and "March 01, 2005 - " only in
        // a calendar's range title.
        EXPECT_EQ(page.find(">Sunday<") != std::string::npos, c.calendar) << c.daysForCalendar << " " << c.days;
        EXPECT_EQ(page.find("March 01, 2005 - ") != std::string::npos, c.calendar) << c.daysForCalendar;
    }
}

// The expected 3 + 2 fits weeks that run from Sunday to Saturday: Sunday to Tuesday come before
// Wednesday the 2nd, and Friday and Saturday come after Thursday the 10th.
TEST_F(MenuPageHtmlTest, GreyCellsFillTheWeeksBeforeAndAfterTheRange) {
    // 2 March 2005 is a Wednesday, 10 March a Thursday.
    const std::string page = Display(MenuFixture::Day(2005, 3, 2), 9);
    EXPECT_EQ(CountOf(page, "bgcolor=\"#d6d6d6\""), 3 + 2);
}

TEST_F(MenuPageHtmlTest, SecondMonthSwapsTheColours) {
    // Ten days from 30 March cover 30 and 31 March and 1 to 8 April.
    const std::string page = Display(MenuFixture::Day(2005, 3, 30), 10);
    // The split falls right after the attributes of April 1's number cell, so both of April 1's
    // cells land in march. That is why march has only two white day cells, and why seven April
    // days (2 to 8) remain after.
    const std::size_t april = page.find("><b>1</b>");
    ASSERT_NE(april, std::string::npos);
    const std::string march = page.substr(0, april);
    const std::string after = page.substr(april);
    // In March the day cells are white with yellow numbers, in April the other way round.
    const std::string dayCell = "<td valign=\"top\" bgcolor=\"";
    const std::string numberCell = "<td width=\"100%\" bgcolor=\"";
    EXPECT_EQ(CountOf(march, dayCell + "#ffffff\""), 2);
    EXPECT_EQ(CountOf(march, numberCell + "#ffff8c\""), 2);
    EXPECT_EQ(CountOf(after, dayCell + "#ffff8c\""), 7);
    EXPECT_EQ(CountOf(after, numberCell + "#ffffff\""), 7);
    EXPECT_EQ(CountOf(after, dayCell + "#ffffff\""), 0);
}

// Both of the day's menus have a Lunch meal, and they must share one heading. The earlier menu's
// Cheddar item is expected above the later menu's salad.
TEST_F(MenuPageHtmlTest, TwoMenusShareOneLunchColumnFirstMenuFirst) {
    const std::string page = Display(MenuFixture::Day(2005, 3, 9), 1);
    EXPECT_EQ(CountOf(page, ">Lunch<"), 1);
    const std::size_t cheddar = page.find("Cheddar (2)");
    const std::size_t salad = page.find("Green Salad");
    ASSERT_NE(cheddar, std::string::npos);
    ASSERT_NE(salad, std::string::npos);
    EXPECT_LT(cheddar, salad);
}

// The fixture's hostile item must come out escaped: no raw tag anywhere, and the <, > and &
// characters turned into entities.
TEST_F(MenuPageHtmlTest, ItemTextIsShownNeverRun) {
    const std::string page = Display(MenuFixture::Day(2005, 3, 9), 1);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;alert-x&lt;/script&gt; &amp; cake"), std::string::npos);
}

// Without the recipes appendix, a recipe links to "#VIEW#" plus its id. With the appendix, it
// links to an anchor on the same page, and that anchor must exist.
TEST_F(MenuPageHtmlTest, RecipeLinksLeadToTheRecipeOrItsCopyOnThePage) {
    const std::string id = m_fixture.chili->ObjectId();
    const MenuDates::Date monday = MenuFixture::Day(2005, 3, 7);
    EXPECT_NE(Display(monday, 1).find("href=\"#VIEW#" + id + "\""), std::string::npos);
    const std::string withRecipes = Display(monday, 1, MenuAppendix::kRecipes);
    EXPECT_NE(withRecipes.find("href=\"#" + id + "\""), std::string::npos);
    EXPECT_NE(withRecipes.find("<a name=\"" + id + "\">"), std::string::npos);
}

// The matched text ties the amount cell to the unit cell that follows it, so a change to the
// list's row markup also breaks this test.
TEST_F(MenuPageHtmlTest, RecipeCountScalesTheAppendedRecipeAndTheShoppingList) {
    const std::string page =
        Display(MenuFixture::Day(2005, 3, 7), 1, MenuAppendix::kShoppingList | MenuAppendix::kRecipes);
    EXPECT_NE(page.find("Chili (2)"), std::string::npos);
    // Chili planned twice: 2 lb of beef on the list, and 8 servings on its page.
    EXPECT_NE(page.find("2&nbsp;</font></td><td width=\"60\" valign=\"top\">\n<font size=\"2\" face=\"Arial\">lb<"),
              std::string::npos);
    EXPECT_NE(page.find("Number of Servings: 8"), std::string::npos);
}

// A limit of 7 days turns the 30-day range into a calendar. The maker link is expected only in the
// exported contents frame, and day 7's anchor in the data page must match its link, which opens in
// the "main" frame.
TEST_F(MenuPageHtmlTest, DisplayPageHasNoMakerLinkAndExportsDo) {
    m_fixture.settings.m_daysForCalendar = 7;
    EXPECT_EQ(Display(kMarch1, 30).find(MenuPageHtml::kMakerSite), std::string::npos);
    const auto [contents, data] = Export(kMarch1, 30);
    EXPECT_NE(contents.find(MenuPageHtml::kMakerSite), std::string::npos);
    EXPECT_NE(data.find("<a name=\"Day7\">"), std::string::npos);
    EXPECT_NE(contents.find("href=\"SBData.html#Day7\" STYLE=\"text-decoration: none\" target=\"main\""),
              std::string::npos);
}

} // namespace
