// The history of one book or small document: its steps to undo and redo, bounded, with the step at which it was saved.
#pragma once

#include "core/history/UndoCommand.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BookEditor;
class CRecipeBook;
class UndoDocument;

// The steps of one book, oldest first, and how many of them are done. The
// history knows the step at which the book was last saved (its clean
// state): undoing or redoing to it clears the book's modified mark, leaving
// it sets the mark. It learns of saves from the book itself: a book without
// the mark when a step begins was saved as it stands. A change that was not
// recorded (the edit stamp moved since the history's last step) makes the
// saved state unreachable, so the mark is never cleared over it. The menus,
// the shopping list and the inventory keep histories of their own the same
// way, through their UndoDocument.
class UndoHistory {
public:
    static constexpr std::size_t kDefaultLimit = 100;

    // The book just before a step is made.
    struct BookState {
        bool modified = true;
        std::uint64_t stamp = 0;

        static BookState Of(const CRecipeBook& book);
        static BookState Of(const UndoDocument& document);
    };

    explicit UndoHistory(std::size_t limit = kDefaultLimit) : m_limit(limit) {}

    // Keeps a step just made on the book, dropping the steps that were undone
    // and, past the limit, the oldest.
    void Push(std::unique_ptr<UndoCommand> step, const BookState& before, const CRecipeBook& book);
    void Push(std::unique_ptr<UndoCommand> step, const BookState& before, const UndoDocument& document);
    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < m_steps.size(); }
    // "Undo Delete Recipe 'Carrot Cake'"; "Undo" alone when there is nothing to undo.
    std::string UndoText() const;
    std::string RedoText() const;
    void Undo(BookEditor& editor, CRecipeBook& book);
    void Redo(BookEditor& editor, CRecipeBook& book);
    void Undo(BookEditor& editor, UndoDocument& document);
    void Redo(BookEditor& editor, UndoDocument& document);

    // Whether the book stands as it was last saved, as far as the history knows.
    bool IsClean() const { return m_clean == m_index; }
    std::size_t Count() const { return m_steps.size(); }
    std::size_t Index() const { return m_index; }
    std::size_t Limit() const { return m_limit; }
    void SetLimit(std::size_t limit);
    // Whether the document stands as the history's last step left it: no
    // change was made behind the history's back since.
    bool Follows(const UndoDocument& document) const;
    // Whether any step, done or undone, changes the book.
    bool Touches(const CRecipeBook& book) const;
    void Clear();

private:
    void Keep(std::unique_ptr<UndoCommand> step, const BookState& before, std::uint64_t stampAfter);
    void Follow(const BookState& state);
    void Settle(UndoDocument& document);
    void Trim();

    std::vector<std::unique_ptr<UndoCommand>> m_steps;
    std::size_t m_index = 0;
    std::optional<std::size_t> m_clean;
    std::size_t m_limit;
    // The book's edit stamp after the last step the history made or kept.
    std::optional<std::uint64_t> m_stamp;
};
