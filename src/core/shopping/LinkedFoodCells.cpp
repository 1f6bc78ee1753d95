// Writing a linked food's user values into a new shopping-list row.
#include "core/shopping/LinkedFoodCells.h"

#include "core/nutrition/Database.h"
#include "core/nutrition/FoodItem.h"
#include "core/quantities/AmountNotation.h"
#include "core/settings/CSettings.h"

#include <array>
#include <utility>

// Each pair holds the setting that names a column and the food's user value that goes there. The
// settings decide only which column is used; a row with no link or no database is left as it was.
void LinkedFoodCells::Fill(ShoppingRow& row, std::int32_t link, const CSettings& settings,
                           Nutrient::Database* database) {
    const std::array<std::pair<int, int>, 2> columns = {
        {{settings.m_linkUser1, kUserValue1}, {settings.m_linkUser2, kUserValue2}}};
    if (link == 0 || database == nullptr) {
        return;
    }
    for (const auto& [column, nutrient] : columns) {
        // Only 0 and 1 name a column; -1 or any other value leaves that user value off the row.
        if (column != 0 && column != 1) {
            continue;
        }
        // The tables are loaded only once a column is named, so a row with both settings off never
        // touches the database. A missing food ends the fill for both values.
        database->LoadTables();
        const Nutrient::FoodItem* food = database->FindItem(link);
        if (food == nullptr) {
            return;
        }
        if (const auto value = food->Value(nutrient)) {
            // Column 0 writes into Aisle and column 1 into the cell after it, Cost. A food that
            // lacks the value leaves that cell as it was.
            row.cells[ShoppingRow::Aisle + static_cast<std::size_t>(column)] = FormatAmount(*value, true);
        }
    }
}
