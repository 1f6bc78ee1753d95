// The step that changed a node in place: a sheet's OK, an edit on the page, the ingredient grid.
#include "core/history/NodeContentCommand.h"

#include "core/history/BookEditor.h"
#include "core/history/NodeArchive.h"
#include "core/model/CRecipeBook.h"

#include <algorithm>

// A chapter or book keeps only its own part, through StoreOwnPart; a recipe keeps its whole bytes
// and its index in the book's favourites. For example, favourites [A, B, this recipe] record 2,
// and a recipe that is not marked records none.
NodeContentCommand::Content NodeContentCommand::Capture(const CRecipeObj& node) {
    if (node.Kind() != NodeKind::Recipe) {
        return {NodeArchive::StoreOwnPart(node), std::nullopt};
    }
    const std::vector<CRecipe*>& favourites = node.OwningBook()->Favourites();
    const auto found = std::find(favourites.begin(), favourites.end(), &node);
    std::optional<std::size_t> favourite;
    if (found != favourites.end()) {
        favourite = static_cast<std::size_t>(found - favourites.begin());
    }
    return {NodeArchive::Store(node), favourite};
}

// The book has no place among chapters, so it is placed by its kind and id alone. m_after is
// captured here, so the node must already show the change, while the caller took before earlier.
NodeContentCommand::NodeContentCommand(std::string text, const CRecipeObj& node, Content before)
    : UndoCommand(std::move(text)), m_book(*node.OwningBook()),
      m_place(node.Kind() == NodeKind::Book ? PlacedNode::Place{NodeKind::Book, std::nullopt, 0, node.Id()}
                                            : PlacedNode::PlaceOf(node)),
      m_before(std::move(before)), m_after(Capture(node)) {}

void NodeContentCommand::Apply(BookEditor& editor, const Content& content) {
    if (!editor.IsOpen(m_book)) {
        return;
    }
    // The book is its own node; anything else is found again by its place, or by its id if the
    // place has moved.
    CRecipeObj* node = m_place.kind == NodeKind::Book ? &m_book : PlacedNode::Find(m_book, m_place);
    if (node == nullptr) {
        return;
    }
    if (auto* recipe = dynamic_cast<CRecipe*>(node)) {
        NodeArchive::RestoreRecipe(content.bytes, *recipe);
        // The favourite position is put back only when the captured content recorded one.
        if (content.favourite) {
            m_book.PlaceFavourite(*recipe, *content.favourite);
        }
    } else {
        NodeArchive::RestoreOwnPart(content.bytes, *node);
    }
    // The book is marked modified and the editor hears of the node, which kept its address, so the
    // panes can refresh it.
    m_book.SetModified(true);
    editor.NodeChanged(*node);
}
