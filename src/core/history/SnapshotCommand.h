// One step of a small document's history: its bytes before and after the change.
#pragma once

#include "core/history/UndoCommand.h"

#include <string>

class SnapshotDocument;

// A change of the menus, the shopping list or the inventory, kept as the
// document's bytes on either side of it: these files are small, and putting
// a whole file back restores every part of it exactly.
class SnapshotCommand : public UndoCommand {
public:
    SnapshotCommand(std::string text, SnapshotDocument& document, std::string before, std::string after);

    void Undo(BookEditor& editor) override;
    void Redo(BookEditor& editor) override;
    bool Touches(const CRecipeBook& book) const override;

private:
    SnapshotDocument& m_document;
    std::string m_before;
    std::string m_after;
};
