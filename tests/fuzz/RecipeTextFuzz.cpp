// Recipe text files come from decades of mail, message boards and other
// programs: the decoder, the walker over the four formats and the exported
// page reader must take any bytes. A book read in is also written as own text
// and read again, which must neither crash nor lose a recipe (a paragraph that
// quotes a header line after rewrapping may split one in two). Read on two
// threads, any text must give the very book that one thread gives, and so
// must any bytes split before they are decoded.
#include "core/io/ExportedPageReader.h"
#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextWalker.h"
#include "core/io/RecipeTextWriter.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/quantities/UnitTables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const UnitTables units;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string text = RecipeTextDecoder::Decode(bytes);
    CRecipeBook book(1);
    RecipeTextWalker(units).ReadInto(text, book);
    CRecipeBook split(1);
    RecipeTextWalker(units).ReadIntoConcurrently(text, split, 0);
    CRecipeBook splitBytes(1);
    RecipeTextWalker(units).ReadBytesConcurrently(std::string(bytes), splitBytes, 0);
    const std::string expected = RecipeBookFile::ToBytes(book, {});
    if (RecipeBookFile::ToBytes(split, {}) != expected || RecipeBookFile::ToBytes(splitBytes, {}) != expected) {
        std::abort();
    }

    const std::string written = RecipeTextWriter::BookText(book, 0);
    CRecipeBook again(2);
    const auto result = RecipeTextWalker(units).ReadInto(written, again);
    if (result.recipes < book.RecipeCount()) {
        std::abort();
    }

    CRecipe recipe;
    ExportedPageReader::Read(recipe, text);
    return 0;
}
