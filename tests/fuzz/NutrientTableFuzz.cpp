// The readers of "SBNutrient.csv" and "UserNutrient.csv" against arbitrary
// bytes, followed by the portion matching, search and writing that use what
// was read.
#include "core/nutrition/Database.h"
#include "core/nutrition/FoodTableFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

// Both databases get the same groups and nutrients, so a table written from one reads back against
// the same definitions in the other.
void Define(Nutrient::Database& database) {
    auto& dairy = database.AddGroup(std::make_unique<Nutrient::FoodGroup>(1000, "Dairy", true));
    dairy.AddSubGroup(std::make_unique<Nutrient::SubGroup>(1004, "Cheese", 1000, true));
    database.SetNutrient({1, true, "Calories", "kcal", "$KCAL", '1'});
    database.SetNutrient({2, false, "Water", "g", "$WATER", 0});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Nutrient::Database database;
    Define(database);
    // The same bytes are read as both the main and the user table, so items of either kind reach
    // the steps below.
    Nutrient::FoodTableFile::Read(bytes, database, Nutrient::TableKind::Main);
    Nutrient::FoodTableFile::Read(bytes, database, Nutrient::TableKind::User);
    double grams = 0;
    for (const auto& [id, item] : database.Items()) {
        // Both a named unit and an empty one are matched. The results are not checked; matching
        // only has to survive any item that was read.
        database.MatchPortion(*item, "cup", grams);
        database.MatchPortion(*item, "", grams);
    }
    std::vector<Nutrient::FoodItem*> results;
    database.Search("cheese", false, results, {}, {});
    Nutrient::Database back;
    Define(back);
    // What was read is written as a user table and read into a fresh database. The result is not
    // compared; the read only has to finish without crashing.
    Nutrient::FoodTableFile::Read(Nutrient::FoodTableFile::WriteUserTable(database), back, Nutrient::TableKind::User);
    return 0;
}
