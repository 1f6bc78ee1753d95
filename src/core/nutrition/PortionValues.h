// A food's nutrient values for a chosen portion, as the nutrient dialogs show them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Nutrient {

class Database;
class FoodItem;

// A food's nutrient values for a portion, as the dialogs show them. The
// portion list starts with "100 grams" (no measure, since the values are per
// 100 g), then "1 " and the name of each measure; entry k is measure k, so a
// portion match (0 a weight unit, k the k-th measure) is an entry as it is.
class PortionValues {
public:
    static constexpr std::string_view kHundredGrams = "100 grams";

    static std::vector<std::string> Entries(const FoodItem& item);
    // The entry of the item's current measure; 0 ("100 grams") without one.
    static int CurrentEntry(const FoodItem& item);
    // Makes the entry's measure the item's current one ("100 grams": none).
    static void ChooseEntry(FoodItem& item, int entry);

    // The servings edit's text as a count: the larger end of a range; 0 when
    // it holds no amount, which leaves the portion alone.
    static double ReadServings(std::string_view text);

    // What a value per 100 g is multiplied by: the grams of the current
    // measure (100 without one) / 100, times the servings when above 0.
    static double Factor(const FoodItem& item, double servings);

    // The cell of one nutrient: empty without a value; the value scaled by
    // factor, or as it is for a nutrient measured in "%" or in no unit.
    static std::string Cell(const Database& database, const FoodItem& item, int nutrientId, double factor);
};

} // namespace Nutrient
