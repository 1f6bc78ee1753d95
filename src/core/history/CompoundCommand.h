// A step made of several: a sheet that changes a recipe and moves it, an import of many recipes, a move between books.
#pragma once

#include "core/history/UndoCommand.h"

#include <memory>
#include <vector>

// Several changes the user made as one: undone last to first, redone first to last.
class CompoundCommand : public UndoCommand {
public:
    explicit CompoundCommand(std::string text) : UndoCommand(std::move(text)) {}

    void Add(std::unique_ptr<UndoCommand> part) { m_parts.push_back(std::move(part)); }
    bool Empty() const { return m_parts.empty(); }

    void Undo(BookEditor& editor) override;
    void Redo(BookEditor& editor) override;
    bool Touches(const CRecipeBook& book) const override;

private:
    std::vector<std::unique_ptr<UndoCommand>> m_parts;
};
