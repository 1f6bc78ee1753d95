// Tests of the inventory: low stock, using and buying items with the shopping list, categories and reading files into
// it.
#include "core/shopping/Inventory.h"
#include "core/model/TableQuantityRules.h"
#include "core/quantities/UnitTables.h"
#include "core/shopping/InventoryShopping.h"
#include "core/shopping/ShoppingList.h"

#include <gtest/gtest.h>

namespace {

// Rice goes in category 0 with 3 on hand, goal 4 and aisle "7". Beans go in category 2 with none
// on hand and goal 6. The list and inventory come before the exchange that refers to both.
class InventoryTest : public ::testing::Test {
protected:
    InventoryTest() {
        inventory.EnsureDefaultCategories();
        inventory.Category(0).AddItem({"Rice", 3, 4, "", "7", "", ""});
        inventory.Category(2).AddItem({"Beans", 0, 6, "", "", "", ""});
    }

    CInvItem& Rice() { return inventory.Category(0).Items()[0]; }
    CInvItem& Beans() { return inventory.Category(2).Items()[0]; }
    std::string ListAmount(std::size_t row) const { return list.Row(row).Cell(ShoppingRow::Amount); }

    UnitTables tables;
    TableQuantityRules rules{tables};
    ShoppingList list{rules};
    Inventory inventory;
    InventoryShopping exchange{inventory, list};
};

} // namespace

// An item is low when its count is at or below the percent of its goal. A goal of 0 is never low,
// and kNoColor turns the check off. For example, 1 of 10 at 10% is low, 2 of 10 is not, and 5 of
// 10 at 50% is low.
TEST(InventoryOptions, ColoursItemsAtOrBelowThePercentOfTheirGoal) {
    struct Case {
        int onHand;
        int goal;
        int percent;
        ColorRef color;
        bool low;
    };
    const Case cases[] = {
        {1, 10, 10, 255, true},      {2, 10, 10, 255, false}, {0, 0, 10, 255, false},
        {0, 5, 10, kNoColor, false}, {5, 10, 50, 255, true},  {-1, 3, 1, 255, true},
    };
    for (const Case& c : cases) {
        InventoryOptions options;
        options.lowStockPercent = c.percent;
        options.lowStockColor = c.color;
        EXPECT_EQ(options.IsLowStock(c.onHand, c.goal), c.low) << c.onHand << "/" << c.goal;
    }
}

TEST_F(InventoryTest, StartsWithTheFourDefaultCategoriesOnlyWhenItHasNone) {
    ASSERT_EQ(inventory.CategoryCount(), 4U);
    EXPECT_EQ(inventory.Category(3).Name(), "Misc.");
    inventory.EnsureDefaultCategories();
    EXPECT_EQ(inventory.CategoryCount(), 4U);
}

// Using an item lowers its count by one, not below zero. The list then gets the smaller of the
// replenish amount and the goal minus the new count. For example, factor 2 adds 3 against a gap of
// 8. Factor 5 with 0 of 4 adds 4, and 2 of 2 adds nothing.
TEST_F(InventoryTest, UsingAnItemReplenishesTheShoppingListUpToTheGoal) {
    struct Case {
        int replenishFactor;
        int onHand;
        int goal;
        const char* added;
    };
    // Replenish factor index 5 stands for 10; the goal caps what is added.
    const Case cases[] = {{5, 4, 4, "1"}, {0, 3, 10, "1"}, {2, 3, 10, "3"}, {5, 0, 4, "4"}, {5, 3, 2, nullptr}};
    for (const Case& c : cases) {
        // The list is emptied on each pass so every case checks a single new row.
        list.DeleteAll();
        InventoryOptions options;
        options.replenishFactor = c.replenishFactor;
        inventory.SetOptions(options);
        Rice().onHand = c.onHand;
        Rice().goal = c.goal;
        exchange.UseOne(Rice());
        EXPECT_EQ(Rice().onHand, std::max(c.onHand - 1, 0));
        if (c.added == nullptr) {
            EXPECT_TRUE(list.Empty());
            continue;
        }
        ASSERT_EQ(list.RowCount(), 1U);
        EXPECT_EQ(ListAmount(0), c.added);
        EXPECT_TRUE(list.Row(0).inventory);
        // The added row is marked as inventory and copies the item's aisle.
        EXPECT_EQ(list.Row(0).Cell(ShoppingRow::Aisle), "7");
    }
}

// The count stays at 0. With default options the list gets 1, although the goal is 6 away.
TEST_F(InventoryTest, UsingAnItemAtZeroStaysAtZeroAndStillReplenishes) {
    exchange.UseOne(Beans());
    EXPECT_EQ(Beans().onHand, 0);
    ASSERT_EQ(list.RowCount(), 1U);
    EXPECT_EQ(ListAmount(0), "1");
}

// AddToShoppingList asks for the full gap, 6 − 0. Each bought item raises the count and takes one
// off the list row. With removeWhenAdding off, BuyOne returns false and the row keeps 5.
TEST_F(InventoryTest, BuyingAnItemBackTakesItOffTheShoppingList) {
    exchange.AddToShoppingList(Beans());
    EXPECT_EQ(ListAmount(0), "6");
    EXPECT_TRUE(exchange.BuyOne(Beans()));
    EXPECT_EQ(Beans().onHand, 1);
    EXPECT_EQ(ListAmount(0), "5");

    InventoryOptions options;
    options.removeWhenAdding = false;
    inventory.SetOptions(options);
    EXPECT_FALSE(exchange.BuyOne(Beans()));
    EXPECT_EQ(ListAmount(0), "5");
}

