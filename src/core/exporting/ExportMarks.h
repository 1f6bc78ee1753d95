// The export marks of books, chapters and recipes: which nodes an export writes.
#pragma once

#include <vector>

class CRecipeBook;
class CRecipeObj;

// The export mark of a book, chapter or recipe: the check box of the export
// wizard's trees, kept in the node's check-box state bit. Exports write only
// marked nodes.
class ExportMarks {
public:
    static bool IsMarked(const CRecipeObj& node);
    static void SetMarked(CRecipeObj& node, bool marked);

    // Marks or clears the node and everything under it.
    static void SetWithChildren(CRecipeObj& node, bool marked);
    // Marks the node, its chapter and its book.
    static void MarkWithParents(CRecipeObj& node);
    // What the wizard's tree does when a node's box is clicked: marking also
    // marks the parents; with checkChildren the children follow the node.
    static void Toggle(CRecipeObj& node, bool checkChildren);

    static void ClearAll(const std::vector<CRecipeBook*>& books);
    static bool AnyMarked(const std::vector<CRecipeBook*>& books);
};
