// Tests of the menu trees' nodes for a day and of the days a month calendar shows in bold.
#include "MenuFixture.h"

#include "core/menus/MenuDay.h"
#include "core/menus/MenuDayTree.h"
#include "core/model/CRecipe.h"

#include <gtest/gtest.h>

namespace {

using Kind = MenuDayTree::Kind;

std::vector<std::string> Labels(const MenuDayTree::Node& node) {
    std::vector<std::string> labels;
    for (const MenuDayTree::Node& child : node.children) {
        labels.push_back(child.label);
    }
    return labels;
}

TEST(MenuDayTree, ADayListsItsMealsAndItsItemsGroupedByKindWithWhatEachCarries) {
    const MenuFixture fixture;
    const MenuDayTree::Node ninth = MenuDayTree::Day(fixture.menus, MenuFixture::Day(2005, 3, 9));
    EXPECT_EQ(ninth.kind, Kind::Day);
    EXPECT_EQ(ninth.label, "Wednesday, March 09, 2005");
    EXPECT_EQ(ninth.object, nullptr);
    ASSERT_EQ(Labels(ninth), (std::vector<std::string>{"Breakfast", "Lunch"}));
    const MenuDayTree::Node& lunch = ninth.children[1];
    EXPECT_EQ(lunch.kind, Kind::Meal);
    // The daily menu's cheddar first, then the salad menu's items: linked
    // recipe, recipe of a closed book, simple item.
    EXPECT_EQ(Labels(lunch),
              (std::vector<std::string>{"Cheddar (2)", "Green Salad", "Lost Soup", "<script>alert-x</script> & cake"}));
    const std::vector<Kind> kinds = {Kind::SimpleItem, Kind::LinkedRecipe, Kind::UnlinkedRecipe, Kind::SimpleItem};
    const std::vector<CObject*> carried = {fixture.menus[0].get(), fixture.salad, fixture.menus[2].get(),
                                           fixture.menus[2].get()};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(lunch.children[i].kind, kinds[i]) << i;
        EXPECT_EQ(lunch.children[i].object, carried[i]) << i;
        EXPECT_TRUE(lunch.children[i].children.empty());
    }
}

TEST(MenuDayTree, ARecipeItemShowsItsNameWithoutParenthesesAndItsCount) {
    const MenuFixture fixture;
    const MenuDayTree::Node monday = MenuDayTree::Day(fixture.menus, MenuFixture::Day(2005, 3, 7));
    ASSERT_EQ(Labels(monday), (std::vector<std::string>{"Breakfast", "Lunch", "Dinner"}));
    EXPECT_EQ(Labels(monday.children[2]), (std::vector<std::string>{"Chili (2)", "Apple (3)"}));
    EXPECT_EQ(monday.children[2].children[0].object, fixture.chili);
}

TEST(MenuDayTree, ADayWithoutMenusIsANodeWithoutChildren) {
    MenuFixture fixture;
    fixture.menus.erase(fixture.menus.begin());
    const MenuDayTree::Node tuesday = MenuDayTree::Day(fixture.menus, MenuFixture::Day(2005, 3, 8));
    EXPECT_EQ(tuesday.label, "Tuesday, March 08, 2005");
    EXPECT_TRUE(tuesday.children.empty());
}

TEST(MenuDay, DaysWithMenusAreTheDaysOfTheMonthSomeMenuMatches) {
    MenuFixture fixture;
    // Without the daily menu: Mondays, and the 9th of March 2005 alone.
    fixture.menus.erase(fixture.menus.begin());
    using std::chrono::month;
    using std::chrono::year;
    EXPECT_EQ(MenuDay::DaysWithMenus(fixture.menus, year(2005) / month(3)), (std::vector<int>{7, 9, 14, 21, 28}));
    EXPECT_EQ(MenuDay::DaysWithMenus(fixture.menus, year(2006) / month(3)), (std::vector<int>{6, 13, 20, 27}));
    // February of a leap year ends on the 29th, a Monday in 2016.
    EXPECT_EQ(MenuDay::DaysWithMenus(fixture.menus, year(2016) / month(2)), (std::vector<int>{1, 8, 15, 22, 29}));
    EXPECT_TRUE(MenuDay::DaysWithMenus({}, year(2005) / month(3)).empty());
}

} // namespace
