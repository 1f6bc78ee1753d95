// The names the steps of a book's history go by.
#include "core/history/UndoCommand.h"

#include "core/model/CRecipeObj.h"

namespace {

const char* KindName(NodeKind kind) {
    switch (kind) {
    case NodeKind::Book:
        return "Book";
    case NodeKind::Chapter:
        return "Chapter";
    case NodeKind::Recipe:
        return "Recipe";
    case NodeKind::Other:
        break;
    }
    return "Item";
}

} // namespace

std::string UndoCommand::Describe(const std::string& verb, const CRecipeObj& node) {
    return verb + " " + KindName(node.Kind()) + " '" + node.Title() + "'";
}
