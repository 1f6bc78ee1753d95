// What a window showing a shopping list hears when the list changes.
#pragma once

// Told after a shopping list changed by any of its operations, so that a
// window showing the rows can show them again.
class ShoppingListObserver {
public:
    virtual ~ShoppingListObserver() = default;
    virtual void ShoppingListChanged() = 0;
};
