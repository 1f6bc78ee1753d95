// Reading amounts, weights and descriptions typed for a food, and the sentences that refuse bad ones.
#include "core/nutrition/FoodItemInput.h"

#include "core/nutrition/Database.h"
#include "core/nutrition/FoodItem.h"

#include <charconv>
#include <cmath>

namespace Nutrient {

namespace {

// Spaces and tabs go from both ends; an all-blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A nutrient missing from the database is named by its id, such as "nutrient 42".
std::string NutrientName(const Database& database, int nutrientId) {
    const NutrientDef* nutrient = database.FindNutrient(nutrientId);
    return nutrient != nullptr ? nutrient->name : "nutrient " + std::to_string(nutrientId);
}

} // namespace

// The '+' is removed because from_chars refuses it; the fixed format refuses an exponent ("1e3"),
// end != last refuses trailing text ("12 g"), and the finite check refuses inf and nan.
std::optional<double> FoodItemInput::ReadNumber(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The blank check comes first, so clearing a value works even for a 0 g portion; a nutrient
// without a real unit is stored as typed, negative too. Example: 5 typed for a 50 g portion stores
// 5 * 100 / 50 = 10 per 100 g.
std::optional<FoodItemInput::Refusal> FoodItemInput::SetAmount(const Database& database, FoodItem& item, int nutrientId,
                                                               std::string_view text, double grams) {
    if (Trimmed(text).empty()) {
        item.RemoveValue(nutrientId);
        return std::nullopt;
    }
    const std::string name = NutrientName(database, nutrientId);
    const auto amount = ReadNumber(text);
    if (!amount) {
        return Refusal{"The amount of " + name + " must be a number, such as 12.5; \"" + std::string(Trimmed(text)) +
                       "\" is not one. Leave it empty when the food has no value for it."};
    }
    if (!database.HasRealUnit(nutrientId)) {
        item.SetValue(nutrientId, *amount);
        return std::nullopt;
    }
    if (*amount < 0) {
        return Refusal{"The amount of " + name + " cannot be below 0."};
    }
    // A measure of 0 g (the USDA tables hold a few) gives no amount per 100 g.
    if (grams <= 0) {
        return Refusal{"This portion weighs 0 grams, so no amount can be entered for it. Choose another portion or "
                       "enter its weight first."};
    }
    item.SetValue(nutrientId, *amount * 100 / grams);
    return std::nullopt;
}

// grams is written only on success, so after a refusal the caller's value is unchanged.
std::optional<FoodItemInput::Refusal> FoodItemInput::ReadWeight(std::string_view text, std::string_view measureName,
                                                                double& grams) {
    const auto weight = ReadNumber(text);
    if (!weight || *weight <= 0) {
        return Refusal{"The weight of 1 " + std::string(measureName) + " must be a number of grams above 0."};
    }
    grams = *weight;
    return std::nullopt;
}

// The description is checked first, and only the first faulty measure is named; !(grams > 0) also
// refuses NaN weights.
std::optional<FoodItemInput::Refusal> FoodItemInput::CheckItem(const FoodItem& item, std::string_view description) {
    if (Trimmed(description).empty()) {
        return Refusal{"Enter a description for the food item."};
    }
    for (const Measure& measure : item.Measures()) {
        if (Trimmed(measure.name).empty()) {
            return Refusal{"Every portion needs a name."};
        }
        if (!(measure.grams > 0)) {
            return Refusal{"The weight of 1 " + measure.name + " must be a number of grams above 0."};
        }
    }
    return std::nullopt;
}

} // namespace Nutrient
