// Writing a menu page's days as Rich Text tables, and its list and recipes as styled paragraphs.
#include "core/menupage/RtfMenuText.h"

#include "core/model/CRecipe.h"
#include "core/settings/CSettings.h"

namespace {

// The day tables put the meals in a column two inches wide.
constexpr std::array<double, 3> kDayTabs = {1.0, 2.0, 4.0};

} // namespace

RtfMenuText::RtfMenuText(const CSettings& settings, const UnitTables& units)
    : m_writer(settings, &units), m_tabs(settings.m_tabs), m_ingredientFormat(settings.m_ingredientFormat) {
    m_writer.WriteHeader();
}

void RtfMenuText::Text(std::string_view text, int style) {
    m_writer.Paragraph(text, style);
}

void RtfMenuText::Meal(std::string_view name) {
    m_dayLines += "· ";
    m_dayLines += name;
    m_dayLines += ":\t\n";
}

void RtfMenuText::Item(std::string_view text) {
    m_dayLines += "\t\t";
    m_dayLines += text;
    m_dayLines += '\n';
}

void RtfMenuText::EndDay() {
    if (!m_dayLines.empty()) {
        m_writer.TableParagraph(m_dayLines, CSettings::MenuRecipe);
    }
    m_dayLines.clear();
}

void RtfMenuText::Recipe(const CRecipe& recipe) {
    m_writer.Section(recipe, m_ingredientFormat);
}

void RtfMenuText::BeginDays() {
    m_writer.SetTabs(kDayTabs);
}

void RtfMenuText::EndDays() {
    m_writer.SetTabs(m_tabs);
}

std::string RtfMenuText::Result() {
    m_writer.Close();
    return m_writer.Text();
}
