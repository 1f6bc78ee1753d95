// The step that put a chapter or recipe into a book: added, pasted, imported or moved in.
#pragma once

#include "core/history/PlacedNode.h"
#include "core/history/UndoCommand.h"

// A chapter or recipe put into a book. Undo takes it out again without
// counting it as deleted, since the book never had it before; Redo puts the
// same node back with the same ids.
class InsertNodeCommand : public UndoCommand {
public:
    // The node as it stands in the book once inserted.
    InsertNodeCommand(std::string text, CRecipeBook& book, PlacedNode node);

    void Undo(BookEditor& editor) override;
    void Redo(BookEditor& editor) override;
    bool Touches(const CRecipeBook& book) const override { return &book == &m_book; }

private:
    CRecipeBook& m_book;
    PlacedNode m_node;
};
