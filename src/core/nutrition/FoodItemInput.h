// What the user types into the food item dialog, read strictly: amounts, weights and the description.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Nutrient {

class Database;
class FoodItem;

// What the user types into the food item dialog. Every entry is read whole
// or refused with a sentence that names what is wrong, so a food is never
// saved with an amount that silently became 0.
class FoodItemInput {
public:
    // A refusal: nothing was changed, and the message says why.
    struct Refusal {
        std::string message;
    };

    // The text as a decimal number when it is one, whole (spaces around it allowed).
    static std::optional<double> ReadNumber(std::string_view text);

    // Stores an amount typed for one serving of the portion of `grams` grams:
    // per 100 g for a nutrient with a real unit, as typed for one in "%" or
    // without a unit; an empty text removes the value.
    static std::optional<Refusal> SetAmount(const Database& database, FoodItem& item, int nutrientId,
                                            std::string_view text, double grams);

    // The weight in grams of one serving of a measure: a number above 0.
    static std::optional<Refusal> ReadWeight(std::string_view text, std::string_view measureName, double& grams);

    // A food needs a description and measures with names and weights above 0.
    static std::optional<Refusal> CheckItem(const FoodItem& item, std::string_view description);
};

} // namespace Nutrient
