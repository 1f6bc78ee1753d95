// What a history keeps the saved state of: a document with a modified mark and a stamp that moves with every change.
#pragma once

#include <cstdint>

// A book, the menus, the shopping list or the inventory as its history sees
// it: whether it changed since it was saved, a stamp that tells whether it
// changed since the history last looked, and the mark the history sets when
// an undo or redo leaves or reaches the saved state.
class UndoDocument {
public:
    virtual ~UndoDocument() = default;

    virtual bool Modified() const = 0;
    virtual std::uint64_t EditStamp() const = 0;
    virtual void SetModified(bool modified) = 0;
};
