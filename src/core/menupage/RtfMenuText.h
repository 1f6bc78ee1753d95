// The text form of a menu page as Rich Text, for the rich-text view and the RTF export.
#pragma once

#include "core/menupage/MenuTextSink.h"
#include "core/render/CRtfWriter.h"

#include <array>
#include <string>

// The text form of a menu page as Rich Text in the settings' styles. Each
// day's meals and items go out as one table: meals in the first column,
// their items in the second.
class RtfMenuText : public MenuTextSink {
public:
    RtfMenuText(const CSettings& settings, const UnitTables& units);

    void Text(std::string_view text, int style) override;
    void Meal(std::string_view name) override;
    void Item(std::string_view text) override;
    void EndDay() override;
    void Recipe(const CRecipe& recipe) override;
    void BeginDays() override;
    void EndDays() override;

    // The document, closed.
    std::string Result();

private:
    CRtfWriter m_writer;
    std::array<double, 3> m_tabs;
    int m_ingredientFormat;
    std::string m_dayLines;
};
