// The step that took a chapter or recipe out of a book: deleted, cut, or moved away.
#include "core/history/RemoveNodeCommand.h"

#include "core/history/BookEditor.h"
#include "core/model/CRecipeBook.h"

#include <algorithm>

RemoveNodeCommand::RemoveNodeCommand(std::string text, CRecipeBook& book, PlacedNode node, DeletedIds deletedIds)
    : UndoCommand(std::move(text)), m_book(book), m_node(std::move(node)), m_deletedIds(deletedIds) {}

void RemoveNodeCommand::Undo(BookEditor& editor) {
    CRecipeObj* node = editor.IsOpen(m_book) ? m_node.Restore(m_book) : nullptr;
    if (node == nullptr) {
        return;
    }
    if (m_deletedIds == DeletedIds::Recorded) {
        ForgetDeletedIds();
    }
    editor.NodeInserted(*node);
}

void RemoveNodeCommand::Redo(BookEditor& editor) {
    CRecipeObj* node = editor.IsOpen(m_book) ? PlacedNode::Find(m_book, m_node.At()) : nullptr;
    if (node == nullptr) {
        return;
    }
    editor.NodeLeaving(*node);
    if (m_deletedIds == DeletedIds::Recorded) {
        for (const std::uint32_t id : m_node.Ids()) {
            m_book.AddDeletedId(id);
        }
    }
    PlacedNode::Detach(m_book, *node);
    m_book.SetModified(true);
}

// The ids the removal appended, the last entry of each, so an id the book
// had recorded before (a node of that id deleted earlier) stays recorded.
// Usually they are the list's tail, taken off in one go (a chapter of ten
// thousand recipes, searched id by id, took seconds).
void RemoveNodeCommand::ForgetDeletedIds() {
    std::vector<std::uint32_t> ids = m_book.DeletedIds();
    const std::vector<std::uint32_t>& own = m_node.Ids();
    if (ids.size() >= own.size() &&
        std::equal(own.begin(), own.end(), ids.end() - static_cast<std::ptrdiff_t>(own.size()))) {
        ids.resize(ids.size() - own.size());
    } else {
        ForgetEach(ids);
    }
    m_book.ClearDeletedIds();
    for (const std::uint32_t id : ids) {
        m_book.AddDeletedId(id);
    }
}

void RemoveNodeCommand::ForgetEach(std::vector<std::uint32_t>& ids) const {
    for (const std::uint32_t id : m_node.Ids()) {
        const auto last = std::find(ids.rbegin(), ids.rend(), id);
        if (last != ids.rend()) {
            ids.erase(std::next(last).base());
        }
    }
}
