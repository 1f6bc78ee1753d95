// Reading and setting the load flags of the nutrient definitions, keeping the fixed three loaded.
#include "core/nutrition/NutrientChoice.h"

#include "core/nutrition/Database.h"

namespace Nutrient {

// Ids 2, 3 and 9 are the fixed ones. They are reported and kept as loaded whatever their flag or
// the choice says.
bool NutrientChoice::IsFixed(int nutrientId) {
    return nutrientId == 2 || nutrientId == 3 || nutrientId == 9;
}

// A fixed nutrient shows as true even when its stored flag is false.
std::map<int, bool> NutrientChoice::Current(const Database& database) {
    std::map<int, bool> choice;
    for (const auto& [id, nutrient] : database.NutrientTable()) {
        choice[id] = nutrient.load || IsFixed(id);
    }
    return choice;
}

// Ids that the database lacks are skipped, and nutrients missing from the choice keep their flag.
// The result is true only when some flag actually flips.
bool NutrientChoice::Apply(Database& database, const std::map<int, bool>& choice) {
    bool changed = false;
    for (const auto& [id, wanted] : choice) {
        NutrientDef* nutrient = database.MutableNutrient(id);
        const bool load = wanted || IsFixed(id);
        if (nutrient != nullptr && nutrient->load != load) {
            nutrient->load = load;
            changed = true;
        }
    }
    return changed;
}

} // namespace Nutrient
