// A chapter or recipe of a book as it stood: its place, its bytes and its favourite marks' places.
#include "core/history/PlacedNode.h"

#include "core/history/NodeArchive.h"
#include "core/model/CRecipeBook.h"

#include <algorithm>

namespace {

// Searches by address, not by id. When the item is not in the list the result is list.size(), so a
// list of 3 without it gives 3.
template <typename T>
std::size_t IndexIn(const std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto found = std::find_if(list.begin(), list.end(), [&item](const auto& own) { return own.get() == &item; });
    return static_cast<std::size_t>(found - list.begin());
}

// The item at the index when it has the id.
template <typename T>
T* AtIndex(const std::vector<std::unique_ptr<T>>& list, std::size_t index, std::uint32_t id) {
    // The index is checked against the size before the entry is read, so a stale index past the
    // end gives null rather than an entry.
    return index < list.size() && list[index]->Id() == id ? list[index].get() : nullptr;
}

// Matches the recipe itself, or a chapter holding it, so capturing a chapter collects the
// favourite marks of all its recipes.
bool Holds(const CRecipeObj& node, const CRecipe& recipe) {
    return &recipe == &node || recipe.Chapter() == &node;
}

// Hands over ownership with an unchecked static_cast; the caller picks T from the node's Kind, as
// Insert does.
template <typename T>
std::unique_ptr<T> As(std::unique_ptr<CRecipeObj> node) {
    return std::unique_ptr<T>(static_cast<T*>(node.release()));
}

} // namespace

// The ids list the node first, then a chapter's recipes in order. A chapter holding R2 and R5,
// with favourites [X, R2, Y, R5], records (R2, 1) and (R5, 3).
PlacedNode PlacedNode::Capture(const CRecipeObj& node) {
    PlacedNode placed;
    placed.m_place = PlaceOf(node);
    placed.m_title = node.Title();
    placed.m_bytes = NodeArchive::Store(node);
    placed.m_ids.push_back(node.Id());
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(&node)) {
        for (const auto& recipe : chapter->Recipes()) {
            placed.m_ids.push_back(recipe->Id());
        }
    }
    const std::vector<CRecipe*>& favourites = node.OwningBook()->Favourites();
    for (std::size_t i = 0; i < favourites.size(); ++i) {
        if (Holds(node, *favourites[i])) {
            placed.m_favourites.emplace_back(favourites[i]->Id(), i);
        }
    }
    return placed;
}

// A node that is neither a chapter nor a recipe, such as the book, makes the reference
// dynamic_cast throw std::bad_cast. A top-level recipe leaves chapter empty.
PlacedNode::Place PlacedNode::PlaceOf(const CRecipeObj& node) {
    const CRecipeBook& book = *node.OwningBook();
    Place place{node.Kind(), std::nullopt, 0, node.Id()};
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(&node)) {
        place.index = IndexIn(book.Chapters(), *chapter);
        return place;
    }
    const auto& recipe = dynamic_cast<const CRecipe&>(node);
    if (const CRecipeChapter* chapter = recipe.Chapter()) {
        place.chapter = IndexIn(book.Chapters(), *chapter);
        place.index = IndexIn(chapter->Recipes(), recipe);
    } else {
        place.index = IndexIn(book.Recipes(), recipe);
    }
    return place;
}

// The recorded slot is tried first because it is a direct lookup. A chapter index past the end, or
// a different id there, falls back on the book's search by id.
CRecipeObj* PlacedNode::Find(const CRecipeBook& book, const Place& place) {
    if (place.kind == NodeKind::Chapter) {
        CRecipeChapter* chapter = AtIndex(book.Chapters(), place.index, place.id);
        return chapter != nullptr ? chapter : book.FindChapter(place.id);
    }
    CRecipe* recipe = nullptr;
    if (!place.chapter) {
        recipe = AtIndex(book.Recipes(), place.index, place.id);
    } else if (*place.chapter < book.Chapters().size()) {
        recipe = AtIndex(book.Chapters()[*place.chapter]->Recipes(), place.index, place.id);
    }
    return recipe != nullptr ? recipe : book.FindRecipe(place.id);
}

std::unique_ptr<CRecipeObj> PlacedNode::Detach(CRecipeBook& book, const CRecipeObj& node) {
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(&node)) {
        // A chapter leaves through RemoveChapter, a recipe through DetachRecipe; either way the
        // caller gets the owned node.
        return book.RemoveChapter(*chapter);
    }
    return book.DetachRecipe(dynamic_cast<const CRecipe&>(node));
}

// The bytes carry the ids; the book must not hand out new ones while the
// node goes back.
CRecipeObj* PlacedNode::Restore(CRecipeBook& book) const {
    std::unique_ptr<CRecipeObj> node = NodeArchive::Load(m_bytes);
    // Bytes that NodeArchive cannot load put nothing into the book.
    if (node == nullptr) {
        return nullptr;
    }
    // The book's own setting is saved and restored around the insertion, so it is kept whether or
    // not it was on.
    const bool assigns = book.AssignsIds();
    book.SetIdAssignment(false);
    CRecipeObj* restored = Insert(book, std::move(node));
    book.SetIdAssignment(assigns);
    // Favourite marks are placed only once the node is back in the book.
    if (restored != nullptr) {
        PlaceFavourites(book, *restored);
    }
    return restored;
}

CRecipeObj* PlacedNode::Insert(CRecipeBook& book, std::unique_ptr<CRecipeObj> node) const {
    if (node->Kind() == NodeKind::Chapter) {
        return &book.InsertChapter(As<CRecipeChapter>(std::move(node)), m_place.index);
    }
    if (!m_place.chapter) {
        return &book.InsertRecipe(As<CRecipe>(std::move(node)), m_place.index);
    }
    // The chapter the recipe sat in no longer exists, so the recipe is not inserted anywhere.
    if (*m_place.chapter >= book.Chapters().size()) {
        return nullptr;
    }
    return &book.Chapters()[*m_place.chapter]->InsertRecipe(As<CRecipe>(std::move(node)), m_place.index);
}

void PlacedNode::PlaceFavourites(CRecipeBook& book, const CRecipeObj& restored) const {
    const auto* chapter = dynamic_cast<const CRecipeChapter*>(&restored);
    // In a restored chapter each recorded recipe is looked up by id; a restored recipe is itself
    // every recorded entry. Ids not found are skipped.
    for (const auto& [id, position] : m_favourites) {
        const CRecipe* recipe = chapter != nullptr ? chapter->FindRecipe(id) : dynamic_cast<const CRecipe*>(&restored);
        if (recipe != nullptr) {
            book.PlaceFavourite(*recipe, position);
        }
    }
}
