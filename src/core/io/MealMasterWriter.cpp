// Laying a recipe out in Meal-Master's header, ingredient columns and text.
#include "core/io/MealMasterWriter.h"

#include "core/io/ExchangeText.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/quantities/UnitTables.h"

#include <array>

namespace {

constexpr const char* kBanner = "MMMMM----- Recipe via Meal-Master (tm) v8.05\n";
constexpr const char* kEnd = "MMMMM\n";
constexpr std::size_t kAmountWidth = 7;
constexpr std::size_t kUnitWidth = 2;
constexpr std::size_t kTextWidth = 76;
// The two-letter codes the format knows. UnitCode returns the first one that resolves to the same
// unit entry as the ingredient's unit.
constexpr std::array<const char*, 8> kCodes = {"c", "tb", "ts", "oz", "lb", "g", "kg", "l"};

// Categories are separated by commas in the format, by semicolons here.
std::string Categories(const std::string& keywords) {
    std::string categories;
    for (const char c : ExchangeText::OneLine(keywords)) {
        // Each semicolon becomes a comma and blanks stay in place: "Soup; Main" gives "Soup,
        // Main".
        categories += c == ';' ? ',' : c;
    }
    return categories;
}

} // namespace

std::string MealMasterWriter::UnitCode(std::string_view unit) const {
    const CUnit* own = ExchangeText::FindUnit(m_units, unit);
    for (const char* code : kCodes) {
        // With no unit found, own is null and the unit's own text is written, which may be wider
        // than the two-column field.
        if (own != nullptr && m_units.FindWord(code) == own) {
            return code;
        }
    }
    return std::string(unit);
}

void MealMasterWriter::WriteRecipe(std::string& out, const CRecipe& recipe) const {
    out += kBanner;
    out += "\n      Title: " + ExchangeText::OneLine(recipe.Title()) + "\n";
    // The Categories line is left out when the recipe has no keywords, and the Yield line when
    // servings are zero or fewer.
    if (!recipe.Keywords().empty()) {
        out += " Categories: " + Categories(recipe.Keywords()) + "\n";
    }
    if (recipe.Servings() > 0) {
        out += "      Yield: " + std::to_string(recipe.Servings()) + " servings\n";
    }
    out += "\n";
    WriteIngredients(out, recipe);
    out += "\n";
    for (const std::string& paragraph : ExchangeText::Paragraphs(recipe.Text())) {
        // Instruction paragraphs are wrapped at 76 columns with a two-blank indent, and a blank
        // line follows each.
        out += ExchangeText::Wrap(paragraph, "  ", kTextWidth);
        out += "\n";
    }
    if (!recipe.PrepTime().empty()) {
        // The preparation time comes after the instructions and is left out when empty.
        out += "  Preparation time: " + ExchangeText::OneLine(recipe.PrepTime()) + "\n\n";
    }
    out += kEnd;
    out += "\n";
}

void MealMasterWriter::WriteIngredients(std::string& out, const CRecipe& recipe) const {
    for (const auto& ingredient : recipe.Ingredients()) {
        // The amount is padded on the left to the 7-column field and the unit on the right to 2
        // columns, with one blank between the fields.
        const std::string amount = ExchangeText::PadLeft(ExchangeText::AsciiAmount(ingredient.Amount()), kAmountWidth);
        const std::string unit = ExchangeText::PadRight(UnitCode(ingredient.Unit()), kUnitWidth);
        out += amount + " " + unit + " " + ExchangeText::OneLine(ingredient.Description()) + "\n";
    }
}
