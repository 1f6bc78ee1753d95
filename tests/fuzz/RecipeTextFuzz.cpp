// Recipe text files come from decades of mail, message boards and other
// programs: the decoder, the walker over the four formats and the exported
// page reader must take any bytes. A book read in is also written as own text
// and read again, which must neither crash nor lose a recipe (a paragraph that
// quotes a header line after rewrapping may split one in two). Read on two
// threads, any text must give the very book that one thread gives, and so
// must a file of any bytes read in pieces and split before it is decoded.
#include "core/io/ExportedPageReader.h"
#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextFile.h"
#include "core/io/RecipeTextWalker.h"
#include "core/io/RecipeTextWriter.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/quantities/UnitTables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const UnitTables units;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string text = RecipeTextDecoder::Decode(bytes);
    CRecipeBook book(1);
    RecipeTextWalker(units).ReadInto(text, book);
    CRecipeBook split(1);
    RecipeTextWalker(units).ReadIntoConcurrently(text, split, 0);
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("recipe-text-fuzz-" + std::to_string(::getpid()) + ".txt");
    { std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }
    CRecipeBook fromFile(1);
    RecipeTextFile::Read(file, fromFile, units, {0, 5});
    const std::string expected = RecipeBookFile::ToBytes(book, {});
    if (RecipeBookFile::ToBytes(split, {}) != expected || RecipeBookFile::ToBytes(fromFile, {}) != expected) {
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
