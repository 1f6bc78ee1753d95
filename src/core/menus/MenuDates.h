// Calendar days of the menu planner: stepping, weekdays, the English date texts and the conversions to clock time.
#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// Calendar days of the menu planner. One day is a std::chrono::year_month_day
// everywhere; these helpers step through days and write them the way the
// menu pages, the menu pane and the Contents tree show them.
namespace MenuDates {

using Date = std::chrono::year_month_day;

// The day n days later (earlier for a negative n), rolling over months and years.
Date AddDays(const Date& date, int days);
// The number of days from one date to another.
int DaysBetween(const Date& from, const Date& to);
// 1 Sunday to 7 Saturday, as menu rules count them.
int Weekday(const Date& date);
int DayOfMonth(const Date& date);
int Month(const Date& date);
int Year(const Date& date);

// "Sunday" to "Saturday" for 1 to 7; "January" to "December" for 1 to 12.
const char* DayName(int weekday);
const char* MonthName(int month);

// "Tuesday, March 01, 2005": day titles and day nodes.
std::string LongDate(const Date& date);
// "March 01, 2005": the range of a menu page and of the Contents subtree.
std::string MonthDate(const Date& date);

// The local calendar day of a moment, and local midnight of a day.
Date FromTime(std::time_t moment);
std::time_t ToTime(const Date& date);
Date Today();

// "2005-03-01"; nothing for any other text or an impossible date.
std::optional<Date> Parse(std::string_view text);

// The last day of a month of a year; a year of 0 means every year, in which
// February keeps its 29th so a rule for a leap day can still be made.
int DaysInMonth(int month, int year);

} // namespace MenuDates
