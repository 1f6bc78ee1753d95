// The month calendar of the menu planner: days with menus in bold, a run of selected days.
#pragma once

#include "core/menus/CSBMenu.h"

#include <QCalendarWidget>

#include <memory>
#include <vector>

// The month calendar of the menu planner, in the menu pane and under the
// Options dialog's date picker. In the month it shows in full, every day on
// which a menu applies is bold; the neighbouring months' days never are.
// A click picks one day; a click with Shift held picks the run of days from
// the last day picked alone, up to six weeks.
class CMenuCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    static constexpr int kMaxRangeDays = 42;

    CMenuCalendar(const std::vector<std::unique_ptr<CSBMenu>>& menus, QWidget* parent = nullptr);

    // Bolds the days with menus of the month shown, and shades the run of
    // days picked; called again whenever the menus may have changed.
    void MarkMenuDays();
    bool IsBold(const QDate& date) const;
    QDate RangeStart() const { return m_first; }
    int RangeDays() const { return static_cast<int>(m_first.daysTo(m_last)) + 1; }

signals:
    // The run of days picked changed (one day for a plain click).
    void rangeChanged(const QDate& first, const QDate& last);

private:
    void ApplyLook();
    void OnSelectionChanged();

    const std::vector<std::unique_ptr<CSBMenu>>& m_menus;
    QDate m_anchor;
    QDate m_first;
    QDate m_last;
};
