// The shopping list, the default shopping list and the inventory as files that move with the data folder.
#pragma once

#include "core/app/DataFile.h"

#include <functional>
#include <vector>

class KitchenLists;
class ShoppingList;

// The three files of the kitchen lists as a move of the data folder sees
// them, in the order the move takes them: the shopping list, the default
// shopping list, the inventory. The lists are read from the present folder
// first when nothing read them yet, so that an unread list never counts as
// empty and gives way to a file at the new place.
class KitchenDataFiles {
public:
    static constexpr const char* kShoppingListLabel = "Shopping List";
    static constexpr const char* kDefaultListLabel = "Default Shopping List";
    static constexpr const char* kInventoryLabel = "Inventory";

    static std::vector<DataFile> Describe(KitchenLists& lists);

private:
    using ListOf = std::function<ShoppingList&(KitchenLists&)>;

    static DataFile DescribeList(KitchenLists& lists, const char* fileName, const char* label, ListOf listOf);
    static DataFile DescribeInventory(KitchenLists& lists);
};
