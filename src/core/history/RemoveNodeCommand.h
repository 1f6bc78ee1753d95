// The step that took a chapter or recipe out of a book: deleted, cut, or moved away.
#pragma once

#include "core/history/PlacedNode.h"
#include "core/history/UndoCommand.h"

// A chapter or recipe taken out of its book, kept as bytes. Undo puts it
// back where it stood, with its ids and favourite marks, and takes its ids
// off the book's deleted list again when the removal put them there.
class RemoveNodeCommand : public UndoCommand {
public:
    // Whether the handheld copy is to hear of the removal: a deletion, or a
    // move to another book, goes on the book's deleted list; a move within
    // the book does not.
    enum class DeletedIds { Recorded, NotRecorded };

    // The node as it stood before it was taken out.
    RemoveNodeCommand(std::string text, CRecipeBook& book, PlacedNode node, DeletedIds deletedIds);

    void Undo(BookEditor& editor) override;
    void Redo(BookEditor& editor) override;
    bool Touches(const CRecipeBook& book) const override { return &book == &m_book; }

    std::size_t ByteSize() const { return m_node.ByteSize(); }

private:
    void ForgetDeletedIds();
    void ForgetEach(std::vector<std::uint32_t>& ids) const;

    CRecipeBook& m_book;
    PlacedNode m_node;
    DeletedIds m_deletedIds;
};
