// The menu calendar's look, its bold days of menus and its Shift-click runs of days.
#include "gui/menus/CMenuCalendar.h"

#include "core/menus/MenuDay.h"

#include <QGuiApplication>
#include <QTextCharFormat>

CMenuCalendar::CMenuCalendar(const std::vector<std::unique_ptr<CSBMenu>>& menus, QWidget* parent)
    : QCalendarWidget(parent), m_menus(menus), m_anchor(selectedDate()), m_first(m_anchor), m_last(m_anchor) {
    setObjectName("menuCalendar");
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setFirstDayOfWeek(Qt::Sunday);
    setGridVisible(false);
    ApplyLook();
    connect(this, &QCalendarWidget::selectionChanged, this, &CMenuCalendar::OnSelectionChanged);
    // Bold marks belong to the month on show, so changing the page marks the days again.
    connect(this, &QCalendarWidget::currentPageChanged, this, &CMenuCalendar::MarkMenuDays);
    MarkMenuDays();
}

// Button-face days under caption-coloured text and title, the days of the
// neighbouring months in the shadow colour.
void CMenuCalendar::ApplyLook() {
    QPalette look = palette();
    const QColor face = look.color(QPalette::Button);
    const QColor caption = look.color(QPalette::Highlight);
    look.setColor(QPalette::Base, face);
    look.setColor(QPalette::AlternateBase, face);
    look.setColor(QPalette::Window, face);
    look.setColor(QPalette::Text, caption);
    look.setColor(QPalette::Disabled, QPalette::Text, look.color(QPalette::Dark));
    setPalette(look);
    // Saturdays and Sundays are days like the others, not red.
    const QTextCharFormat weekday = weekdayTextFormat(Qt::Monday);
    setWeekdayTextFormat(Qt::Saturday, weekday);
    setWeekdayTextFormat(Qt::Sunday, weekday);
    // The navigation bar is found by its internal Qt object name. If it is absent, the title keeps
    // its default look.
    if (auto* title = findChild<QWidget*>("qt_calendar_navigationbar")) {
        QPalette titleLook = title->palette();
        titleLook.setColor(QPalette::Window, caption);
        titleLook.setColor(QPalette::ButtonText, look.color(QPalette::HighlightedText));
        titleLook.setColor(QPalette::WindowText, look.color(QPalette::HighlightedText));
        title->setPalette(titleLook);
        title->setAutoFillBackground(true);
    }
}

void CMenuCalendar::OnSelectionChanged() {
    const QDate picked = selectedDate();
    // The anchor stays put during Shift-clicks, so each one rebuilds the run from the same
    // first-picked day.
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) && m_anchor.isValid()) {
        m_first = std::min(m_anchor, picked);
        m_last = std::max(m_anchor, picked);
        // A run longer than six weeks keeps its end nearest the click.
        if (m_first.daysTo(m_last) >= kMaxRangeDays) {
            if (picked == m_last) {
                m_first = m_last.addDays(1 - kMaxRangeDays);
            } else {
                m_last = m_first.addDays(kMaxRangeDays - 1);
            }
        }
    } else {
        m_anchor = picked;
        m_first = picked;
        m_last = picked;
    }
    MarkMenuDays();
    emit rangeChanged(m_first, m_last);
}

void CMenuCalendar::MarkMenuDays() {
    // A null `QDate` clears every date's format, so marks from an earlier month or run go away.
    setDateTextFormat(QDate(), QTextCharFormat());
    const std::chrono::year_month month{std::chrono::year(yearShown()),
                                        std::chrono::month(static_cast<unsigned>(monthShown()))};
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const int day : MenuDay::DaysWithMenus(m_menus, month)) {
        setDateTextFormat(QDate(yearShown(), monthShown(), day), bold);
    }
    // A single picked day is not shaded.
    if (m_first == m_last) {
        return;
    }
    const QColor shade = palette().color(QPalette::Highlight).lighter(170);
    for (QDate day = m_first; day <= m_last; day = day.addDays(1)) {
        // The shade is added on top of the existing format, so bold menu days keep their weight.
        QTextCharFormat format = dateTextFormat(day);
        format.setBackground(shade);
        setDateTextFormat(day, format);
    }
}

bool CMenuCalendar::IsBold(const QDate& date) const {
    return dateTextFormat(date).fontWeight() == QFont::Bold;
}
