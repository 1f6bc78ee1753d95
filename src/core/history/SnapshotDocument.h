// A document small enough to keep whole in each step: the menus, the shopping list, the inventory.
#pragma once

#include "core/history/UndoDocument.h"

#include <string>

// A document whose steps keep its file's bytes before and after the change.
// The bytes leave out the change counters: they count changes for the
// handheld and are no part of what the user sees, so an undo keeps the
// counters as they stand and touches them.
class SnapshotDocument : public UndoDocument {
public:
    virtual std::string Bytes() const = 0;
    // Puts back the content the bytes hold; the bytes came from Bytes().
    virtual void Restore(const std::string& bytes) = 0;
    // The content's hash: a change nobody recorded moves it.
    std::uint64_t EditStamp() const override;
};
