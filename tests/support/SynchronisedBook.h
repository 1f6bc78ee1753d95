// A small book as it stood at the last handheld transfer, for the tests of handheld imports.
#pragma once

#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"

#include <cstdint>
#include <memory>
#include <string>

inline constexpr std::uint32_t kSynchronisedBookId = 500;

inline std::unique_ptr<CRecipe> RecipeWithId(std::uint32_t id, const std::string& title) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetId(id);
    recipe->SetTitle(title);
    return recipe;
}

// "Desserts" as it was at the last transfer: a chapter "Pies" (1) with
// "Apple Pie" (2), and "Plain Cake" (3) at the top level, every node
// synchronised.
inline std::unique_ptr<CRecipeBook> SynchronisedBook() {
    auto book = std::make_unique<CRecipeBook>(kSynchronisedBookId);
    book->SetTitle("Desserts");
    book->SetIdAssignment(false);
    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetId(1);
    chapter->SetTitle("Pies");
    book->AddChapter(std::move(chapter)).AddRecipe(RecipeWithId(2, "Apple Pie"));
    book->AddRecipe(RecipeWithId(3, "Plain Cake"));
    book->SetIdAssignment(true);
    book->Sync() = {1, 1};
    book->FindChapter(1)->Sync() = {1, 1};
    book->FindRecipe(2)->Sync() = {1, 1};
    book->FindRecipe(3)->Sync() = {1, 1};
    book->SetModified(false);
    return book;
}
