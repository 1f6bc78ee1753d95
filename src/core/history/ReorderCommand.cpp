// The step that put a book's or chapter's items in another order: sorting.
#include "core/history/ReorderCommand.h"

#include "core/history/BookEditor.h"
#include "core/model/CRecipeBook.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Gives the ids in container order. This works both for owning lists and for the book's
// favourites, a list of raw pointers, since both are reached through ->.
template <typename T>
std::vector<std::uint32_t> IdsOf(const T& items) {
    std::vector<std::uint32_t> ids;
    ids.reserve(items.size());
    for (const auto& item : items) {
        ids.push_back(item->Id());
    }
    return ids;
}

// Takes the items out and puts them back in the order of the ids; taking an
// item out of its own container keeps its id. Items the order does not name
// stay, after the named ones.
template <typename T, typename Remove, typename Add>
void Rearrange(const std::vector<std::unique_ptr<T>>& items, const std::vector<std::uint32_t>& order, Remove remove,
               Add add) {
    // Maps each id to its item. With a repeated id, emplace keeps the first item, and setting an
    // entry to null marks the item as already arranged.
    std::unordered_map<std::uint32_t, T*> byId;
    for (const auto& item : items) {
        byId.emplace(item->Id(), item.get());
    }
    std::vector<T*> arranged;
    // Ids that are unknown or named twice are skipped. Items [a1, a2, a3] with order [3, 9, 1, 3]
    // give a3 and then a1.
    for (const std::uint32_t id : order) {
        if (const auto found = byId.find(id); found != byId.end() && found->second != nullptr) {
            arranged.push_back(std::exchange(found->second, nullptr));
        }
    }
    // Items the order left out keep their current order. In that example a2 is the only entry
    // still pointing at its item, so it follows a3 and a1.
    for (const auto& item : items) {
        if (byId[item->Id()] == item.get()) {
            arranged.push_back(item.get());
        }
    }
    // Each item is taken out and added again at the end, in the arranged order, so the container
    // ends up in exactly that order.
    for (T* item : arranged) {
        add(remove(*item));
    }
}

// Each listed recipe is put at its index in the favourites; ids the book no longer holds are
// skipped.
void PlaceFavourites(CRecipeBook& book, const std::vector<std::uint32_t>& favourites) {
    for (std::size_t i = 0; i < favourites.size(); ++i) {
        if (const CRecipe* recipe = book.FindRecipe(favourites[i])) {
            book.PlaceFavourite(*recipe, i);
        }
    }
}

// The book has no place in itself, so it is recorded by kind and id, as NodeContentCommand records
// it.
PlacedNode::Place PlaceOfContainer(const CRecipeObj& container) {
    if (container.Kind() == NodeKind::Book) {
        return {NodeKind::Book, std::nullopt, 0, container.Id()};
    }
    return PlacedNode::PlaceOf(container);
}

} // namespace

// A chapter records its recipes; the book records its chapters and top-level recipes. Both record
// the whole book's favourites.
ReorderCommand::Order ReorderCommand::Capture(const CRecipeObj& container) {
    Order order;
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(&container)) {
        order.recipes = IdsOf(chapter->Recipes());
    } else if (const auto* book = dynamic_cast<const CRecipeBook*>(&container)) {
        order.chapters = IdsOf(book->Chapters());
        order.recipes = IdsOf(book->Recipes());
    }
    order.favourites = IdsOf(container.OwningBook()->Favourites());
    return order;
}

// m_after is captured here, so the container must already stand in its new order.
ReorderCommand::ReorderCommand(std::string text, const CRecipeObj& container, Order before)
    : UndoCommand(std::move(text)), m_book(*container.OwningBook()), m_place(PlaceOfContainer(container)),
      m_before(std::move(before)), m_after(Capture(container)) {}

void ReorderCommand::Apply(BookEditor& editor, const Order& order) {
    if (!editor.IsOpen(m_book)) {
        return;
    }
    // A failed Find gives null, which matches neither case below, so nothing is changed or marked.
    CRecipeObj* container = m_place.kind == NodeKind::Book ? &m_book : PlacedNode::Find(m_book, m_place);
    if (auto* chapter = dynamic_cast<CRecipeChapter*>(container)) {
        Rearrange(
            chapter->Recipes(), order.recipes, [chapter](CRecipe& r) { return chapter->RemoveRecipe(r); },
            [chapter](std::unique_ptr<CRecipe> r) { chapter->AddRecipe(std::move(r)); });
    } else if (container == &m_book) {
        // Only the book's own lists are rearranged; recipes inside chapters keep their order.
        Rearrange(
            m_book.Chapters(), order.chapters, [this](CRecipeChapter& c) { return m_book.RemoveChapter(c); },
            [this](std::unique_ptr<CRecipeChapter> c) { m_book.AddChapter(std::move(c)); });
        Rearrange(
            m_book.Recipes(), order.recipes, [this](CRecipe& r) { return m_book.RemoveRecipe(r); },
            [this](std::unique_ptr<CRecipe> r) { m_book.AddRecipe(std::move(r)); });
    } else {
        return;
    }
    // Taking items out and adding them back changes the favourites' order, so the recorded order
    // is set after the rearranging.
    PlaceFavourites(m_book, order.favourites);
    m_book.SetModified(true);
    editor.NodesReordered(*container);
}
