// Setting and reading the export marks of nodes, their parents and their children.
#include "core/exporting/ExportMarks.h"

#include "core/exporting/ExportWalk.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"

bool ExportMarks::IsMarked(const CRecipeObj& node) {
    return node.HasState(CSBState::kTicked);
}

void ExportMarks::SetMarked(CRecipeObj& node, bool marked) {
    node.SetState(CSBState::kTicked, marked);
}

// A chapter marks its own recipes. A book marks its loose recipes and then recurses into each
// chapter. Any other node sets only itself. The chapter test returns early, so a node takes only
// one branch.
void ExportMarks::SetWithChildren(CRecipeObj& node, bool marked) {
    SetMarked(node, marked);
    if (auto* chapter = dynamic_cast<CRecipeChapter*>(&node)) {
        for (const auto& recipe : chapter->Recipes()) {
            SetMarked(*recipe, marked);
        }
        return;
    }
    if (auto* book = dynamic_cast<CRecipeBook*>(&node)) {
        for (const auto& recipe : book->Recipes()) {
            SetMarked(*recipe, marked);
        }
        for (const auto& chapter : book->Chapters()) {
            SetWithChildren(*chapter, marked);
        }
    }
}

// Marking goes upward only, and the node's children keep their state. A recipe without a chapter
// marks only itself and its book.
void ExportMarks::MarkWithParents(CRecipeObj& node) {
    SetMarked(node, true);
    if (const auto* recipe = dynamic_cast<const CRecipe*>(&node); recipe != nullptr && recipe->Chapter() != nullptr) {
        SetMarked(*recipe->Chapter(), true);
    }
    if (CRecipeBook* book = node.OwningBook()) {
        SetMarked(*book, true);
    }
}

// Unmarking clears only the node, not its parents. Example: ticking a recipe marks it, its chapter
// and its book; unticking it clears the recipe and leaves the chapter and book marked. With
// checkChildren, the whole subtree takes the node's new state.
void ExportMarks::Toggle(CRecipeObj& node, bool checkChildren) {
    const bool marked = !IsMarked(node);
    if (marked) {
        MarkWithParents(node);
    } else {
        SetMarked(node, false);
    }
    if (checkChildren) {
        SetWithChildren(node, marked);
    }
}

void ExportMarks::ClearAll(const std::vector<CRecipeBook*>& books) {
    for (CRecipeBook* book : books) {
        SetWithChildren(*book, false);
    }
}

// The walk visits every node even after a hit; once any becomes true it stays true. An empty book
// list gives false.
bool ExportMarks::AnyMarked(const std::vector<CRecipeBook*>& books) {
    bool any = false;
    ExportWalk::ForEachNode(books, [&any](CRecipeObj& node) { any = any || IsMarked(node); });
    return any;
}
