// Durations as schema.org writes them ("PT1H30M") and as a recipe shows them ("1 hour 30 minutes").
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The ISO 8601 durations of structured recipe data, in whole minutes.
class IsoDuration {
public:
    // "PT1H30M", "P0DT0H45M", "PT90S", "P1D": the minutes, seconds rounded
    // up to a minute. Nothing for text that is not such a duration, or one
    // longer than a year.
    static std::optional<int> Minutes(std::string_view text);

    // "45 minutes", "1 hour", "2 hours 5 minutes", "1 day 2 hours".
    static std::string Text(int minutes);
};
