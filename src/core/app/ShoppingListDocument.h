// The shopping list as a document with a history of its own: its file's bytes, put back whole on undo.
#pragma once

#include "core/history/SnapshotDocument.h"

class ShoppingList;

// The rows of the shopping list, as its file stores them.
class ShoppingListDocument : public SnapshotDocument {
public:
    explicit ShoppingListDocument(ShoppingList& list) : m_list(list) {}

    bool Modified() const override;
    void SetModified(bool modified) override;
    std::string Bytes() const override;
    void Restore(const std::string& bytes) override;

private:
    ShoppingList& m_list;
};
