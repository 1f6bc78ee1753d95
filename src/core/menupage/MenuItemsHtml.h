// The items of one meal of a day as a menu page lists them, each planned recipe a link.
#pragma once

#include "core/menus/MenuDay.h"

class CHObj;
class CHText;

// The items of one meal of a day as a menu page lists them: a bullet and the
// item's text, one per line, each linked recipe a link to it.
class MenuItemsHtml {
public:
    // Where a recipe's link leads: to its page in the display view, or to
    // its copy further down the same page (appended recipes, exports).
    enum class RecipeLinks { ToDisplay, ToPage };

    MenuItemsHtml(const CHText& style, RecipeLinks links) : m_style(style), m_links(links) {}

    void Fill(CHObj& cell, const MenuDay::Meal& meal) const;

private:
    const CHText& m_style;
    RecipeLinks m_links;
};
