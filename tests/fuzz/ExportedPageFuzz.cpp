// Pages of the HTML export read back as recipes, against arbitrary bytes: a
// page may have been edited by hand or by another program after the export,
// so markers, tags and entities can be missing, unclosed or out of order.
#include "core/io/ExportedPageReader.h"
#include "core/model/CRecipe.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    CRecipe recipe;
    ExportedPageReader::Read(recipe, page);
    return 0;
}
