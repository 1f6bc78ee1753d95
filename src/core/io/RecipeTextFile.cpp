// Reading a recipe text file into a book and writing a book as text, whole-file.
#include "core/io/RecipeTextFile.h"

#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextWriter.h"
#include "core/platform/AtomicFile.h"

RecipeTextWalker::Result RecipeTextFile::Read(const std::filesystem::path& path, CRecipeBook& book,
                                              const UnitTables& units) {
    const std::string bytes = AtomicFile::Read(path);
    std::string decoded;
    return RecipeTextWalker(units).ReadIntoConcurrently(RecipeTextDecoder::Decode(bytes, decoded), book);
}

void RecipeTextFile::Write(const std::filesystem::path& path, const CRecipeBook& book, int ingredientForm) {
    AtomicFile::Write(path, RecipeTextWriter::BookText(book, ingredientForm));
}
