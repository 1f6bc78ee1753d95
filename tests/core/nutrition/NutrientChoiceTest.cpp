// Tests of choosing the nutrients that are loaded, with water, fat and carbohydrate always in.
#include "core/nutrition/NutrientChoice.h"
#include "SmallDatabase.h"

#include <gtest/gtest.h>

using Nutrient::NutrientChoice;

TEST(NutrientChoice, ChangesLoadFlagsAndKeepsTheFixedOnesLoaded) {
    SmallDatabase small;
    auto choice = NutrientChoice::Current(*small.database);
    EXPECT_EQ(choice, (std::map<int, bool>{{1, true}, {3, true}, {13, true}, {20, false}, {49, true}}));
    EXPECT_FALSE(NutrientChoice::Apply(*small.database, choice));
    choice[3] = false;
    EXPECT_FALSE(NutrientChoice::Apply(*small.database, choice)); // fat cannot be unticked
    EXPECT_TRUE(small.database->FindNutrient(3)->load);
    choice[20] = true;
    choice[13] = false;
    EXPECT_TRUE(NutrientChoice::Apply(*small.database, choice));
    EXPECT_TRUE(small.database->FindNutrient(20)->load);
    EXPECT_FALSE(small.database->FindNutrient(13)->load);
    EXPECT_TRUE(NutrientChoice::IsFixed(2) && NutrientChoice::IsFixed(9) && !NutrientChoice::IsFixed(1));
}
