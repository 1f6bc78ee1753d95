// Mapping a rule to the dialog's four lists and keeping their choices consistent.
#include "core/menus/MenuRuleChoice.h"

#include "core/menus/MenuDates.h"

// The year list holds "every year" at index 0, this year and the four after it at 1 to 5, and one
// extra entry at 6. With current year Y, a rule year of Y+2 gets index 3. A year outside Y..Y+4 is
// kept whole in m_otherYear and shown at index 6.
MenuRuleChoice::MenuRuleChoice(const CMenuRule& rule, int currentYear)
    : m_currentYear(currentYear), m_day(rule.Day()), m_weekday(rule.Weekday()), m_month(rule.Month()) {
    if (rule.Year() == 0) {
        m_yearIndex = 0;
    } else if (rule.Year() >= currentYear && rule.Year() < currentYear + kYearsOffered) {
        m_yearIndex = rule.Year() - currentYear + 1;
    } else {
        m_otherYear = rule.Year();
        m_yearIndex = kYearsOffered + 1;
    }
}

// The extra entry is counted only when the rule's year lay outside the offered years, so the count
// is 6 or 7.
int MenuRuleChoice::YearCount() const {
    return kYearsOffered + 1 + (m_otherYear != 0 ? 1 : 0);
}

// Index 1 is the current year and index 5 the fourth year after it. Any index past the offered
// ones gives the kept year.
int MenuRuleChoice::YearAt(int index) const {
    if (index <= 0) {
        return 0;
    }
    if (index > kYearsOffered) {
        return m_otherYear;
    }
    return m_currentYear + index - 1;
}

// Day 0 ("every") drops the weekday. So does any day past the fifth, since with a weekday the day
// counts weeks. A day the chosen month lacks in the chosen year sets the month back to 1.
void MenuRuleChoice::ChooseDay(int day) {
    m_day = day;
    if (day == 0 || (m_weekday != 0 && day > kLastWeekOfMonth)) {
        m_weekday = 0;
    }
    if (day > MenuDates::DaysInMonth(m_month, YearAt(m_yearIndex))) {
        m_month = 1;
    }
}

void MenuRuleChoice::ChooseWeekday(int weekday) {
    m_weekday = weekday;
    if (weekday != 0 && m_day > kLastWeekOfMonth) {
        m_day = 0;
    }
}

void MenuRuleChoice::ChooseMonth(int month) {
    m_month = month;
    KeepDayInMonth();
}

void MenuRuleChoice::ChooseYear(int index) {
    m_yearIndex = index;
    KeepDayInMonth();
}

void MenuRuleChoice::KeepDayInMonth() {
    // With a weekday the day counts weeks, which every month has.
    if (m_weekday != 0) {
        return;
    }
    const int last = MenuDates::DaysInMonth(m_month, YearAt(m_yearIndex));
    // For example, day 31 in month 4 becomes 30.
    if (m_day > last) {
        m_day = last;
    }
}

CMenuRule MenuRuleChoice::Rule() const {
    return CMenuRule(m_day, m_weekday, m_month, YearAt(m_yearIndex));
}
