// The menus of a run of days as text: plain for the text export, styled for the rich-text view and RTF export.
#pragma once

#include "core/menupage/MenuPageRequest.h"
#include "core/menus/CSBMenu.h"
#include "core/render/StyledText.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CRecipe;
class CSettings;
class MenuDay;
class MenuTextSink;
class UnitTables;

// The menus of a run of days as text: a "Menu" heading, then each day that
// has menus with its meals and their items, then on request the shopping
// list and the planned recipes sorted by title. Days without menus leave no
// line at all.
class MenuPageText {
public:
    MenuPageText(const CSettings& settings, const UnitTables& units, std::span<const std::unique_ptr<CSBMenu>> menus)
        : m_settings(settings), m_units(units), m_menus(menus) {}

    std::string PlainText(const MenuPageRequest& request) const;
    // A whole Rich Text document; each day's meals and items form one table.
    std::string RichText(const MenuPageRequest& request) const;
    // The same text in its styles, for the rich-text view.
    StyledText Styled(const MenuPageRequest& request) const;

private:
    void Write(MenuTextSink& sink, const MenuPageRequest& request) const;
    void WriteDay(MenuTextSink& sink, const MenuDay& day) const;
    void WriteShoppingList(MenuTextSink& sink, const MenuAppendix& appendix) const;
    void WriteRecipes(MenuTextSink& sink, std::vector<CRecipe*> recipes) const;

    const CSettings& m_settings;
    const UnitTables& m_units;
    std::span<const std::unique_ptr<CSBMenu>> m_menus;
};
