// Laying a recipe out in MasterCook's banner, labelled lines, ingredient table and text.
#include "core/io/MasterCookWriter.h"

#include "core/io/ExchangeText.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/quantities/AmountNotation.h"
#include "core/quantities/UnitTables.h"

#include <algorithm>
#include <array>

namespace {

// The closing line of hyphens is followed by a blank line, so recipes written one after another
// stay apart.
constexpr const char* kBanner = "                     *  Exported from  MasterCook  *\n\n";
constexpr const char* kTableHeading = "  Amount  Measure       Ingredient -- Preparation Method\n"
                                      "--------  ------------  --------------------------------\n";
constexpr const char* kEnd = "                   - - - - - - - - - - - - - - - - - - -\n\n";
// Centred indents a title by half of what is left of this width: a 20-character title gets (80 -
// 20) / 2 = 30 blanks. A title of 80 characters or more stays as it is.
constexpr std::size_t kPageWidth = 80;
// The amount sits in this many columns. It is moved right by up to kAmountLead blanks, as far as
// the column allows: "1/2" gets min(3, 8 - 3) = 3 blanks, "12 3/4" gets min(3, 8 - 6) = 2, and an
// amount of 8 or more characters gets none.
constexpr std::size_t kAmountWidth = 8;
constexpr std::size_t kAmountLead = 3;
constexpr std::size_t kMeasureWidth = 12;
constexpr std::size_t kTextWidth = 78;

// word is the unit text looked up in the unit tables; one and many are the singular and plural the
// format prints for that unit.
struct Measure {
    const char* word;
    const char* one;
    const char* many;
};

constexpr std::array<Measure, 8> kMeasures = {{
    {"c", "cup", "cups"},
    {"tb", "tablespoon", "tablespoons"},
    {"ts", "teaspoon", "teaspoons"},
    {"oz", "ounce", "ounces"},
    {"lb", "pound", "pounds"},
    {"g", "gram", "grams"},
    {"kg", "kilogram", "kilograms"},
    {"l", "liter", "liters"},
}};

// The categories stand in columns two blanks apart, since one may hold a blank.
std::string Categories(const std::string& keywords) {
    std::string categories;
    std::size_t pos = 0;
    const std::string line = ExchangeText::OneLine(keywords);
    // The loop runs while pos <= size, so the field after the last semicolon is also read. Fields
    // that are empty or all blanks are dropped, so "Soup; ;Main dish;" gives "Soup  Main dish".
    while (pos <= line.size()) {
        std::size_t end = line.find(';', pos);
        if (end == std::string::npos) {
            end = line.size();
        }
        const std::string keyword = line.substr(pos, end - pos);
        const auto first = keyword.find_first_not_of(' ');
        if (first != std::string::npos) {
            categories +=
                (categories.empty() ? "" : "  ") + keyword.substr(first, keyword.find_last_not_of(' ') + 1 - first);
        }
        pos = end + 1;
    }
    return categories;
}

std::string Centred(const std::string& text) {
    return text.size() >= kPageWidth ? text : std::string((kPageWidth - text.size()) / 2, ' ') + text;
}

} // namespace

std::string MasterCookWriter::MeasureWord(std::string_view unit, double amount) const {
    // When the unit is not found, own is null, so no measure matches and the unit's text is
    // returned unchanged.
    const CUnit* own = ExchangeText::FindUnit(m_units, unit);
    for (const Measure& measure : kMeasures) {
        // Units are compared as found entries rather than as text, so any spelling that resolves
        // to the same unit as "tb" prints as "tablespoon".
        if (own != nullptr && m_units.FindWord(measure.word) == own) {
            // Only amounts above 1 take the plural, so 1, 1/2 and 0 all print "cup".
            return amount > 1.0 ? measure.many : measure.one;
        }
    }
    return std::string(unit);
}

void MasterCookWriter::WriteRecipe(std::string& out, const CRecipe& recipe) const {
    out += kBanner;
    out += Centred(ExchangeText::OneLine(recipe.Title())) + "\n\n";
    // The "Recipe By" line is written with an empty value.
    out += "Recipe By     :\n";
    out += "Serving Size  : " + std::to_string(recipe.Servings()) +
           "    Preparation Time :" + ExchangeText::OneLine(recipe.PrepTime()) + "\n";
    const std::string categories = Categories(recipe.Keywords());
    // An empty category list leaves the label with no trailing blank.
    out += "Categories    :" + (categories.empty() ? std::string() : " " + categories) + "\n\n";
    out += kTableHeading;
    WriteIngredients(out, recipe);
    out += "\n";
    for (const std::string& paragraph : ExchangeText::Paragraphs(recipe.Text())) {
        out += ExchangeText::Wrap(paragraph, "", kTextWidth);
        out += "\n";
    }
    out += kEnd;
}

void MasterCookWriter::WriteIngredients(std::string& out, const CRecipe& recipe) const {
    for (const auto& ingredient : recipe.Ingredients()) {
        const std::string amount = ExchangeText::AsciiAmount(ingredient.Amount());
        // The amount's parsed value (first of the pair) decides between singular and plural, while
        // its text is written as is.
        const std::string measure = MeasureWord(ingredient.Unit(), ParseAmount(ingredient.Amount()).first);
        const std::size_t lead =
            amount.size() >= kAmountWidth ? 0 : std::min(kAmountLead, kAmountWidth - amount.size());
        // Each ingredient line is the padded amount, two blanks, the measure padded to 12, two
        // blanks, then the description on one line.
        out += ExchangeText::PadRight(std::string(lead, ' ') + amount, kAmountWidth) + "  " +
               ExchangeText::PadRight(measure, kMeasureWidth) + "  " + ExchangeText::OneLine(ingredient.Description()) +
               "\n";
    }
}
