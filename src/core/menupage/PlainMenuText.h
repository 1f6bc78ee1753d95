// The text form of a menu page as plain text, for the text export and the command line.
#pragma once

#include "core/menupage/MenuTextSink.h"

#include <string>

class UnitTables;

// The text form of a menu page as plain text: the styles are dropped, meals
// are bulleted and items indented under them.
class PlainMenuText : public MenuTextSink {
public:
    PlainMenuText(const UnitTables& units, int ingredientFormat) : m_units(units), m_format(ingredientFormat) {}

    void Text(std::string_view text, int style) override;
    void Meal(std::string_view name) override;
    void Item(std::string_view text) override;
    void EndDay() override {}
    void Recipe(const CRecipe& recipe) override;
    void BeginDays() override {}
    void EndDays() override {}

    const std::string& Result() const { return m_out; }

private:
    const UnitTables& m_units;
    int m_format;
    std::string m_out;
};
