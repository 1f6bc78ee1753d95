// The exchange between the inventory and the shopping list: using, buying back and replenishing items.
#pragma once

#include <optional>
#include <string_view>

class CInvItem;
class Inventory;
class ShoppingList;

// What passes between the inventory and the shopping list. Using an item can
// put it on the list, buying one back can take it off, and the items below
// their goal can go on the list in one step.
class InventoryShopping {
public:
    InventoryShopping(Inventory& inventory, ShoppingList& list) : m_inventory(inventory), m_list(list) {}

    // Remove 1 (use): one fewer on hand, never below 0; with the option on,
    // the replenish amount (at most what the goal still lacks) goes on the list.
    void UseOne(CInvItem& item);
    // Replace 1 (add): one more on hand; with the option on, the item's
    // inventory row on the list is lowered by one. True when the list changed.
    bool BuyOne(CInvItem& item);
    // What the goal lacks goes on the list; false when nothing lacks.
    bool AddToShoppingList(const CInvItem& item);
    // Every item below its goal, of one category or (none) of all.
    int AddBelowGoal(std::optional<std::size_t> category);
    // A deleted item's row on the list stays, as an ordinary row.
    void Unlink(std::string_view name);

private:
    Inventory& m_inventory;
    ShoppingList& m_list;
};
