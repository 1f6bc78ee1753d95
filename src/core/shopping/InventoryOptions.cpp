// The inventory's replenish amount and its low-stock rule.
#include "core/shopping/InventoryOptions.h"

#include <algorithm>

int InventoryOptions::ReplenishAmount() const {
    const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(replenishFactor, 0, 5));
    return kReplenishAmounts.at(index);
}

// Computed in floating point: with goal 10 and 10 percent, one on hand is low
// and two are not.
bool InventoryOptions::IsLowStock(std::int32_t onHand, std::int32_t goal) const {
    if (lowStockColor == kNoColor || goal <= 0) {
        return false;
    }
    return static_cast<double>(onHand) * 100.0 / goal <= lowStockPercent;
}
