// The step that put a book's or chapter's items in another order: sorting.
#pragma once

#include "core/history/PlacedNode.h"
#include "core/history/UndoCommand.h"

#include <cstdint>
#include <vector>

// The order of a book's chapters and recipes, or of a chapter's recipes,
// before and after a change, by id; the book's favourites list, whose order
// taking items out and back changes, goes with it.
class ReorderCommand : public UndoCommand {
public:
    struct Order {
        std::vector<std::uint32_t> chapters;
        std::vector<std::uint32_t> recipes;
        std::vector<std::uint32_t> favourites;
    };

    static Order Capture(const CRecipeObj& container);

    // The container as it stands after the change.
    ReorderCommand(std::string text, const CRecipeObj& container, Order before);

    void Undo(BookEditor& editor) override { Apply(editor, m_before); }
    void Redo(BookEditor& editor) override { Apply(editor, m_after); }
    bool Touches(const CRecipeBook& book) const override { return &book == &m_book; }

private:
    void Apply(BookEditor& editor, const Order& order);

    CRecipeBook& m_book;
    PlacedNode::Place m_place;
    Order m_before;
    Order m_after;
};
