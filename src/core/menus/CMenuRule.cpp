// Matching a date against a menu's rule, the n-th weekday of the month included.
#include "core/menus/CMenuRule.h"

bool CMenuRule::MatchesDate(const std::chrono::year_month_day& date) const {
    // A date that is not valid, such as February 30, never matches.
    if (!date.ok()) {
        return false;
    }
    // A year or month of 0 accepts any date.
    if (m_year != 0 && m_year != static_cast<int>(date.year())) {
        return false;
    }
    if (m_month != 0 && m_month != static_cast<int>(static_cast<unsigned>(date.month()))) {
        return false;
    }
    // c_encoding gives 0 for Sunday; adding 1 gives the rule's count of 1 for Sunday to 7 for
    // Saturday.
    const int weekday = static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()) + 1;
    return MatchesDay(static_cast<int>(static_cast<unsigned>(date.day())), weekday);
}

bool CMenuRule::MatchesDay(int dayOfMonth, int weekday) const {
    if (m_weekday == 0) {
        // Without a weekday, the day is a plain day of the month, and 0 matches every day.
        return m_day == 0 || m_day == dayOfMonth;
    }
    if (m_weekday != weekday) {
        return false;
    }
    // With a weekday, days 1–7 hold its first occurrence and days 8–14 its second. For example,
    // day 15 gives (15-1)/7+1 = 3, the third.
    return m_day == 0 || (dayOfMonth - 1) / kDaysPerWeek + 1 == m_day;
}
