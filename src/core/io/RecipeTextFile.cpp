// Reading a recipe text file into a book and writing a book as text, whole-file.
#include "core/io/RecipeTextFile.h"

#include "core/io/RecipeTextWriter.h"
#include "core/platform/AtomicFile.h"

RecipeTextWalker::Result RecipeTextFile::Read(const std::filesystem::path& path, CRecipeBook& book,
                                              const UnitTables& units) {
    return RecipeTextWalker(units).ReadBytesConcurrently(AtomicFile::Read(path), book);
}

void RecipeTextFile::Write(const std::filesystem::path& path, const CRecipeBook& book, int ingredientForm) {
    AtomicFile::Write(path, RecipeTextWriter::BookText(book, ingredientForm));
}
