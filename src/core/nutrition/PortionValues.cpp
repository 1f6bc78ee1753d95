// The portion list of a food, the factor of a chosen portion and servings, and the value cells.
#include "core/nutrition/PortionValues.h"

#include "core/nutrition/Database.h"
#include "core/nutrition/FoodItem.h"
#include "core/quantities/AmountNotation.h"

#include <algorithm>

namespace Nutrient {

// Entry 0 is always "100 grams", so the measure at index i lands at entry i + 1, the same offset
// CurrentEntry and ChooseEntry use.
std::vector<std::string> PortionValues::Entries(const FoodItem& item) {
    std::vector<std::string> entries{std::string(kHundredGrams)};
    for (const Measure& measure : item.Measures()) {
        entries.push_back("1 " + measure.name);
    }
    return entries;
}

int PortionValues::CurrentEntry(const FoodItem& item) {
    return item.CurrentMeasure() == nullptr ? 0 : static_cast<int>(item.CurrentMeasureIndex()) + 1;
}

void PortionValues::ChooseEntry(FoodItem& item, int entry) {
    // 0 and any negative entry both mean "100 grams", that is, no current measure.
    if (entry <= 0) {
        item.ClearCurrentMeasure();
        return;
    }
    item.SetCurrentMeasure(static_cast<std::size_t>(entry - 1));
}

double PortionValues::ReadServings(std::string_view text) {
    const Amount amount = ParseAmount(text);
    // Takes the larger of the two values ParseAmount returns, so text holding no amount gives 0.
    return std::max(amount.first, amount.second);
}

double PortionValues::Factor(const FoodItem& item, double servings) {
    const Measure* measure = item.CurrentMeasure();
    // A 240 g measure gives 2.4, and with 2 servings 4.8. Servings of 0 or less leave 2.4
    // unchanged.
    double factor = measure == nullptr ? 1.0 : measure->grams * 0.01;
    if (servings > 0) {
        factor *= servings;
    }
    return factor;
}

std::string PortionValues::Cell(const Database& database, const FoodItem& item, int nutrientId, double factor) {
    const auto value = item.Value(nutrientId);
    if (!value) {
        return {};
    }
    // A nutrient without a real unit (HasRealUnit false) is shown as stored, whatever the portion.
    const double shown = database.HasRealUnit(nutrientId) ? *value * factor : *value;
    return Database::FormatValue(shown, nutrientId);
}

} // namespace Nutrient
