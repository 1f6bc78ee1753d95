// What one link of the display view's pages asks for: its kind and the operands it carries.
#pragma once

#include "core/app/WorkspaceBooks.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class CRecipe;
class CRecipeObj;

// A link as read from the page, before anything in it is looked up. The page's
// text comes from books, imports and downloads, so every operand is only a
// claim: the objects and lines it names are found, or not, by FindObject and
// FindIngredient.
struct PageLinkTarget {
    // One kind per family of links the pages write; Address is any other
    // address, which is none of the program's.
    enum class Kind {
        Address,
        ViewObject,
        Properties,
        AddFavourite,
        AddToShoppingList,
        LinkToNutrients,
        CheckInventory,
        AddToMenu,
        OpenBook,
        NewBook,
        SearchWeb,
        NutrientDatabase,
        ErrorNote,
        SwapServing,
        EditInPlace,
        RecipeDownload,
    };

    enum class ObjectTag { Book, Chapter, Recipe };

    // An object as its page names it: "Rec0000000a_00000003" is recipe 3 of
    // book 0x0a. A book's own id is zero.
    struct ObjectReference {
        ObjectTag tag = ObjectTag::Book;
        std::uint32_t book = 0;
        std::uint32_t id = 0;

        bool operator==(const ObjectReference&) const = default;
    };

    enum class EditKind { Title, Ingredient, Introduction };

    // An in-place edit the page's script asks for, with the editor's
    // rectangle in view coordinates already sized for the kind of text.
    struct EditRequest {
        EditKind kind = EditKind::Title;
        // The ingredient line, for an ingredient edit whose number can be one.
        std::optional<std::size_t> ingredient;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;

        bool operator==(const EditRequest&) const = default;
    };

    Kind kind = Kind::Address;
    // The object an object link names; none when the link names none readably.
    std::optional<ObjectReference> object;
    // The request of an in-place edit link; none when its rectangle is missing or unreadable.
    std::optional<EditRequest> edit;
    // The text of an error link's note; empty when the link names no note.
    std::string note;

    // The object of an object link among the open books; null when the link
    // names none or its book, chapter or recipe is no longer open.
    CRecipeObj* FindObject(const WorkspaceBooks::List& books) const;
    // The line of the recipe an ingredient edit names; nothing when it names
    // none or one the recipe does not have (a stale or hostile page).
    std::optional<std::size_t> FindIngredient(const CRecipe& recipe) const;
};
