// Which days a menu page shows and what it appends, shared by the HTML page and the text form.
#pragma once

#include "core/menupage/MenuAppendix.h"
#include "core/menus/MenuDates.h"

#include <optional>
#include <string>

class CObject;
class CSettings;

// Which days a menu page shows and what it appends after them.
struct MenuPageRequest {
    MenuDates::Date start;
    int days = 1;
    // MenuAppendix::Parts.
    int appendix = MenuAppendix::kNothing;
    // The framed HTML export: the calendar only links to the days, which are
    // listed on the data page of that name.
    bool exportLayout = false;
    std::string dataPage;

    MenuDates::Date Last() const { return MenuDates::AddDays(start, days - 1); }

    // What a displayed item asks for: a run of menu days its own days, a
    // menu the menu display range of the settings with the recipes as
    // "Display Menu Recipes" says; anything else no menu page.
    static std::optional<MenuPageRequest> ForItem(const CObject* item, const CSettings& settings);
};
