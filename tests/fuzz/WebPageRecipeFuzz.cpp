// Web pages are written by anyone: the structured-data reader (JSON-LD and
// microdata, the JSON reader, the HTML-to-text and duration readers under
// it) must take any bytes, and what it reads must make a recipe that the
// book format can write.
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/quantities/UnitTables.h"
#include "core/webpage/JsonValue.h"
#include "core/webpage/StructuredRecipeReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const UnitTables units;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    JsonValue::Parse(bytes);
    auto recipes = StructuredRecipeReader::Read(bytes, "https://example.org/", units);
    CRecipeBook book(1);
    for (auto& page : recipes) {
        book.AddRecipe(std::move(page.recipe));
    }
    RecipeBookFile::ToBytes(book, {});
    return 0;
}
