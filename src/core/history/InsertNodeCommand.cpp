// The step that put a chapter or recipe into a book: added, pasted, imported or moved in.
#include "core/history/InsertNodeCommand.h"

#include "core/history/BookEditor.h"
#include "core/model/CRecipeBook.h"

InsertNodeCommand::InsertNodeCommand(std::string text, CRecipeBook& book, PlacedNode node)
    : UndoCommand(std::move(text)), m_book(book), m_node(std::move(node)) {}

void InsertNodeCommand::Undo(BookEditor& editor) {
    CRecipeObj* node = editor.IsOpen(m_book) ? PlacedNode::Find(m_book, m_node.At()) : nullptr;
    if (node == nullptr) {
        return;
    }
    editor.NodeLeaving(*node);
    PlacedNode::Detach(m_book, *node);
    m_book.SetModified(true);
}

void InsertNodeCommand::Redo(BookEditor& editor) {
    CRecipeObj* node = editor.IsOpen(m_book) ? m_node.Restore(m_book) : nullptr;
    if (node != nullptr) {
        editor.NodeInserted(*node);
    }
}
