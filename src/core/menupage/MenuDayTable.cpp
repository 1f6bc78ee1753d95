// Laying out a listed menu day: title row, meal names, items and the meal and day labels.
#include "core/menupage/MenuDayTable.h"

#include "core/menupage/MenuItemsHtml.h"
#include "core/menupage/MenuNutrition.h"
#include "core/menupage/MenuPageStyles.h"
#include "core/render/CHTable.h"
#include "core/render/CHTarget.h"
#include "core/render/CHText.h"
#include "core/render/HtmlText.h"

#include <string>
#include <vector>

namespace {

// Fixed pixel width of each day's table, which is centred on the page.
constexpr int kDayTableWidth = 500;

} // namespace

struct MenuDayTable::DayLabels {
    // One entry per meal, in meal order and empty when meal labels are off, so the indices line up
    // with the meal columns.
    std::vector<std::string> meals;
    std::string day;
};

MenuDayTable::DayLabels MenuDayTable::MakeLabels(const MenuDay& day) const {
    DayLabels labels;
    // Without a nutrition source there are no labels at all: the meal list stays empty and the day
    // label stays empty.
    if (m_labels.nutrition == nullptr) {
        return labels;
    }
    Nutrient::NutrientTotals dayTotals;
    for (const MenuDay::Meal& meal : day.Meals()) {
        const Nutrient::NutrientTotals mealTotals = m_labels.nutrition->MealTotals(meal);
        // The day's total is the plain sum of its meals, each counted once.
        dayTotals.AddScaled(mealTotals, 1);
        labels.meals.push_back(m_labels.meals ? m_labels.nutrition->Label(mealTotals, m_labels.links) : std::string());
    }
    if (m_labels.day) {
        labels.day = m_labels.nutrition->Label(dayTotals, m_labels.links);
    }
    return labels;
}

void MenuDayTable::Add(CHObj& page, const MenuDay& day, int position) const {
    const int mealCount = static_cast<int>(day.Meals().size());
    // The optional last column holds the whole day's label, so three meals with day labels give
    // four columns.
    const int columns = mealCount + (m_labels.day ? 1 : 0);
    const DayLabels labels = MakeLabels(day);
    page.Emplace<CHTarget>("Day" + std::to_string(position));
    // The table gets at least one column, so the title row has something to span even with no
    // meals and no day column.
    auto& table = page.Emplace<CHTable>(std::max(columns, 1));
    table.m_attrs.SetWidth(kDayTableWidth, CHUnit::Pixels);
    table.m_attrs.m_hAlign = CHPos::Center;
    // With a one-pixel cell spacing, the black table colour shows between the cells.
    table.m_attrs.m_color.SetRgb(0, 0, 0);
    table.m_cellPadding = 3;
    table.m_cellSpacing = 1;
    AddTitleRow(table, day, columns);
    AddNameRow(table, day, columns);
    AddItemRow(table, day, columns, labels);
    if (m_labels.meals) {
        AddLabelRow(table, day, labels);
    }
    page.Emplace<CHText>("&nbsp;");
}

void MenuDayTable::AddTitleRow(CHTable& table, const MenuDay& day, int columns) const {
    CHCell& title = *table.AddCell(std::make_unique<CHText>(MenuDates::LongDate(day.Date()), m_styles.dayTitle));
    title.m_colSpan = std::max(columns, 1);
    title.m_attrs.m_color = m_styles.dayColor;
    title.m_attrs.m_hAlign = CHPos::Center;
}

void MenuDayTable::AddNameRow(CHTable& table, const MenuDay& day, int columns) const {
    // Name cells split the width over all the columns; for example, three meals plus the day
    // column give 25 percent each.
    const int width = columns > 0 ? 100 / columns : 100;
    const auto& meals = day.Meals();
    for (std::size_t k = 0; k < meals.size(); ++k) {
        CHCell& cell = *table.AddCell(std::make_unique<CHText>(HtmlText::Escape(meals[k].name), m_styles.meal));
        cell.m_attrs.SetWidth(width, CHUnit::Percent);
        // The meal colours repeat every three meals, so the fourth meal takes the first meal's
        // colour.
        cell.m_attrs.m_color = m_styles.mealColors[k % 3];
    }
    if (m_labels.day) {
        CHCell& cell = *table.AddCell();
        cell.m_attrs.SetWidth(width, CHUnit::Percent);
        cell.m_attrs.m_color = m_styles.dayColor;
    }
}

// The cells below a meal's name take its colour and share the width among the meals alone.
CHCell& MenuDayTable::AddMealCell(CHTable& table, const MenuDay& day, std::size_t k, CHPos align) const {
    // This is only called for an existing meal index, so the meal count is never zero here.
    const int mealWidth = 100 / static_cast<int>(day.Meals().size());
    CHCell& cell = *table.AddCell();
    cell.m_attrs.m_vAlign = CHPos::Top;
    cell.m_attrs.m_hAlign = align;
    cell.m_attrs.m_color = m_styles.mealColors[k % 3];
    cell.m_attrs.SetWidth(mealWidth, CHUnit::Percent);
    return cell;
}

void MenuDayTable::AddItemRow(CHTable& table, const MenuDay& day, int columns, const DayLabels& labels) const {
    for (std::size_t k = 0; k < day.Meals().size(); ++k) {
        m_items.Fill(AddMealCell(table, day, k, CHPos::Left), day.Meals()[k]);
    }
    if (!m_labels.day) {
        return;
    }
    CHCell& dayCell = *table.AddCell();
    dayCell.m_attrs.SetWidth(columns > 0 ? 100 / columns : 100, CHUnit::Percent);
    dayCell.m_attrs.m_color = m_styles.dayColor;
    // Without a meal-label row, the day label has nowhere else to go, so it sits in the item row;
    // when that row exists, AddLabelRow places the label there.
    if (!m_labels.meals && !labels.day.empty()) {
        dayCell.Emplace<CHText>(labels.day);
    }
}

void MenuDayTable::AddLabelRow(CHTable& table, const MenuDay& day, const DayLabels& labels) const {
    for (std::size_t k = 0; k < day.Meals().size(); ++k) {
        CHCell& cell = AddMealCell(table, day, k, CHPos::Center);
        // labels.meals is empty when there is no nutrition source, and this bounds check then
        // leaves those cells blank.
        if (k < labels.meals.size() && !labels.meals[k].empty()) {
            cell.Emplace<CHText>(labels.meals[k]);
        }
    }
    if (m_labels.day) {
        CHCell& cell = *table.AddCell();
        cell.m_attrs.m_vAlign = CHPos::Top;
        cell.m_attrs.m_hAlign = CHPos::Center;
        cell.m_attrs.m_color = m_styles.dayColor;
        if (!labels.day.empty()) {
            cell.Emplace<CHText>(labels.day);
        }
    }
}
