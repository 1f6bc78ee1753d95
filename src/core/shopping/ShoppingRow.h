// One row of a shopping list: its five cells and whether it came from the inventory.
#pragma once

#include <array>
#include <cstddef>
#include <string>

// One row of a shopping list. The "#" cell is the amount text: a quantity and,
// after its last space, a unit ("1-1/2 lb"); on an inventory row it is a plain
// count, and buying the row can raise the inventory's count on hand.
struct ShoppingRow {
    enum Column : std::size_t { Amount = 0, Item = 1, Aisle = 2, Cost = 3, Store = 4 };
    static constexpr std::size_t kColumnCount = 5;

    std::array<std::string, kColumnCount> cells;
    bool inventory = false;

    const std::string& Cell(Column column) const { return cells[column]; }

    bool operator==(const ShoppingRow&) const = default;
};
