// Finding what a parsed display link names among the open books and in a recipe.
#include "core/display/PageLinkTarget.h"

#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"

#include <algorithm>

// The book is matched by Id() among the open books. A book tag returns that book without looking
// at id; chapter and recipe ids are looked up inside it, giving null when either lookup fails.
CRecipeObj* PageLinkTarget::FindObject(const WorkspaceBooks::List& books) const {
    if (!object) {
        return nullptr;
    }
    const auto book = std::find_if(books.begin(), books.end(), [&](const auto& b) { return b->Id() == object->book; });
    if (book == books.end()) {
        return nullptr;
    }
    switch (object->tag) {
    case ObjectTag::Book:
        return book->get();
    case ObjectTag::Chapter:
        return (*book)->FindChapter(object->id);
    case ObjectTag::Recipe:
        return (*book)->FindRecipe(object->id);
    }
    return nullptr;
}

// The number must be below the recipe's ingredient count: a recipe with three lines accepts 0 to 2
// and turns down 3.
std::optional<std::size_t> PageLinkTarget::FindIngredient(const CRecipe& recipe) const {
    if (!edit || !edit->ingredient || *edit->ingredient >= recipe.Ingredients().size()) {
        return std::nullopt;
    }
    return *edit->ingredient;
}
