// Tests of combining, scaling and showing ingredient amounts with the program's unit tables.
#include "core/model/TableQuantityRules.h"

#include "core/model/CIngredient.h"
#include "core/quantities/CUnit.h"
#include "core/quantities/UnitTables.h"

#include <gtest/gtest.h>

TEST(TableQuantityRules, CombinesAndScalesWithTheProgramsUnits) {
    const UnitTables tables;
    const TableQuantityRules rules(tables);
    CIngredient flour("1", "cup", "flour");
    // Eight tablespoons join one cup as half a cup, giving 1½. An amount in ounces or with no unit
    // is refused for the same flour.
    EXPECT_TRUE(flour.Combine(CIngredient("8", "T", "flour"), 1.0, rules));
    EXPECT_EQ(flour.Amount(), "1\u00BD");
    EXPECT_FALSE(flour.Combine(CIngredient("2", "oz", "flour"), 1.0, rules));
    EXPECT_FALSE(flour.Combine(CIngredient("2", "", "flour"), 1.0, rules));

    CIngredient range("2--3", "cup", "milk");
    // Scaling applies to each end of a range, so halving 2--3 cups gives 1--1½.
    range.Scale(0.5, 1.0, rules);
    EXPECT_EQ(range.Amount(), "1--1\u00BD");
    CIngredient odd("3", "handful", "herbs");
    // A unit the tables do not know is shown with its amount and unit unchanged.
    EXPECT_EQ(odd.Display(rules).amount, "3");
    EXPECT_EQ(odd.Display(rules).unit, "handful");
}
