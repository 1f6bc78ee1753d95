// The HTML page of the menus of a run of days: day tables or a calendar, labels, shopping list and recipes.
#pragma once

#include "core/menupage/MenuAppendix.h"
#include "core/menupage/MenuPageRequest.h"
#include "core/menus/CSBMenu.h"

#include <memory>
#include <span>
#include <string>

class CHCell;
class CHObj;
class CHtmlWriter;
class CSettings;
class MenuCalendar;
class UnitTables;
struct MenuPageStyles;

namespace Nutrient {
class Database;
}

// The HTML page of the menus of a run of days. A short run lists each day
// with menus as a table of its meals; a run longer than the "Days for
// Calendar" setting becomes a month-style calendar. The page may end with the
// shopping list of everything planned and with the planned recipes, each
// scaled by the count it was planned with.
class MenuPageHtml {
public:
    using Request = MenuPageRequest;

    // The address the exported pages credit.
    static constexpr const char* kMakerSite = "http://www.savorbridge.example/";

    // database is null when the nutrient data are not loaded; the page then
    // draws no labels.
    MenuPageHtml(const CSettings& settings, const UnitTables& units, std::span<const std::unique_ptr<CSBMenu>> menus,
                 Nutrient::Database* database)
        : m_settings(settings), m_units(units), m_menus(menus), m_database(database) {}

    // Adds the page to document. The header (and a calendar) go into
    // container, which an export gives; the display view gives none, and
    // then everything goes into document and its links lead into the program.
    void BuildMenuHtml(CHtmlWriter& document, CHObj* container, const Request& request) const;

    // A run of more days than the "Days for Calendar" setting (when above 1)
    // is drawn as a calendar.
    bool HasCalendar(int days) const;

private:
    void AddHeader(CHObj& into, bool exported, const Request& request, const MenuPageStyles& styles,
                   MenuCalendar& calendar) const;
    void AddShoppingList(CHtmlWriter& document, const MenuShoppingList& list) const;
    void AddRecipes(CHtmlWriter& document, const MenuAppendix& appendix, bool links) const;
    void AddLabel(const MenuAppendix::PlannedRecipe& planned, bool links, CHCell& cell) const;
    bool DrawsLabels() const;

    const CSettings& m_settings;
    const UnitTables& m_units;
    std::span<const std::unique_ptr<CSBMenu>> m_menus;
    Nutrient::Database* m_database;
};
