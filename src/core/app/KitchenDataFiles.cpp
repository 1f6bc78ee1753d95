// The hooks of the kitchen lists' files for a move of the data folder.
#include "core/app/KitchenDataFiles.h"

#include "core/shopping/InventoryFile.h"
#include "core/shopping/KitchenLists.h"
#include "core/shopping/ShoppingListFile.h"

// The vector's order is the order the move takes the files: current list, default list, inventory.
std::vector<DataFile> KitchenDataFiles::Describe(KitchenLists& lists) {
    return {DescribeList(lists, ShoppingListFile::kCurrentListName, kShoppingListLabel,
                         [](KitchenLists& owner) -> ShoppingList& { return owner.Current(); }),
            DescribeList(lists, ShoppingListFile::kDefaultListName, kDefaultListLabel,
                         [](KitchenLists& owner) -> ShoppingList& { return owner.Default(); }),
            DescribeInventory(lists)};
}

DataFile KitchenDataFiles::DescribeList(KitchenLists& lists, const char* fileName, const char* label, ListOf listOf) {
    // Each access first loads the lists, so every hook below sees the list as read from the
    // present folder; lists is held by reference, so the KitchenLists must outlive the returned
    // DataFile.
    const auto list = [&lists, listOf]() -> ShoppingList& {
        lists.EnsureListsLoaded();
        return listOf(lists);
    };
    // The four hooks, in order: whether the list holds anything, its file bytes, merging a file at
    // a path into it, and opening a file at a path in its place.
    return {fileName,
            label,
            [list] { return !list().Empty(); },
            [list] {
                const ShoppingList& read = list();
                // These bytes keep the list's sync state, unlike a bare copy of the rows.
                return ShoppingListFile::ToBytes(read.Sync(), read.AllRows());
            },
            [&lists, list](const std::filesystem::path& path) { return lists.MergeListFile(list(), path); },
            [&lists, list](const std::filesystem::path& path) { return lists.OpenListFile(list(), path); }};
}

// The inventory always counts as data: even a new one holds its categories
// and options, which a file already there would otherwise replace unasked.
DataFile KitchenDataFiles::DescribeInventory(KitchenLists& lists) {
    // Unlike the document for undo, these bytes keep the inventory's sync state and the category
    // on show, since they stand for the whole file at its new place.
    return {InventoryFile::kFileName,
            kInventoryLabel,
            [] { return true; },
            [&lists] {
                const Inventory& inventory = lists.GetInventory();
                return InventoryFile::ToBytes(inventory.Sync(), inventory.AllCategories(), inventory.CurrentCategory(),
                                              inventory.Options());
            },
            [&lists](const std::filesystem::path& path) { return lists.MergeInventoryFile(path); },
            [&lists](const std::filesystem::path& path) { return lists.OpenInventoryFile(path); }};
}
