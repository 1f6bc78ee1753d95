// Orders the foods a search found so that the ones an ingredient most likely means come first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Nutrient {

class FoodItem;

// Orders the foods found for an ingredient so that the likeliest come first.
// The word index returns foods in the order it met them, which for "cheddar
// cheese" puts "Cheese, cheddar" behind dozens of cheeses that merely say
// cheese; linking every ingredient of a recipe in turn is only quick when the
// food meant is at the top.
class FoodRanking {
public:
    explicit FoodRanking(std::string_view phrase);

    // The foods, best first; foods that rank alike keep their order.
    std::vector<FoodItem*> Order(std::vector<FoodItem*> foods) const;

    // How well a description fits the phrase; higher is better.
    long Score(std::string_view description) const;

    // The words of a text as the ranking compares them: lower case letters
    // and digits, a plural "s" or "es" taken off.
    static std::vector<std::string> Words(std::string_view text);

private:
    std::vector<std::string> m_words;
};

} // namespace Nutrient
