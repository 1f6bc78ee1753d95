// A small book for the export tests.
#pragma once

#include "core/model/CRecipeBook.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CRecipe;
class CRecipeChapter;

// A small book: an introduction, a recipe outside any chapter, and a chapter
// of two recipes, one with servings and a preparation time.
struct ExportBook {
    explicit ExportBook(std::uint32_t id = 0x2a, const std::string& title = "Weeknight Dinners");

    std::vector<CRecipeBook*> Books() const { return {book.get()}; }

    std::unique_ptr<CRecipeBook> book;
    CRecipe* salad = nullptr;
    CRecipeChapter* pasta = nullptr;
    CRecipe* tomatoPasta = nullptr;
    CRecipe* garlicBread = nullptr;
};
