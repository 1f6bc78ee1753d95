// One step of a book's history: a change already made, that can be taken back and made again.
#pragma once

#include <string>
#include <utility>

class BookEditor;
class CRecipeBook;
class CRecipeObj;

// One change of a book, already made when it is recorded. Undo takes it back
// exactly; Redo makes it again exactly. Steps keep what they need as the
// bytes of the book file, never as pointers to nodes, since undoing a
// deletion brings back new objects.
class UndoCommand {
public:
    explicit UndoCommand(std::string text) : m_text(std::move(text)) {}
    virtual ~UndoCommand() = default;
    UndoCommand(const UndoCommand&) = delete;
    UndoCommand& operator=(const UndoCommand&) = delete;

    // What the step did, as the Undo and Redo commands name it: "Delete Recipe 'Carrot Cake'".
    const std::string& Text() const { return m_text; }
    // The text of a step that did the verb to the node: "Delete" and a recipe
    // make "Delete Recipe 'Carrot Cake'".
    static std::string Describe(const std::string& verb, const CRecipeObj& node);

    virtual void Undo(BookEditor& editor) = 0;
    virtual void Redo(BookEditor& editor) = 0;
    // Whether the step changes the book; a step that does cannot outlive the book's closing.
    virtual bool Touches(const CRecipeBook& book) const = 0;

private:
    std::string m_text;
};
