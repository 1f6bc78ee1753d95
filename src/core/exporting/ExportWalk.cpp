// Visiting every node of the open books in export order, and picking the marked ones.
#include "core/exporting/ExportWalk.h"

#include "core/exporting/ExportMarks.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"

// A book's loose recipes come before its chapters, and each node comes before anything under it.
// ExportContents depends on this order: the book's row creates the table that later rows join.
void ExportWalk::ForEachNode(const std::vector<CRecipeBook*>& books, const Visitor& visit) {
    for (CRecipeBook* book : books) {
        visit(*book);
        for (const auto& recipe : book->Recipes()) {
            visit(*recipe);
        }
        for (const auto& chapter : book->Chapters()) {
            visit(*chapter);
            for (const auto& recipe : chapter->Recipes()) {
                visit(*recipe);
            }
        }
    }
}

// The result is empty when no node is marked or when books is empty. Books, chapters and recipes
// appear mixed together in walk order.
std::vector<CRecipeObj*> ExportWalk::MarkedNodes(const std::vector<CRecipeBook*>& books) {
    std::vector<CRecipeObj*> nodes;
    ForEachNode(books, [&nodes](CRecipeObj& node) {
        if (ExportMarks::IsMarked(node)) {
            nodes.push_back(&node);
        }
    });
    return nodes;
}

// Only recipes are counted, not books or chapters. Example: a marked book with a marked chapter
// holding three marked recipes gives 3.
std::size_t ExportWalk::MarkedRecipeCount(const std::vector<CRecipeBook*>& books) {
    std::size_t count = 0;
    ForEachNode(books, [&count](CRecipeObj& node) {
        if (node.Kind() == NodeKind::Recipe && ExportMarks::IsMarked(node)) {
            ++count;
        }
    });
    return count;
}
