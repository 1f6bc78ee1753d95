// The order in which exports visit books, chapters and recipes.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class CRecipeBook;
class CRecipeObj;

// The order every export visits the nodes in: for each book in workspace
// order the book, the recipes it holds directly, then each chapter followed
// by its recipes.
class ExportWalk {
public:
    using Visitor = std::function<void(CRecipeObj& node)>;

    static void ForEachNode(const std::vector<CRecipeBook*>& books, const Visitor& visit);
    // The marked nodes in walk order.
    static std::vector<CRecipeObj*> MarkedNodes(const std::vector<CRecipeBook*>& books);
    // How many recipes are marked: the steps of an export's progress bar.
    static std::size_t MarkedRecipeCount(const std::vector<CRecipeBook*>& books);
};
