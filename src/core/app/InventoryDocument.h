// The inventory as a document with a history of its own: its file's bytes, put back whole on undo.
#pragma once

#include "core/history/SnapshotDocument.h"

class KitchenLists;

// The categories, items and options of the inventory, as its file stores
// them. The category on show is where the user looks, not a change: it stays
// as it is. The inventory is read from its file on first use.
class InventoryDocument : public SnapshotDocument {
public:
    explicit InventoryDocument(KitchenLists& lists) : m_lists(lists) {}

    bool Modified() const override;
    void SetModified(bool modified) override;
    std::string Bytes() const override;
    void Restore(const std::string& bytes) override;

private:
    KitchenLists& m_lists;
};
