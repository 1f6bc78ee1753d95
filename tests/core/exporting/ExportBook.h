// A small book for the export tests, and reading back what an export wrote into a folder.
#pragma once

#include "core/model/CRecipeBook.h"

#include <filesystem>
#include <memory>
#include <set>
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

// The names of the files in folder.
std::set<std::string> FilesIn(const std::filesystem::path& folder);

// Every address of every HTML page in folder that does not lead to a file of
// the folder or to an anchor of that file, and every address that leaves the
// folder; empty when all links resolve.
std::vector<std::string> BrokenLinks(const std::filesystem::path& folder);
