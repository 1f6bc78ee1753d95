// The styled text the rich-text view shows for an item: a book, chapter, recipe or the menus.
#pragma once

#include "core/menus/CSBMenu.h"
#include "core/render/StyledText.h"

#include <memory>
#include <span>

class CObject;
class CSettings;
class Portion;
class UnitTables;

// The styled text the rich-text view shows for an item, the counterpart of
// DisplayPage for the view that is no browser: a book's or chapter's title
// and introduction, a recipe scaled by the portion, the menu display of a
// run of menu days or of a menu, and nothing for no item.
class RichTextDisplay {
public:
    RichTextDisplay(const CSettings& settings, const UnitTables& units, std::span<const std::unique_ptr<CSBMenu>> menus)
        : m_settings(settings), m_units(units), m_menus(menus) {}

    StyledText Text(const CObject* item, const Portion& portion) const;

private:
    const CSettings& m_settings;
    const UnitTables& m_units;
    std::span<const std::unique_ptr<CSBMenu>> m_menus;
};
