// Reading ISO 8601 durations to minutes and writing minutes as words.
#include "core/webpage/IsoDuration.h"

#include <cctype>
#include <charconv>

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
// The longest duration accepted is 366 days, that is 527040 minutes, which also keeps the rounded
// result within an int.
constexpr double kMostMinutes = 366.0 * kMinutesPerDay;

// Nothing for a zero count. Otherwise "1 hour" or "2 hours", with a space before it when text
// already holds a part.
void AppendCount(std::string& text, int count, const char* unit) {
    if (count == 0) {
        return;
    }
    if (!text.empty()) {
        text += ' ';
    }
    text += std::to_string(count) + ' ' + unit + (count == 1 ? "" : "s");
}

} // namespace

std::optional<int> IsoDuration::Minutes(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    // Three characters is the shortest duration with a number and a designator, as in "P1D".
    if (text.size() < 3 || (text.front() != 'P' && text.front() != 'p')) {
        return std::nullopt;
    }
    double minutes = 0;
    bool inTime = false;
    bool any = false;
    std::size_t pos = 1;
    while (pos < text.size()) {
        // After 'T' the designators are hours, minutes and seconds, which changes what 'M' means
        // below.
        if (text[pos] == 'T' || text[pos] == 't') {
            inTime = true;
            ++pos;
            continue;
        }
        double amount = 0;
        const auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), amount);
        // A number at the very end has no designator letter after it and is refused, as are
        // negative amounts.
        if (error != std::errc() || end == text.data() + text.size() || amount < 0) {
            return std::nullopt;
        }
        pos = static_cast<std::size_t>(end - text.data());
        switch (std::toupper(static_cast<unsigned char>(text[pos++]))) {
        case 'W':
            minutes += amount * 7 * kMinutesPerDay;
            break;
        case 'D':
            minutes += amount * kMinutesPerDay;
            break;
        case 'H':
            minutes += amount * kMinutesPerHour;
            break;
        case 'M':
            // Before 'T', 'M' is months, counted as 30 days each.
            minutes += inTime ? amount : amount * 30 * kMinutesPerDay;
            break;
        case 'S':
            minutes += amount / 60.0;
            break;
        default:
            return std::nullopt;
        }
        any = true;
    }
    // The negated comparison refuses a NaN or infinite total (from_chars accepts "nan" and "inf"
    // as amounts) as well as one over the limit.
    if (!any || !(minutes <= kMostMinutes)) {
        return std::nullopt;
    }
    // The minutes are truncated, then rounded up: "PT90S" is 1.5 minutes, truncated to 1 and
    // returned as 2.
    const int whole = static_cast<int>(minutes);
    return minutes > whole ? whole + 1 : whole;
}

std::string IsoDuration::Text(int minutes) {
    if (minutes <= 0) {
        return {};
    }
    std::string text;
    // 1565 minutes gives 1 day, then 125 % 1440 / 60 = 2 hours and 5 minutes: "1 day 2 hours 5
    // minutes". Zero parts are skipped, so 60 gives "1 hour".
    AppendCount(text, minutes / kMinutesPerDay, "day");
    AppendCount(text, minutes % kMinutesPerDay / kMinutesPerHour, "hour");
    AppendCount(text, minutes % kMinutesPerHour, "minute");
    return text;
}
