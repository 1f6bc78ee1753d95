// A book's whole content as text, for tests that compare a book before a change, after Undo and after Redo.
#pragma once

#include "core/history/NodeArchive.h"
#include "core/model/CRecipeBook.h"

#include <functional>
#include <string>

// One line per node with its id, title and a digest of the bytes the book
// file stores it in (ingredients, links, pictures, counters, favourite mark
// included), then the book's favourites in list order and its deleted ids.
// The id counter is left out: ids are never handed out twice, so it only rises.
class BookDump {
public:
    static std::string Of(const CRecipeBook& book) {
        std::string dump = "book " + Node(book, NodeArchive::StoreOwnPart(book));
        for (const auto& recipe : book.Recipes()) {
            dump += "  recipe " + Node(*recipe, NodeArchive::Store(*recipe));
        }
        for (const auto& chapter : book.Chapters()) {
            dump += "  chapter " + Node(*chapter, NodeArchive::StoreOwnPart(*chapter));
            for (const auto& recipe : chapter->Recipes()) {
                dump += "    recipe " + Node(*recipe, NodeArchive::Store(*recipe));
            }
        }
        dump += "favourites";
        for (const CRecipe* recipe : book.Favourites()) {
            dump += " " + std::to_string(recipe->Id());
        }
        dump += "\ndeleted";
        for (const std::uint32_t id : book.DeletedIds()) {
            dump += " " + std::to_string(id);
        }
        return dump + "\n";
    }

private:
    static std::string Node(const CRecipeObj& node, const std::string& bytes) {
        return std::to_string(node.Id()) + " '" + node.Title() + "' " +
               std::to_string(std::hash<std::string>{}(bytes)) + "\n";
    }
};
