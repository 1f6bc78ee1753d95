// A step made of several: a sheet that changes a recipe and moves it, an import of many recipes, a move between books.
#include "core/history/CompoundCommand.h"

#include <algorithm>

void CompoundCommand::Undo(BookEditor& editor) {
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part) {
        (*part)->Undo(editor);
    }
}

void CompoundCommand::Redo(BookEditor& editor) {
    for (const auto& part : m_parts) {
        part->Redo(editor);
    }
}

bool CompoundCommand::Touches(const CRecipeBook& book) const {
    return std::any_of(m_parts.begin(), m_parts.end(), [&book](const auto& part) { return part->Touches(book); });
}
