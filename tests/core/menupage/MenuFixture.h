// A small book and a week of menus for the menu page tests.
#pragma once

#include "core/menus/CSBMenu.h"
#include "core/menus/MenuDates.h"
#include "core/model/CRecipeBook.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"

#include <memory>
#include <vector>

// A book of three recipes and three menus planned around March 2005:
// pancakes and an apple every morning and noon, chili twice on Mondays, and a
// salad lunch on the 9th with a hostile item typed into it.
struct MenuFixture {
    MenuFixture();

    // Cheddar in the shipped nutrient tables.
    static constexpr int kCheddar = 1009;

    static MenuDates::Date Day(int year, int month, int day);

    std::unique_ptr<CRecipeBook> book;
    CRecipe* chili = nullptr;
    CRecipe* pancakes = nullptr;
    CRecipe* salad = nullptr;
    std::vector<std::unique_ptr<CSBMenu>> menus;
    CSettings settings;
    UnitTables units;
};
