// ".txr" files are saved from web sites and arrive in any state: the reader
// must take any bytes, and a recipe read from them must be whole enough to
// write as own text.
#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextWriter.h"
#include "core/io/TxrRecipeReader.h"
#include "core/model/CRecipeBook.h"
#include "core/quantities/UnitTables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const UnitTables units;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = RecipeTextDecoder::Decode(bytes);
    CRecipeBook book(1);
    book.AddRecipe(TxrRecipeReader(units).Read(text));
    RecipeTextWriter::BookText(book, 0);
    return 0;
}
