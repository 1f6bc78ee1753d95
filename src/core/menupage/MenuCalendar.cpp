// Building the menu calendar's heads, day cells, month colours and grey filler cells.
#include "core/menupage/MenuCalendar.h"

#include "core/menupage/MenuItemsHtml.h"
#include "core/menupage/MenuPageStyles.h"
#include "core/render/CHLink.h"
#include "core/render/CHText.h"
#include "core/render/HtmlText.h"

#include <array>

namespace {

// Each of the seven weekday columns takes 14 percent, so a week spans 98 percent of the table.
constexpr int kColumnWidth = 14;
// Height of the blank row that keeps a day without menus from shrinking to just its number.
constexpr int kEmptyDayHeight = 50;
constexpr const char* kGrey = "#D6D6D6";
constexpr const char* kWhite = "#FFFFFF";
constexpr const char* kYellow = "#FFFF8C";
constexpr std::array<const char*, 7> kLetters = {"&nbsp;S&nbsp;", "&nbsp;M&nbsp;", "&nbsp;T&nbsp;", "&nbsp;W&nbsp;",
                                                 "&nbsp;T&nbsp;", "&nbsp;F&nbsp;", "&nbsp;S&nbsp;"};

std::string DayNumber(const MenuDates::Date& date) {
    return std::to_string(MenuDates::DayOfMonth(date));
}

// The first character of a meal's name, whole even when UTF-8 spends several bytes on it.
std::string FirstLetter(const std::string& name) {
    // Keeps the lead byte and any continuation bytes (10xxxxxx) after it: a two-byte letter such
    // as é gives length 2, and an empty name gives an empty string.
    std::size_t length = name.empty() ? 0 : 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return name.substr(0, length);
}

} // namespace

MenuCalendar::MenuCalendar(const MenuPageStyles& styles, Layout layout, const MenuDates::Date& start)
    : m_styles(styles), m_layout(layout), m_owned(std::make_unique<CHTable>(7)), m_table(m_owned.get()) {
    m_table->m_border = 1;
    m_table->m_cellPadding = 1;
    if (layout == Layout::Screen) {
        m_table->m_attrs.SetWidth(100, CHUnit::Percent);
    }
    // The first month's cells are white with yellow day numbers, and StartDay swaps the two at
    // each new month.
    m_monthColor.SetText(kWhite);
    m_contrastColor.SetText(kYellow);
    m_month = MenuDates::Month(start);
    AddHeadRow();
    // Weekday 1 is Sunday, because the head row starts with S, so a Wednesday start (weekday 4)
    // gets three grey cells before it.
    AddGreyCells(MenuDates::Weekday(start) - 1);
}

void MenuCalendar::AddHeadRow() {
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const std::string name =
            m_layout == Layout::Export ? kLetters[static_cast<std::size_t>(weekday - 1)] : MenuDates::DayName(weekday);
        CHCell& cell = *m_table->AddCell(std::make_unique<CHText>(name, m_styles.dayName));
        cell.m_attrs.m_color = m_styles.dayColor;
        cell.m_attrs.SetWidth(kColumnWidth, CHUnit::Percent);
        cell.m_attrs.m_hAlign = CHPos::Center;
    }
}

void MenuCalendar::AddGreyCells(int count) {
    for (int i = 0; i < count; ++i) {
        m_table->AddCell()->m_attrs.m_color.SetText(kGrey);
    }
}

void MenuCalendar::StartDay(const MenuDates::Date& date) {
    if (MenuDates::Month(date) != m_month) {
        m_month = MenuDates::Month(date);
        // Swapping instead of resetting keeps the months alternating: a range over three months
        // goes white, yellow, white.
        std::swap(m_monthColor, m_contrastColor);
    }
}

CHCell& MenuCalendar::AddMonthCell() {
    CHCell& cell = *m_table->AddCell();
    cell.m_attrs.m_color = m_monthColor;
    return cell;
}

void MenuCalendar::AddDay(const MenuDay& day, const MenuItemsHtml& items) {
    CHCell& cell = AddMonthCell();
    cell.m_attrs.m_vAlign = CHPos::Top;
    auto& inner = cell.Emplace<CHTable>(1);
    inner.m_attrs.SetWidth(100, CHUnit::Percent);
    inner.m_attrs.SetHeight(100, CHUnit::Percent);
    CHCell& number = *inner.AddCell(std::make_unique<CHText>(DayNumber(day.Date()), m_styles.dayNumber));
    number.m_attrs.SetWidth(100, CHUnit::Percent);
    // The number takes the contrasting colour so it stands apart from the month's cell colour.
    number.m_attrs.m_color = m_contrastColor;
    if (!day.HasMenus()) {
        inner.AddCell()->m_attrs.SetHeight(kEmptyDayHeight, CHUnit::Pixels);
        return;
    }
    AddMeals(inner, day, items);
}

void MenuCalendar::AddMeals(CHTable& inner, const MenuDay& day, const MenuItemsHtml& items) const {
    auto meals = std::make_unique<CHTable>(2);
    meals->m_attrs.SetWidth(100, CHUnit::Percent);
    meals->m_attrs.SetHeight(100, CHUnit::Percent);
    for (const MenuDay::Meal& meal : day.Meals()) {
        // Each meal row shows its escaped first letter and a colon, such as "D:" for a meal named
        // Dinner, beside its list of items.
        const std::string letter = HtmlText::Escape(FirstLetter(meal.name)) + ":";
        meals->AddCell(std::make_unique<CHText>(letter, m_styles.meal))->m_attrs.m_vAlign = CHPos::Top;
        CHCell& list = *meals->AddCell();
        list.m_attrs.m_vAlign = CHPos::Top;
        list.m_attrs.m_hAlign = CHPos::Left;
        items.Fill(list, meal);
    }
    inner.AddCell(std::move(meals));
}

void MenuCalendar::AddLinkedDay(const MenuDates::Date& date, int position, const std::string& dataPage) {
    CHCell& cell = AddMonthCell();
    cell.m_attrs.m_hAlign = CHPos::Center;
    // The anchor name matches the one MenuDayTable::Add writes for the same position, so the
    // number opens that day's table in the frame named main.
    auto& link = cell.Emplace<CHLink>(dataPage, "Day" + std::to_string(position));
    link.m_targetFrame = "main";
    link.Emplace<CHText>(DayNumber(date));
}

void MenuCalendar::AddPlainDay(const MenuDates::Date& date) {
    CHCell& cell = AddMonthCell();
    cell.m_attrs.m_hAlign = CHPos::Center;
    cell.Emplace<CHText>(DayNumber(date));
}

void MenuCalendar::Finish(const MenuDates::Date& last) {
    // Weekday 7 is Saturday, so a Thursday end (weekday 5) adds two grey cells and a Saturday end
    // adds none.
    AddGreyCells(7 - MenuDates::Weekday(last));
}
