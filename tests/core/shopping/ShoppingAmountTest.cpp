// Tests of splitting shopping-list amounts and adding them without converting units.
#include "core/shopping/ShoppingAmount.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(ShoppingAmount, SplitsAtTheLastSpaceUnlessANumberFollowsIt) {
    struct Case {
        const char* text;
        const char* quantity;
        const char* unit;
    };
    const Case cases[] = {
        {"1-1/2 lb", "1-1/2", "lb"},  {"2", "2", ""},         {"", "", ""},
        {"1 1/2 lb", "1 1/2", "lb"},  {"1 1/2", "1 1/2", ""}, {"2--3 cups", "2--3", "cups"},
        {"3 \u00BD", "3 \u00BD", ""}, {"a few", "a", "few"},
    };
    for (const Case& c : cases) {
        const auto parts = ShoppingAmount::Split(c.text);
        EXPECT_EQ(parts.quantity, c.quantity) << c.text;
        EXPECT_EQ(parts.unit, c.unit) << c.text;
    }
}

TEST(ShoppingAmount, MergesOnlyAmountsOfTheSameUnit) {
    struct Case {
        const char* row;
        const char* incoming;
        std::optional<std::string> merged;
    };
    const Case cases[] = {
        {"1 lb", "2 lb", "3 lb"},
        {"1 LB", "2 lb", "3 lb"},
        {"1 lb", "2 oz", std::nullopt},
        // An amount without a unit merges only with amounts without one.
        {"2", "3", "5"},
        {"2 lb", "3", std::nullopt},
        {"2", "3 lb", std::nullopt},
        // Ranges follow the amount notation's rules.
        {"1--2 cups", "3 cups", "1--5 cups"},
        {"3 cups", "1--2 cups", "5 cups"},
        {"1--2", "2--3", "3--5"},
        // A whole number and a fraction typed with a space are one number.
        {"1 1/2 lb", "1 lb", "2\u00BD lb"},
        {"1 1/2", "1/2", "2"},
        // Without numbers the amounts add only when they read the same.
        {"", "", ""},
        {"", "2", std::nullopt},
        {"some", "2", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShoppingAmount::Merge(c.row, c.incoming), c.merged) << c.row << " + " << c.incoming;
    }
}
