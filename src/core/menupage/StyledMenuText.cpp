// Collecting a menu page's days as styled tables, and its list and recipes as styled paragraphs.
#include "core/menupage/StyledMenuText.h"

#include "core/model/CRecipe.h"
#include "core/render/RichTextPage.h"
#include "core/settings/CSettings.h"

namespace {

// The day tables put the meals in a column two inches wide.
constexpr StyledText::Tabs kDayTabs = {1.0, 2.0, 4.0};

} // namespace

void StyledMenuText::Text(std::string_view text, int style) {
    m_text.AddParagraph(std::string(text), style);
}

void StyledMenuText::Meal(std::string_view name) {
    m_dayLines += "· ";
    m_dayLines += name;
    m_dayLines += ":\t\n";
}

void StyledMenuText::Item(std::string_view text) {
    m_dayLines += "\t\t";
    m_dayLines += text;
    m_dayLines += '\n';
}

void StyledMenuText::EndDay() {
    if (!m_dayLines.empty()) {
        m_text.AddTable(std::move(m_dayLines), CSettings::MenuRecipe, m_dayTabs);
    }
    m_dayLines.clear();
}

void StyledMenuText::Recipe(const CRecipe& recipe) {
    m_text.Append(RichTextPage(&m_units, m_ingredientFormat).Section(recipe));
}

void StyledMenuText::BeginDays() {
    m_dayTabs = kDayTabs;
}

void StyledMenuText::EndDays() {
    m_dayTabs.reset();
}
