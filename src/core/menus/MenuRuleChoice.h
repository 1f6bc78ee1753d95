// The four lists of the menu dialog that choose a menu's rule, and how choosing in one adjusts the others.
#pragma once

#include "core/menus/CMenuRule.h"

// The four lists of the menu dialog that choose when a menu applies: day
// ("every", "the 1st" … "the 31st"), weekday ("day", "Sunday" … "Saturday"),
// month ("month", "January" … "December") and year ("every year", then this
// year and the four after it). Choosing in one list adjusts the others so
// that the rule can match some date.
class MenuRuleChoice {
public:
    static constexpr int kYearsOffered = 5;
    // A weekday with a day after the 5th could never match.
    static constexpr int kLastWeekOfMonth = 5;

    MenuRuleChoice(const CMenuRule& rule, int currentYear);

    int Day() const { return m_day; }
    int Weekday() const { return m_weekday; }
    int Month() const { return m_month; }
    // The index in the year list; a year the list does not offer is kept at
    // the extra last entry (YearCount() - 1).
    int YearIndex() const { return m_yearIndex; }
    int YearCount() const;
    // The year at an index of the list (0: every year).
    int YearAt(int index) const;

    void ChooseDay(int day);
    void ChooseWeekday(int weekday);
    void ChooseMonth(int month);
    void ChooseYear(int index);

    CMenuRule Rule() const;

private:
    void KeepDayInMonth();

    int m_currentYear;
    // A rule's year the list does not offer (0 when it offers it): kept
    // exactly, so confirming the dialog never moves a menu to another year.
    int m_otherYear = 0;
    int m_day;
    int m_weekday;
    int m_month;
    int m_yearIndex = 0;
};
