// The text form of a menu page in the settings' styles, for the rich-text view and the RTF export.
#pragma once

#include "core/menupage/MenuTextSink.h"
#include "core/render/StyledText.h"

#include <optional>
#include <string>

class UnitTables;

// The text form of a menu page in the settings' styles. Each day's meals
// and items go out as one table: meals in the first column, their items in
// the second.
class StyledMenuText : public MenuTextSink {
public:
    StyledMenuText(const UnitTables& units, int ingredientFormat)
        : m_units(units), m_ingredientFormat(ingredientFormat) {}

    void Text(std::string_view text, int style) override;
    void Meal(std::string_view name) override;
    void Item(std::string_view text) override;
    void EndDay() override;
    void Recipe(const CRecipe& recipe) override;
    void BeginDays() override;
    void EndDays() override;

    const StyledText& Result() const { return m_text; }

private:
    const UnitTables& m_units;
    int m_ingredientFormat;
    StyledText m_text;
    // The day tables' own tab stops while the days are written.
    std::optional<StyledText::Tabs> m_dayTabs;
    std::string m_dayLines;
};
