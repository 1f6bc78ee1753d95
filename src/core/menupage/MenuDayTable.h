// One day of a menu page listed as a table: its title, a column per meal, and the nutrition labels.
#pragma once

#include "core/menus/MenuDay.h"
#include "core/render/CHAttrs.h"

#include <optional>

class CHCell;
class CHObj;
class CHTable;
class MenuItemsHtml;
class MenuNutrition;
struct MenuPageStyles;

// One day of a menu page as a table: the date across the top, a column per
// meal in the meal colours, and, when asked, the "Nutrition Facts" of each
// meal and a last column with those of the whole day.
class MenuDayTable {
public:
    struct Labels {
        // Null when no label is drawn: the nutrient display is off or the
        // page is a calendar.
        const MenuNutrition* nutrition = nullptr;
        bool meals = false;
        bool day = false;
        bool links = false;
    };

    MenuDayTable(const MenuPageStyles& styles, const MenuItemsHtml& items, const Labels& labels)
        : m_styles(styles), m_items(items), m_labels(labels) {}

    // Adds the day's anchor "Day<position>", its table and a spacer to the page.
    void Add(CHObj& page, const MenuDay& day, int position) const;

private:
    struct DayLabels;

    DayLabels MakeLabels(const MenuDay& day) const;
    void AddTitleRow(CHTable& table, const MenuDay& day, int columns) const;
    void AddNameRow(CHTable& table, const MenuDay& day, int columns) const;
    void AddItemRow(CHTable& table, const MenuDay& day, int columns, const DayLabels& labels) const;
    void AddLabelRow(CHTable& table, const MenuDay& day, const DayLabels& labels) const;
    CHCell& AddMealCell(CHTable& table, const MenuDay& day, std::size_t k, CHPos align) const;

    const MenuPageStyles& m_styles;
    const MenuItemsHtml& m_items;
    Labels m_labels;
};
