// Tests of reading what the user types for a food: amounts per portion, weights, and refusals that say why.
#include "core/nutrition/FoodItemInput.h"
#include "SmallDatabase.h"

#include <gtest/gtest.h>

using Nutrient::FoodItemInput;

// ReadNumber takes plain decimals with an optional sign and surrounding spaces. It refuses empty
// text, trailing letters, exponents and a comma as the decimal mark.
TEST(FoodItemInput, ReadsWholeNumbersOnly) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12.5", 12.5},
        {" 3 ", 3.0},
        {"+2", 2.0},
        {"-1", -1.0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1e5", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(FoodItemInput::ReadNumber(text), number) << text;
    }
}

TEST(FoodItemInput, StoresAmountsPerHundredGramsOfThePortion) {
    SmallDatabase small;
    Nutrient::FoodItem item(100001, "Mine", 1001, false);
    // 48 g of fat in a cup of 240 g is 20 g per 100 g; a "%" or unitless value is kept as typed.
    EXPECT_FALSE(FoodItemInput::SetAmount(*small.database, item, 3, "48", 240));
    EXPECT_DOUBLE_EQ(*item.Value(3), 20.0);
    EXPECT_FALSE(FoodItemInput::SetAmount(*small.database, item, 13, "15", 240));
    EXPECT_DOUBLE_EQ(*item.Value(13), 15.0);
    EXPECT_FALSE(FoodItemInput::SetAmount(*small.database, item, 49, "-2", 240));
    EXPECT_DOUBLE_EQ(*item.Value(49), -2.0);
    // Blank text clears the stored value and is not refused.
    EXPECT_FALSE(FoodItemInput::SetAmount(*small.database, item, 3, "  ", 240));
    EXPECT_FALSE(item.Value(3));
}

// Each refusal names the nutrient and the problem, and the stored 7 stays. -3 is refused for Total
// Fat, though -2 was kept for nutrient 49 above.
TEST(FoodItemInput, RefusesBadAmountsAndLeavesTheValue) {
    SmallDatabase small;
    Nutrient::FoodItem item(100001, "Mine", 1001, false);
    item.SetValue(3, 7);
    struct Case {
        const char* text;
        double grams;
        const char* words;
    };
    const Case cases[] = {
        {"lots", 100, "The amount of Total Fat must be a number, such as 12.5; \"lots\" is not one."},
        {"-3", 100, "The amount of Total Fat cannot be below 0."},
        {"5", 0, "This portion weighs 0 grams"},
    };
    for (const Case& c : cases) {
        const auto refusal = FoodItemInput::SetAmount(*small.database, item, 3, c.text, c.grams);
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_NE(refusal->message.find(c.words), std::string::npos) << refusal->message;
        EXPECT_DOUBLE_EQ(*item.Value(3), 7.0);
    }
}

// CheckItem refuses a blank description and a measure of 0 grams, naming that measure with a 1
// before it.
TEST(FoodItemInput, RefusesAFoodWithoutDescriptionOrWithAPortionOfNoWeight) {
    Nutrient::FoodItem item(100001, "Mine", 1001, false);
    EXPECT_FALSE(FoodItemInput::CheckItem(item, "Mine"));
    EXPECT_EQ(FoodItemInput::CheckItem(item, "  ")->message, "Enter a description for the food item.");
    item.AddMeasure({"slice", 0});
    EXPECT_EQ(FoodItemInput::CheckItem(item, "Mine")->message,
              "The weight of 1 slice must be a number of grams above 0.");
    // ReadWeight returns true when it refuses text that is no number or a weight of 0, and false
    // once it has stored the grams.
    double grams = 1;
    EXPECT_TRUE(FoodItemInput::ReadWeight("heavy", "slice", grams));
    EXPECT_TRUE(FoodItemInput::ReadWeight("0", "slice", grams));
    EXPECT_FALSE(FoodItemInput::ReadWeight("28.5", "slice", grams));
    EXPECT_DOUBLE_EQ(grams, 28.5);
}