// Category 2 alone adds only Beans. Adding over all categories counts both items, but the Beans
// amount joins the existing row (6 + 6 = 12) instead of making a second row.
TEST_F(InventoryTest, AddsEveryItemBelowItsGoalOfOneOrAllCategories) {
    EXPECT_EQ(exchange.AddBelowGoal(2), 1);
    EXPECT_EQ(list.RowCount(), 1U);
    EXPECT_EQ(exchange.AddBelowGoal(std::nullopt), 2);
    ASSERT_EQ(list.RowCount(), 2U);
    EXPECT_EQ(ListAmount(0), "12");
    EXPECT_EQ(ListAmount(1), "1");
}

// Edits equal to the current categories report no change. Otherwise each edit takes the items of
// the category it points to, nullptr makes an empty one, and categories that no edit names are
// dropped.
TEST_F(InventoryTest, AppliesEditedCategoriesKeepingTheItemsOfThoseKept) {
    const CInvCat* pantry = &inventory.Category(0);
    const CInvCat* canned = &inventory.Category(2);
    EXPECT_FALSE(inventory.ApplyCategories({{"Pantry", pantry},
                                            {"Bulk", &inventory.Category(1)},
                                            {"Canned Food", canned},
                                            {"Misc.", &inventory.Category(3)}}));
    inventory.ClearModified();
    EXPECT_TRUE(inventory.ApplyCategories({{"Tins", canned}, {"Larder", pantry}, {"Freezer", nullptr}}));
    EXPECT_TRUE(inventory.Modified());
    ASSERT_EQ(inventory.CategoryCount(), 3U);
    EXPECT_EQ(inventory.Category(0).Name(), "Tins");
    EXPECT_EQ(inventory.Category(0).Items()[0].name, "Beans");
    EXPECT_EQ(inventory.Category(1).Items()[0].name, "Rice");
    EXPECT_TRUE(inventory.Category(2).Items().empty());
}

// The shown category follows its own entry. Canned food at 2 becomes Tins at 0, pantry at 0
// becomes Larder at 1, and the dropped Bulk at 1 falls back to 0.
TEST(InventoryCategories, TheViewKeepsShowingItsCategoryWhereverTheEditMovedIt) {
    // Each entry: a name and the index of the category it was (-1: a new one).
    using Edits = std::vector<std::pair<const char*, int>>;
    const struct {
        std::int32_t shownBefore;
        Edits edits;
        std::int32_t shownAfter;
    } cases[] = {
        {2, {{"Tins", 2}, {"Larder", 0}}, 0},
        {1, {{"Larder", 0}, {"Tins", 2}}, 0},
        {0, {{"Tins", 2}, {"Larder", 0}}, 1},
        {4, {{"Larder", 0}, {"Tins", 2}, {"New", -1}}, 3},
    };
    for (const auto& c : cases) {
        Inventory inventory;
        inventory.EnsureDefaultCategories();
        std::vector<Inventory::CategoryEdit> edits;
        for (const auto& [name, was] : c.edits) {
            edits.push_back({name, was < 0 ? nullptr : &inventory.Category(static_cast<std::size_t>(was))});
        }
        inventory.SetCurrentCategory(c.shownBefore);
        ASSERT_TRUE(inventory.ApplyCategories(edits));
        EXPECT_EQ(inventory.CurrentCategory(), c.shownAfter) << c.shownBefore;
    }
}

// AddingUnique finds "PANTRY" as the existing pantry regardless of case. It keeps Rice's 3 on hand
// and adds Oats and Spices only once, so a second pass changes nothing.
TEST_F(InventoryTest, ReadingUniqueTwiceDoesNotDuplicateItems) {
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::unique_ptr<CInvCat>> read;
        read.push_back(std::make_unique<CInvCat>("PANTRY"));
        read.back()->AddItem({"Rice", 9, 9, "", "", "", ""});
        read.back()->AddItem({"Oats", 1, 2, "", "", "", ""});
        read.push_back(std::make_unique<CInvCat>("Spices"));
        read.back()->AddItem({"Salt", 1, 1, "", "", "", ""});
        inventory.Read(std::move(read), Inventory::Reading::AddingUnique);
    }
    ASSERT_EQ(inventory.CategoryCount(), 5U);
    ASSERT_EQ(inventory.Category(0).Items().size(), 2U);
    EXPECT_EQ(inventory.Category(0).Items()[0].onHand, 3);
    EXPECT_EQ(inventory.Category(4).Items().size(), 1U);
}

// Names of items with any count on hand come back upper-cased, in category order. A goal of 0
// doesn't matter, and Beans, with none on hand, is left out.
TEST_F(InventoryTest, NamesTheItemsOnHandForWhatCanIMake) {
    inventory.Category(1).AddItem({"brown sugar", 2, 0, "", "", "", ""});
    EXPECT_EQ(inventory.InventoryNamesOnHand(), (std::vector<std::string>{"RICE", "BROWN SUGAR"}));
    InventoryOptions options;
    options.useForWhatCanIMake = false;
    inventory.SetOptions(options);
    EXPECT_TRUE(inventory.InventoryNamesOnHand().empty());
}

// The match is on the exact, case-sensitive name, so "beans" finds nothing and returns false.
TEST_F(InventoryTest, UsesAnItemByExactNameInCategoryOrder) {
    EXPECT_TRUE(inventory.UseInventoryItem("Beans", 2));
    EXPECT_EQ(Beans().onHand, 2);
    EXPECT_FALSE(inventory.UseInventoryItem("beans", 2));
}
