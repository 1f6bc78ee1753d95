// Stepping through calendar days and writing them in English, independent of the machine's locale.
#include "core/menus/MenuDates.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace MenuDates {

namespace {

constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// Two digits, as "%d" with a width of two and leading zeros would write it.
std::string TwoDigits(int value) {
    char text[8];
    // Pads to at least two digits, so 5 becomes "05"; a wider value such as 123 is written in
    // full, and the eight-byte buffer holds any int this file passes.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    // The whole text must be consumed, so "3x" or an empty text yields nothing rather than a
    // partial number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

Date AddDays(const Date& date, int days) {
    // Going through sys_days lets the day count roll over months and years, e.g. 2005-01-31 plus 1
    // gives 2005-02-01.
    return Date(std::chrono::sys_days(date) + std::chrono::days(days));
}

int DaysBetween(const Date& from, const Date& to) {
    // Negative when the second date comes first, e.g. from 2005-03-01 to 2005-02-28 gives -1.
    return static_cast<int>((std::chrono::sys_days(to) - std::chrono::sys_days(from)).count());
}

int Weekday(const Date& date) {
    // c_encoding counts Sunday as 0, so adding 1 gives the 1 to 7 range; 2005-03-01, a Tuesday,
    // encodes 2 and returns 3.
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()) + 1;
}

int DayOfMonth(const Date& date) {
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

int Month(const Date& date) {
    return static_cast<int>(static_cast<unsigned>(date.month()));
}

int Year(const Date& date) {
    return static_cast<int>(date.year());
}

const char* DayName(int weekday) {
    // An out-of-range weekday or month gives an empty name instead of indexing past the table.
    return weekday >= 1 && weekday <= 7 ? kDayNames[static_cast<std::size_t>(weekday - 1)] : "";
}

const char* MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : "";
}

std::string LongDate(const Date& date) {
    return std::string(DayName(Weekday(date))) + ", " + MonthDate(date);
}

std::string MonthDate(const Date& date) {
    // The day is zero-padded and the year is not, giving "March 01, 2005".
    return std::string(MonthName(Month(date))) + " " + TwoDigits(DayOfMonth(date)) + ", " + std::to_string(Year(date));
}

Date FromTime(std::time_t moment) {
    std::tm local{};
    // localtime_r uses the machine's time zone, so one moment can fall on different days in
    // different zones; tm_year counts from 1900 and tm_mon from 0.
    localtime_r(&moment, &local);
    return Date(std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                std::chrono::day(static_cast<unsigned>(local.tm_mday)));
}

std::time_t ToTime(const Date& date) {
    std::tm local{};
    local.tm_year = Year(date) - 1900;
    local.tm_mon = Month(date) - 1;
    local.tm_mday = DayOfMonth(date);
    // Hours, minutes and seconds stay zero for midnight, and -1 lets mktime decide whether
    // daylight saving applies on that day.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

Date Today() {
    return FromTime(std::time(nullptr));
}

std::optional<Date> Parse(std::string_view text) {
    // Only the fixed "YYYY-MM-DD" shape is accepted: ten characters with dashes at positions 4 and
    // 7.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Number(text.substr(0, 4));
    const auto month = Number(text.substr(5, 2));
    const auto day = Number(text.substr(8, 2));
    // Rejecting months and days below 1 here keeps negative values away from the unsigned casts
    // below.
    if (!year || !month || !day || *month < 1 || *day < 1) {
        return std::nullopt;
    }
    const Date date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                    std::chrono::day(static_cast<unsigned>(*day))};
    // ok() rejects impossible dates such as 2005-02-30 or month 13.
    return date.ok() ? std::optional<Date>(date) : std::nullopt;
}

int DaysInMonth(int month, int year) {
    switch (month) {
    case 2:
        // For a real year the leap rule decides, e.g. 2005 gives 28 and 2004 gives 29.
        return year == 0 || std::chrono::year(year).is_leap() ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        // Any month outside 1 to 12 also lands here and gets 31.
        return 31;
    }
}

} // namespace MenuDates
