// The looks a menu page draws with, taken from the settings' menu styles.
#pragma once

#include "core/render/CHColor.h"
#include "core/render/CHText.h"

#include <array>

class CSettings;

// The looks of a menu page, from the settings' styles "Menu Title", "Menu Day
// Title", "Breakfast, Lunch, Dinner" and "Menu Recipe". On screen the meals,
// items and calendar heads are drawn small, since a month of them must fit.
struct MenuPageStyles {
    MenuPageStyles(const CSettings& settings, bool exportLayout);

    CHText title;
    CHText dayTitle;
    CHText dayName;
    CHText meal;
    CHText item;
    // The day of the month in a calendar cell.
    CHText dayNumber;
    CHColor dayColor;
    std::array<CHColor, 3> mealColors;
};
