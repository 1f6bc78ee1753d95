// Tests of reading ISO 8601 durations and writing them as words.
#include "core/webpage/IsoDuration.h"

#include <gtest/gtest.h>

#include <optional>

// Minutes ignores case and surrounding spaces and accepts fractions: PT0.5H gives 30, and PT90S,
// which is 1.5 minutes, gives 2. A number without its unit, a negative or non-finite count, an
// empty duration and a count as large as P999999D all give nothing.
TEST(IsoDuration, ReadsTheDurationsRecipePagesWrite) {
    const struct {
        const char* text;
        std::optional<int> minutes;
    } cases[] = {
        {"PT45M", 45},
        {"PT1H30M", 90},
        {"P0DT1H5M", 65},
        {" pt2h ", 120},
        {"PT90S", 2},
        {"PT0.5H", 30},
        {"P1D", 1440},
        {"P1W", 10080},
        {"PT0M", 0},
        {"45 minutes", std::nullopt},
        {"PT", std::nullopt},
        {"P", std::nullopt},
        {"PT5X", std::nullopt},
        {"PT-5M", std::nullopt},
        {"PTnanH", std::nullopt},
        {"PTinfM", std::nullopt},
        {"P999999D", std::nullopt},
        {"PT1H30", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsoDuration::Minutes(c.text), c.minutes) << c.text;
    }
}

// Parts that are zero are left out: 1500 minutes is 1440 plus 60, so it reads "1 day 1 hour". Zero
// itself gives the empty string.
TEST(IsoDuration, WritesMinutesAsWords) {
    EXPECT_EQ(IsoDuration::Text(0), "");
    EXPECT_EQ(IsoDuration::Text(1), "1 minute");
    EXPECT_EQ(IsoDuration::Text(45), "45 minutes");
    EXPECT_EQ(IsoDuration::Text(60), "1 hour");
    EXPECT_EQ(IsoDuration::Text(125), "2 hours 5 minutes");
    EXPECT_EQ(IsoDuration::Text(1500), "1 day 1 hour");
}
