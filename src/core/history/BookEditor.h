// What the steps of a book's history change the workspace through: the panes and links that follow the book.
#pragma once

class CRecipeBook;
class CRecipeObj;

// The steps change the books themselves; whatever else must follow a node
// that comes, goes or changes (the panes, the menus' links, the selection)
// hears of it here, as after the original change.
class BookEditor {
public:
    virtual ~BookEditor() = default;

    // Whether the book is still open; a step never touches a closed one.
    virtual bool IsOpen(const CRecipeBook& book) const = 0;
    // A chapter or recipe was put back into its book.
    virtual void NodeInserted(CRecipeObj& node) = 0;
    // A chapter or recipe is about to leave its book; it is still whole.
    virtual void NodeLeaving(CRecipeObj& node) = 0;
    // A node's own content changed in place.
    virtual void NodeChanged(CRecipeObj& node) = 0;
    // A book's or chapter's items changed order.
    virtual void NodesReordered(CRecipeObj& container) = 0;
};
