// The history of one book or small document: its steps to undo and redo, bounded, with the step at which it was saved.
#include "core/history/UndoHistory.h"

#include "core/history/BookDocument.h"
#include "core/model/CRecipeBook.h"

#include <algorithm>

UndoHistory::BookState UndoHistory::BookState::Of(const CRecipeBook& book) {
    return {book.Modified(), book.EditStamp()};
}

UndoHistory::BookState UndoHistory::BookState::Of(const UndoDocument& document) {
    return {document.Modified(), document.EditStamp()};
}

void UndoHistory::Push(std::unique_ptr<UndoCommand> step, const BookState& before, const CRecipeBook& book) {
    Keep(std::move(step), before, book.EditStamp());
}

void UndoHistory::Push(std::unique_ptr<UndoCommand> step, const BookState& before, const UndoDocument& document) {
    Keep(std::move(step), before, document.EditStamp());
}

void UndoHistory::Keep(std::unique_ptr<UndoCommand> step, const BookState& before, std::uint64_t stampAfter) {
    Follow(before);
    m_steps.resize(m_index);
    if (m_clean && *m_clean > m_index) {
        m_clean.reset();
    }
    m_steps.push_back(std::move(step));
    ++m_index;
    Trim();
    m_stamp = stampAfter;
}

std::string UndoHistory::UndoText() const {
    return CanUndo() ? "Undo " + m_steps[m_index - 1]->Text() : "Undo";
}

std::string UndoHistory::RedoText() const {
    return CanRedo() ? "Redo " + m_steps[m_index]->Text() : "Redo";
}

void UndoHistory::Undo(BookEditor& editor, CRecipeBook& book) {
    BookDocument document(book);
    Undo(editor, document);
}

void UndoHistory::Redo(BookEditor& editor, CRecipeBook& book) {
    BookDocument document(book);
    Redo(editor, document);
}

void UndoHistory::Undo(BookEditor& editor, UndoDocument& document) {
    if (!CanUndo()) {
        return;
    }
    Follow(BookState::Of(document));
    --m_index;
    m_steps[m_index]->Undo(editor);
    Settle(document);
}

void UndoHistory::Redo(BookEditor& editor, UndoDocument& document) {
    if (!CanRedo()) {
        return;
    }
    Follow(BookState::Of(document));
    m_steps[m_index]->Redo(editor);
    ++m_index;
    Settle(document);
}

void UndoHistory::SetLimit(std::size_t limit) {
    m_limit = limit;
    Trim();
}

bool UndoHistory::Follows(const UndoDocument& document) const {
    return !m_stamp || *m_stamp == document.EditStamp();
}

bool UndoHistory::Touches(const CRecipeBook& book) const {
    return std::any_of(m_steps.begin(), m_steps.end(), [&book](const auto& step) { return step->Touches(book); });
}

void UndoHistory::Clear() {
    m_steps.clear();
    m_index = 0;
    m_clean.reset();
    m_stamp.reset();
}

// A saved book is clean where the history stands; a book changed behind the
// history's back can no longer be taken back to its saved state.
void UndoHistory::Follow(const BookState& state) {
    if (!state.modified) {
        m_clean = m_index;
    } else if (state.stamp != m_stamp) {
        m_clean.reset();
    }
}

// Every step changes the document, so its stamp has moved; the mark follows the clean state.
void UndoHistory::Settle(UndoDocument& document) {
    document.SetModified(!IsClean());
    m_stamp = document.EditStamp();
}

// The oldest steps go first; a redo branch is never longer than the limit
// allows either, so the limit bounds every step kept.
void UndoHistory::Trim() {
    while (m_steps.size() > m_limit) {
        m_steps.erase(m_steps.begin());
        if (m_index > 0) {
            --m_index;
        }
        if (m_clean) {
            m_clean = *m_clean > 0 ? std::optional<std::size_t>(*m_clean - 1) : std::nullopt;
        }
    }
}
