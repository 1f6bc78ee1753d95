// Reading a recipe text file into a book and writing a book as text, whole-file.
#include "core/io/RecipeTextFile.h"

#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextWriter.h"
#include "core/platform/AtomicFile.h"

RecipeTextWalker::Result RecipeTextFile::Read(const std::filesystem::path& path, CRecipeBook& book,
                                              const UnitTables& units) {
    std::string bytes = AtomicFile::Read(path);
    std::string decoded;
    const std::string_view text = RecipeTextDecoder::Decode(bytes, decoded);
    // Text that had to be decoded or given new line ends is a copy: the
    // file's bytes are not needed while the recipes are read.
    if (text.data() == decoded.data()) {
        std::string().swap(bytes);
    }
    return RecipeTextWalker(units).ReadIntoConcurrently(text, book);
}

void RecipeTextFile::Write(const std::filesystem::path& path, const CRecipeBook& book, int ingredientForm) {
    AtomicFile::Write(path, RecipeTextWriter::BookText(book, ingredientForm));
}
