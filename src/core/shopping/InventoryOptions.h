// The choices of the inventory that travel in its own file: columns, the exchange with the shopping list, colours.
#pragma once

#include "core/platform/ColorRef.h"

#include <array>
#include <cstdint>

// The inventory's options. They are stored in the inventory file, not in the
// settings, so that they travel with the inventory to a handheld and back.
struct InventoryOptions {
    static constexpr std::array<int, 6> kReplenishAmounts = {1, 2, 3, 4, 5, 10};

    bool showExtraColumns = false;
    bool addWhenUsing = true;
    bool removeWhenAdding = true;
    bool transferWithShoppingList = true;
    bool useForWhatCanIMake = true;
    std::int32_t replenishFactor = 0;
    std::int32_t lowStockPercent = 10;
    // kNoColor: low stock is not coloured.
    ColorRef lowStockColor = 255;

    // The number of items one use puts back on the shopping list.
    int ReplenishAmount() const;
    // Whether the item's row is drawn in the low-stock colour.
    bool IsLowStock(std::int32_t onHand, std::int32_t goal) const;

    bool operator==(const InventoryOptions&) const = default;
};
