// Tests of the tab stops' ranges, the message that refuses a value and the reading of a typed number.
#include "core/settings/OptionRange.h"

#include <gtest/gtest.h>

// Stop i must lie between the stop before it (0 for the first) and its own limit of 5, 6 or 7,
// both ends included. Only the first refused stop is reported, with its index and a message built
// from that range. For example, {1.5, 1.0, 2.0} fails at index 1 with the lower bound 1.5.
TEST(OptionRange, EachTabStopLiesBetweenTheOneBeforeAndItsOwnLimit) {
    const struct {
        std::array<double, 3> tabs;
        std::optional<int> refused;
        const char* message;
    } cases[] = {
        {{0.5, 0.75, 1.25}, std::nullopt, ""},
        {{0.0, 0.0, 0.0}, std::nullopt, ""},
        {{5.0, 6.0, 7.0}, std::nullopt, ""},
        {{5.5, 6.0, 7.0}, 0, "Enter a number between 0 and 5."},
        {{-0.1, 1.0, 2.0}, 0, "Enter a number between 0 and 5."},
        {{1.5, 1.0, 2.0}, 1, "Enter a number between 1.5 and 6."},
        {{0.5, 6.5, 7.0}, 1, "Enter a number between 0.5 and 6."},
        {{0.5, 0.75, 0.5}, 2, "Enter a number between 0.75 and 7."},
        {{0.5, 0.75, 7.25}, 2, "Enter a number between 0.75 and 7."},
    };
    for (const auto& c : cases) {
        const auto problem = CheckTabStops(c.tabs);
        ASSERT_EQ(problem.has_value(), c.refused.has_value()) << c.tabs[0] << " " << c.tabs[1] << " " << c.tabs[2];
        if (problem) {
            EXPECT_EQ(problem->index, *c.refused);
            EXPECT_EQ(problem->range.Message(), c.message);
        }
    }
}

// The whole text must be one finite number. Spaces around it are allowed, but a comma decimal, a
// trailing unit, inf and nan are all refused.
TEST(OptionRange, ReadsOneNumberAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0.5", 0.5},
        {" 1.25 ", 1.25},
        {"3", 3.0},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5in", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OptionRange::ParseNumber(c.text), c.value) << c.text;
    }
}
