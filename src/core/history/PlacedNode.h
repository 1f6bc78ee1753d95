// A chapter or recipe of a book as it stood: its place, its bytes and its favourite marks' places.
#pragma once

#include "core/model/CRecipeObj.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CRecipeBook;

// A chapter or recipe as it stood in its book, kept as the book file's bytes
// with its place, so that it can be put back exactly: the same ids, the same
// position, its favourites at their places in the book's list.
class PlacedNode {
public:
    // Where a node sits: a chapter by its index among the book's chapters; a
    // recipe by its chapter's index (none at the book's top level) and its
    // index there. The id tells the node apart should the place have moved.
    struct Place {
        NodeKind kind = NodeKind::Other;
        std::optional<std::size_t> chapter;
        std::size_t index = 0;
        std::uint32_t id = 0;
    };

    // The node must sit in a book.
    static PlacedNode Capture(const CRecipeObj& node);
    static Place PlaceOf(const CRecipeObj& node);
    // The node at the place when it has the place's id, else the node of that
    // id and kind anywhere in the book; none when there is no such node.
    static CRecipeObj* Find(const CRecipeBook& book, const Place& place);
    // Takes a chapter or recipe out of its book, for the caller to destroy.
    static std::unique_ptr<CRecipeObj> Detach(CRecipeBook& book, const CRecipeObj& node);

    const Place& At() const { return m_place; }
    const std::string& Title() const { return m_title; }
    // The node's id and its recipes' ids, as a deletion records them.
    const std::vector<std::uint32_t>& Ids() const { return m_ids; }
    std::size_t ByteSize() const { return m_bytes.size(); }

    // Puts a new copy of the node back at its place; none when the place's
    // chapter is gone.
    CRecipeObj* Restore(CRecipeBook& book) const;

private:
    CRecipeObj* Insert(CRecipeBook& book, std::unique_ptr<CRecipeObj> node) const;
    void PlaceFavourites(CRecipeBook& book, const CRecipeObj& restored) const;

    Place m_place;
    std::string m_title;
    std::string m_bytes;
    std::vector<std::uint32_t> m_ids;
    // Recipe ids and their positions in the book's favourites, in list order.
    std::vector<std::pair<std::uint32_t, std::size_t>> m_favourites;
};
