// One item of the kitchen inventory: its name, the count on hand and the goal, and where it is bought.
#pragma once

#include <cstdint>
#include <string>

// One item of the inventory, a value copied freely. The aisle, cost and store
// go with it to the shopping list.
struct CInvItem {
    std::string name;
    std::int32_t onHand = 0;
    std::int32_t goal = 0;
    std::string misc;
    std::string aisle;
    std::string cost;
    std::string store;

    // Fewer on hand than the goal asks for.
    bool BelowGoal() const { return onHand < goal; }

    bool operator==(const CInvItem&) const = default;
};
