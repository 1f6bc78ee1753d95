// Puts the recipes read from a file into a book, resolving those the book holds already.
#pragma once

#include "core/history/NodeContentCommand.h"
#include "core/importing/DuplicateIndex.h"
#include "core/importing/DuplicateResolver.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CRecipe;
class CRecipeBook;
class CRecipeChapter;
class CRecipeObj;
class ImportReport;

// Puts the recipes of a book read from a file into a target book, one at a
// time: a recipe is either wholly in the book or not at all, so stopping
// between two leaves the book consistent. Chapters of the file go to the
// target's chapter of the same title, made when it has none; the file's other
// recipes go to the given chapter or the top level.
class RecipeImport {
public:
    // Told how far the import has come; false stops it.
    using Progress = std::function<bool(std::size_t done, std::size_t total)>;
    // Told of each chapter and recipe put into the book.
    using Added = std::function<void(CRecipeObj& object)>;

    RecipeImport(CRecipeBook& target, DuplicateResolver& resolver);

    void SetProgress(Progress progress) { m_progress = std::move(progress); }
    void SetAdded(Added added) { m_added = std::move(added); }
    // Told of a recipe of the book that a read one merged into, with the
    // recipe's content as it was before (NodeContentCommand::Capture).
    using Merged = std::function<void(CRecipe& recipe, NodeContentCommand::Content before)>;
    void SetMerged(Merged merged) { m_merged = std::move(merged); }

    // Empties read into the target; chapter is the target's chapter for the
    // recipes outside any chapter of the file, or none for the top level.
    void Place(CRecipeBook& read, CRecipeChapter* chapter, ImportReport& report);

private:
    // False when the user stopped the import.
    bool PlaceAll(std::vector<std::unique_ptr<CRecipe>> recipes, CRecipeChapter* chapter, ImportReport& report);
    void PlaceRecipe(std::unique_ptr<CRecipe> recipe, CRecipeChapter* chapter, ImportReport& report);
    DuplicateChoice Decide(const CRecipe& existing, const CRecipe& incoming);
    void Merge(CRecipe& existing, CRecipe& incoming);
    void Add(std::unique_ptr<CRecipe> recipe, CRecipeChapter* chapter, ImportReport& report);
    CRecipeChapter& ChapterTitled(const CRecipeChapter& read);
    bool Continue();

    CRecipeBook& m_target;
    DuplicateResolver& m_resolver;
    DuplicateIndex m_index;
    std::optional<DuplicateChoice> m_choiceForAll;
    Progress m_progress;
    Added m_added;
    Merged m_merged;
    std::size_t m_done = 0;
    std::size_t m_total = 0;
};
