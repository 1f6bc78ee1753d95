// Which nutrients are loaded from the database and so totalled and shown on the label.
#pragma once

#include <map>

namespace Nutrient {

class Database;

// Which nutrients are loaded from the food tables, and so totalled for
// recipes and shown on their labels. The Nutrients options page edits it.
class NutrientChoice {
public:
    // Water, fat and carbohydrate are always loaded: the label's totals
    // and the handheld's nutrient text are built around them.
    static bool IsFixed(int nutrientId);

    // The load flag of every nutrient, by id.
    static std::map<int, bool> Current(const Database& database);

    // Sets the load flags to the choice (the fixed ones stay loaded); true
    // when any flag changed, which calls for reading the tables again.
    static bool Apply(Database& database, const std::map<int, bool>& choice);
};

} // namespace Nutrient
