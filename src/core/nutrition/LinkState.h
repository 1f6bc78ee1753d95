// What the nutrient dialog says about the current ingredient's link: the food and whether its unit was matched.
#pragma once

#include <string>

class CIngredient;

namespace Nutrient {

class Database;
class FoodItem;

// The link of the ingredient being linked, as the nutrient dialog reports it:
// the food it names (none when the link names no food), the sentence for the
// "Linked to: " line, and the portion entry its unit matched (-1: none).
struct LinkState {
    static constexpr std::size_t kLongestText = 60;

    const FoodItem* item = nullptr;
    std::string text;
    int portionEntry = -1;

    // No ingredient stands for a position outside the list.
    static LinkState Of(const Database& database, const CIngredient* ingredient);
};

} // namespace Nutrient
