// Tests of scaled amounts on pages: kitchen measures that read naturally, and units the user chose kept.
#include "core/render/IngredientDisplay.h"

#include "core/model/CIngredient.h"
#include "core/quantities/UnitTables.h"

#include <gtest/gtest.h>

TEST(IngredientDisplay, AScaledAmountMovesToTheMeasureWhereItReadsNaturally) {
    const UnitTables units;
    const struct {
        const char* amount;
        const char* unit;
        double factor;
        const char* shownAmount;
        const char* shownUnit;
    } cases[] = {
        {"2", "T", 1.0 / 3.0, "2", "t"},           // 2/3 T reads as 2 t
        {"1", "T", 0.5, "1\xC2\xBD", "t"},         // 1/2 T
        {"1", "C", 0.5, "\xC2\xBD", "C"},          // half a cup stays a cup
        {"1", "C", 0.125, "2", "T"},               // 1/8 C
        {"3", "T", 2, "6", "T"},                   // already reads well
        {"1", "lb", 0.125, "2", "oz"},             // 1/8 lb
        {"1", "lb", 0.5, "\xC2\xBD", "lb"},        // half a pound stays
        {"2", "", 1.0 / 3.0, "2/3", ""},           // no unit: only scaled
        {"a pinch", "t", 0.5, "a pinch", "t"},     // no quantity: as written
        {"1--2", "T", 1.0 / 3.0, "1/3--2/3", "T"}, // a range keeps its unit
    };
    for (const auto& c : cases) {
        const CIngredient ingredient(c.amount, c.unit, "sugar");
        const IngredientParts shown = IngredientDisplay::ShownScaled(ingredient, &units, c.factor);
        EXPECT_EQ(shown.amount, c.shownAmount) << c.amount << " " << c.unit << " x " << c.factor;
        EXPECT_EQ(shown.unit, c.shownUnit) << c.amount << " " << c.unit << " x " << c.factor;
    }
}

TEST(IngredientDisplay, AUnitTheUserConvertsStaysTheirs) {
    UnitTables units;
    CUnit& tablespoon = units.Unit(UnitTables::Volume, 6);
    tablespoon.SetTarget(&units.Unit(UnitTables::Volume, 7));
    const CIngredient ingredient("16", "T", "sugar");
    const IngredientParts shown = IngredientDisplay::ShownScaled(ingredient, &units, 1.0 / 3.0);
    EXPECT_EQ(shown.unit, units.Unit(UnitTables::Volume, 7).DisplayText());
}
