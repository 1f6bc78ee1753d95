// One step of a small document's history: its bytes before and after the change.
#include "core/history/SnapshotCommand.h"

#include "core/history/SnapshotDocument.h"

SnapshotCommand::SnapshotCommand(std::string text, SnapshotDocument& document, std::string before, std::string after)
    : UndoCommand(std::move(text)), m_document(document), m_before(std::move(before)), m_after(std::move(after)) {}

void SnapshotCommand::Undo(BookEditor& /*editor*/) {
    m_document.Restore(m_before);
}

void SnapshotCommand::Redo(BookEditor& /*editor*/) {
    m_document.Restore(m_after);
}

bool SnapshotCommand::Touches(const CRecipeBook& /*book*/) const {
    return false;
}
