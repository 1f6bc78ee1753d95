// Tests of the shopping list a menu page merges from its recipes and items.
#include "core/menupage/MenuShoppingList.h"
#include "core/quantities/UnitTables.h"

#include <gtest/gtest.h>

namespace {

// Flattens an entry into comparable strings; the defaulted == compares all three fields.
struct Row {
    std::string amount;
    std::string unit;
    std::string description;
    bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const MenuShoppingList& list) {
    std::vector<Row> rows;
    for (const auto& entry : list.Entries()) {
        rows.push_back({entry->Amount(), entry->Unit(), entry->Description()});
    }
    return rows;
}

// Milk 1 c twice plus 1/2 C once merges to 2½ under the first spelling, "c" and "milk", because
// unit and name match without case. The 100 g of milk stays separate. The nameless 5 lb line is
// dropped. The apples become 1 × 3 = 3. Sorting ignores case, so "apples" comes before "Eggs".
TEST(MenuShoppingList, MergesSameNamesOfOneFamilyAndSortsWithoutCase) {
    const UnitTables units;
    MenuShoppingList list(units);
    list.Add(CIngredient("1", "c", "milk"), 2.0);
    list.Add(CIngredient("2", "", "Eggs"), 1.0);
    list.Add(CIngredient("1/2", "C", "Milk"), 1.0);
    list.Add(CIngredient("100", "g", "milk"), 1.0);
    list.Add(CIngredient("1", "", "apples -- tart"), 3.0);
    list.Add(CIngredient("5", "lb", ""), 1.0);
    const std::vector<Row> expected = {
        {"3", "", "apples -- tart"}, {"2", "", "Eggs"}, {"2½", "c", "milk"}, {"100", "g", "milk"}};
    EXPECT_EQ(Rows(list), expected);
}

TEST(MenuShoppingList, SimpleItemTakesTheCountAsItsAmount) {
    const UnitTables units;
    MenuShoppingList list(units);
    // The count becomes the amount, and a leading number in the text is dropped from the
    // description: "2 bananas" planned 4 times gives amount "4" and "bananas".
    list.AddSimpleItem("Apple (medium)", 3);
    list.AddSimpleItem("2 bananas", 4);
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries()[0]->Amount(), "3");
    EXPECT_EQ(list.Entries()[1]->Amount(), "4");
    EXPECT_EQ(list.Entries()[1]->Description(), "bananas");
}

} // namespace
