// Tests of the icon page: choosing by category, and the default icon of an item's kind.
#include "gui/sheets/CIconPP.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// The tests rely on kApple lying in the Food category and on kCookies being a different icon from
// it.
constexpr int kRecipeDefault = 4;
constexpr int kApple = 100;
constexpr int kCookies = 175;

} // namespace

TEST(CIconPPTest, TheDefaultIconIsStoredAsNoIconOfItsOwn) {
    // The arguments are the stored icon, then the default for the item's kind; a stored -1 shows
    // the default with its box ticked.
    CIconPP page(-1, kRecipeDefault);
    EXPECT_EQ(page.ChosenIcon(), kRecipeDefault);
    EXPECT_TRUE(page.findChild<QCheckBox*>("default")->isChecked());
    EXPECT_EQ(page.StoredIcon(), -1);

    // Choosing another icon switches to that icon's category and unticks default, so the choice is
    // stored.
    page.SelectIcon(kApple);
    EXPECT_EQ(page.ShownCategory(), IconCatalog::Food);
    EXPECT_FALSE(page.findChild<QCheckBox*>("default")->isChecked());
    EXPECT_EQ(page.StoredIcon(), kApple);
}

TEST(CIconPPTest, TickingDefaultMakesTheChoiceTheDefaultAndClearingItGoesBack) {
    CIconPP page(kApple, kRecipeDefault);
    page.SelectIcon(kApple);
    // Ticking default while apple is chosen makes apple the new default, and the stored icon
    // becomes -1.
    page.SetDefaultTicked(true);
    EXPECT_EQ(page.DefaultIcon(), kApple);
    EXPECT_EQ(page.StoredIcon(), -1);

    page.SelectIcon(kCookies);
    EXPECT_FALSE(page.findChild<QCheckBox*>("default")->isChecked());
    page.SetDefaultTicked(true);
    EXPECT_EQ(page.DefaultIcon(), kCookies);
    // Unticking brings back the previous default, apple, and cookies becomes the stored icon
    // again.
    page.SetDefaultTicked(false);
    EXPECT_EQ(page.DefaultIcon(), kApple);
    EXPECT_EQ(page.StoredIcon(), kCookies);
}

TEST(CIconPPTest, TabsListTheCategoriesAndTheCategoryShownIsKeptForTheRun) {
    {
        CIconPP page(-1, kRecipeDefault);
        auto* tabs = page.findChild<QTabBar*>("categories");
        ASSERT_EQ(tabs->count(), 5);
        EXPECT_EQ(tabs->tabToolTip(3), "Holidays");
        // The tab index is taken as the category value.
        tabs->setCurrentIndex(IconCatalog::Drinks);
        auto* icons = page.findChild<QListWidget*>("icons");
        EXPECT_EQ(icons->count(), IconCatalog::Count(IconCatalog::Drinks));
        EXPECT_EQ(icons->item(0)->text(), "Milk");
    }
    // The page above has been destroyed, yet a new page still opens on Drinks, so the shown
    // category outlives the page.
    CIconPP again(-1, kRecipeDefault);
    EXPECT_EQ(again.ShownCategory(), IconCatalog::Drinks);
    // Puts the remembered category back to General so that later tests start from it.
    again.ShowCategory(IconCatalog::General);
}
