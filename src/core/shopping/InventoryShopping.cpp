// Using, buying back and replenishing inventory items through the shopping list.
#include "core/shopping/InventoryShopping.h"

#include "core/shopping/Inventory.h"
#include "core/shopping/ShoppingList.h"

#include <algorithm>

void InventoryShopping::UseOne(CInvItem& item) {
    // The count is clamped at 0, so using an item already at 0 leaves it at 0 but still marks the
    // inventory modified.
    item.onHand = std::max(item.onHand - 1, 0);
    m_inventory.SetModified();
    if (!m_inventory.Options().addWhenUsing) {
        return;
    }
    // For example, with goal 5, one left after the use and a replenish amount of 2, the wanted
    // amount is min(2, 4) = 2. An item at or above its goal gives zero or less, and nothing is
    // added.
    const int wanted = std::min(m_inventory.Options().ReplenishAmount(), item.goal - item.onHand);
    if (wanted > 0) {
        m_list.AddInventoryItem(wanted, item);
    }
}

bool InventoryShopping::BuyOne(CInvItem& item) {
    ++item.onHand;
    m_inventory.SetModified();
    // Short-circuit evaluation means the list is not touched when the option is off.
    return m_inventory.Options().removeWhenAdding && m_list.RemoveInventoryItem(1, item.name);
}

bool InventoryShopping::AddToShoppingList(const CInvItem& item) {
    if (!item.BelowGoal()) {
        return false;
    }
    m_list.AddInventoryItem(item.goal - item.onHand, item);
    return true;
}

int InventoryShopping::AddBelowGoal(std::optional<std::size_t> category) {
    int added = 0;
    for (std::size_t index = 0; index < m_inventory.CategoryCount(); ++index) {
        // An empty category argument means every category passes this test.
        if (category && *category != index) {
            continue;
        }
        for (const CInvItem& item : m_inventory.Category(index).Items()) {
            added += AddToShoppingList(item) ? 1 : 0;
        }
    }
    return added;
}

void InventoryShopping::Unlink(std::string_view name) {
    m_list.RemoveInventoryItem(-1, name);
}
