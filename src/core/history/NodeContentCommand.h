// The step that changed a node in place: a sheet's OK, an edit on the page, the ingredient grid.
#pragma once

#include "core/history/PlacedNode.h"
#include "core/history/UndoCommand.h"

#include <cstddef>
#include <optional>
#include <string>

// A node's content before and after a change made in place, as bytes: a
// recipe whole (ingredients, texts, pictures, counters), a chapter or book
// by its own part only, so renaming a chapter never copies its recipes.
// The node keeps its address, so the panes go on showing it.
class NodeContentCommand : public UndoCommand {
public:
    // What the step keeps of the node, taken before and after the change;
    // for a recipe also its place in the book's favourites, which a mark
    // set again would otherwise move to the end.
    struct Content {
        std::string bytes;
        std::optional<std::size_t> favourite;

        bool operator==(const Content&) const = default;
    };

    static Content Capture(const CRecipeObj& node);

    NodeContentCommand(std::string text, const CRecipeObj& node, Content before);

    void Undo(BookEditor& editor) override { Apply(editor, m_before); }
    void Redo(BookEditor& editor) override { Apply(editor, m_after); }
    bool Touches(const CRecipeBook& book) const override { return &book == &m_book; }
    // Whether the change left the node as it was; such a step is not kept.
    bool Unchanged() const { return m_before == m_after; }

private:
    void Apply(BookEditor& editor, const Content& content);

    CRecipeBook& m_book;
    PlacedNode::Place m_place;
    Content m_before;
    Content m_after;
};
