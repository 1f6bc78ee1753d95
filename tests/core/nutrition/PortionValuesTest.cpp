// Tests of a food's values for a chosen portion and servings, as the nutrient dialog shows them.
#include "core/nutrition/PortionValues.h"
#include "SmallDatabase.h"

#include <gtest/gtest.h>

using Nutrient::PortionValues;

TEST(PortionValues, ListsOneHundredGramsThenEveryMeasure) {
    SmallDatabase small;
    auto& cheddar = small.Item(1009);
    EXPECT_EQ(PortionValues::Entries(cheddar), (std::vector<std::string>{"100 grams", "1 cup, diced", "1 oz"}));
    EXPECT_EQ(PortionValues::CurrentEntry(cheddar), 1);
    PortionValues::ChooseEntry(cheddar, 0);
    EXPECT_EQ(cheddar.CurrentMeasure(), nullptr);
    EXPECT_EQ(PortionValues::CurrentEntry(cheddar), 0);
    PortionValues::ChooseEntry(cheddar, 2);
    EXPECT_EQ(PortionValues::CurrentEntry(cheddar), 2);
}

TEST(PortionValues, ReadsServingsAsAmounts) {
    const std::pair<const char*, double> cases[] = {{"1", 1}, {"1/2", 0.5}, {"2--3", 3}, {"0", 0}, {"a few", 0}};
    for (const auto& [text, servings] : cases) {
        EXPECT_DOUBLE_EQ(PortionValues::ReadServings(text), servings) << text;
    }
}

TEST(PortionValues, ScalesValuesWithARealUnitOnly) {
    SmallDatabase small;
    auto& cheddar = small.Item(1009);
    cheddar.SetCurrentMeasure(0); // cup, diced: 132 g
    const double factor = PortionValues::Factor(cheddar, 2);
    EXPECT_DOUBLE_EQ(factor, 2.64);
    struct Case {
        int nutrient;
        const char* cell;
    };
    // kcal and fat scale; the daily value in "%" and the unitless user field do not.
    const Case cases[] = {{1, "1063.9"}, {3, "87.5"}, {13, "20.0"}, {49, "12.35"}, {20, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(PortionValues::Cell(*small.database, cheddar, c.nutrient, factor), c.cell) << c.nutrient;
    }
    PortionValues::ChooseEntry(cheddar, 0);
    EXPECT_DOUBLE_EQ(PortionValues::Factor(cheddar, 0), 1.0);
    EXPECT_EQ(PortionValues::Cell(*small.database, cheddar, 1, 1.0), "403.0");
}
