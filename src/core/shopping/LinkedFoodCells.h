// The food values a new shopping-list row of a linked ingredient shows in its Aisle or Cost column.
#pragma once

#include "core/shopping/ShoppingRow.h"

#include <cstdint>

class CSettings;
namespace Nutrient {
class Database;
}

// A new row of the shopping list made from an ingredient linked to a food of
// the nutrient database can show the food's two user values: the settings
// "Link User1" and "Link User2" name the column each goes to (0 Aisle,
// 1 Cost, -1 none). A user who keeps a food's aisle or price there finds it
// on the list without typing it again.
class LinkedFoodCells {
public:
    static constexpr int kUserValue1 = 49;
    static constexpr int kUserValue2 = 50;

    // Writes the values the food has into the columns the settings name;
    // nothing without a link, a database or such a food.
    static void Fill(ShoppingRow& row, std::int32_t link, const CSettings& settings, Nutrient::Database* database);
};
