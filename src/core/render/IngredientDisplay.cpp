// An ingredient's amount converted to the unit's target, and the unit under its display name.
#include "core/render/IngredientDisplay.h"

#include "core/model/CIngredient.h"
#include "core/quantities/AmountNotation.h"
#include "core/quantities/CUnit.h"
#include "core/quantities/UnitTables.h"

#include <algorithm>
#include <cmath>

namespace {

struct Measure {
    UnitTables::Family family;
    int index;
    // The least amount that reads well in it: below a tablespoon a cook
    // thinks in teaspoons, below a quarter cup in tablespoons.
    double least;
};

// Each family's kitchen measures from the largest down.
constexpr Measure kLadder[] = {
    {UnitTables::Volume, 7, 0.25}, {UnitTables::Volume, 6, 1.0}, {UnitTables::Volume, 5, 0.0},
    {UnitTables::Weight, 5, 0.25}, {UnitTables::Weight, 4, 0.0},
};
constexpr double kTolerance = 0.02;
constexpr double kNiceParts[] = {0.0, 0.25, 1.0 / 3.0, 0.5, 2.0 / 3.0, 0.75, 1.0};

bool ReadsWell(double amount, double least) {
    if (amount + kTolerance < least || amount <= 0.0) {
        return false;
    }
    const double part = amount - std::floor(amount);
    return std::any_of(std::begin(kNiceParts), std::end(kNiceParts),
                       [part](double nice) { return std::abs(part - nice) < kTolerance; });
}

const Measure* MeasureOf(const CUnit& unit, const UnitTables& units) {
    for (const Measure& measure : kLadder) {
        if (&units.Unit(measure.family, measure.index) == &unit) {
            return &measure;
        }
    }
    return nullptr;
}

// The measure of the same family where the amount reads well, the largest
// first; failing that the largest where it is at least the measure's least.
const CUnit* NaturalUnit(double amount, const CUnit& unit, const UnitTables& units, const Measure& own) {
    const CUnit* fallback = nullptr;
    for (const Measure& measure : kLadder) {
        if (measure.family != own.family) {
            continue;
        }
        const CUnit& candidate = units.Unit(measure.family, measure.index);
        const double there = amount * unit.Factor() / candidate.Factor();
        if (ReadsWell(there, measure.least)) {
            return &candidate;
        }
        if (fallback == nullptr && there + kTolerance >= measure.least && measure.least > 0.0) {
            fallback = &candidate;
        }
    }
    return fallback;
}

} // namespace

namespace IngredientDisplay {

IngredientParts Shown(const IngredientView& ingredient, const UnitTables* units) {
    IngredientParts shown{std::string(ingredient.Amount()), std::string(ingredient.Unit()),
                          std::string(ingredient.Description())};
    const CUnit* unit = units != nullptr ? units->FindUnit(ingredient.Unit()) : nullptr;
    if (unit == nullptr) {
        return shown;
    }
    shown.unit = unit->DisplayText();
    // A converted amount is labelled with the unit it was converted to; the
    // source unit's name would misstate the quantity.
    if (unit->Target() != nullptr && !shown.amount.empty()) {
        shown.amount = ConvertAmountText(shown.amount, *unit, *unit->Target());
        shown.unit = unit->Target()->DisplayText();
    }
    return shown;
}

IngredientParts ShownScaled(const IngredientView& ingredient, const UnitTables* units, double factor) {
    IngredientParts shown = Shown(ingredient, units);
    if (factor == 1.0 || !HasQuantity(shown.amount)) {
        return shown;
    }
    shown.amount = ScaleAmount(shown.amount, factor);
    const CUnit* unit = units != nullptr ? units->FindUnit(ingredient.Unit()) : nullptr;
    const Amount scaled = ParseAmount(shown.amount);
    if (unit == nullptr || unit->Target() != nullptr || scaled.count != 1) {
        return shown;
    }
    const Measure* own = MeasureOf(*unit, *units);
    if (own == nullptr || ReadsWell(scaled.first, own->least)) {
        return shown;
    }
    const CUnit* natural = NaturalUnit(scaled.first, *unit, *units, *own);
    if (natural == nullptr || natural == unit) {
        return shown;
    }
    shown.amount = FormatAmount(scaled.first * unit->Factor() / natural->Factor(), true);
    shown.unit = natural->DisplayText();
    return shown;
}

} // namespace IngredientDisplay
