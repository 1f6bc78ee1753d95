// The inventory as a document with a history of its own: its file's bytes, put back whole on undo.
#include "core/app/InventoryDocument.h"

#include "core/shopping/InventoryFile.h"
#include "core/shopping/KitchenLists.h"

#include <sstream>

bool InventoryDocument::Modified() const {
    return m_lists.GetInventory().Modified();
}

void InventoryDocument::SetModified(bool modified) {
    Inventory& inventory = m_lists.GetInventory();
    modified ? inventory.SetModified() : inventory.ClearModified();
}

std::string InventoryDocument::Bytes() const {
    const Inventory& inventory = m_lists.GetInventory();
    return InventoryFile::ToBytes(SyncPair{}, inventory.AllCategories(), 0, inventory.Options());
}

// The items change for the handheld too, so the counters count it.
void InventoryDocument::Restore(const std::string& bytes) {
    std::istringstream in(bytes);
    auto contents = InventoryFile::Load(in, InventoryFile::kFileName);
    Inventory& inventory = m_lists.GetInventory();
    inventory.Read(std::move(contents.categories), Inventory::Reading::Replacing);
    inventory.SetOptions(contents.options);
    inventory.Touch();
}
