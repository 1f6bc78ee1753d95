// Reads arbitrary records as the handheld's shopping list database. The rows
// that come back must write, read and write again to the very same bytes.
#include "PalmRecordsInput.h"
#include "core/handheld/HandheldShoppingFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = HandheldShoppingFile::FromDatabase(
        PalmRecordsInput(std::string_view(reinterpret_cast<const char*>(data), size), HandheldShoppingFile::kType,
                         HandheldShoppingFile::kVersion),
        "fuzz.pdb");
    auto rows = read.rows;
    for (auto& row : rows) {
        row.bought = false;
    }
    const std::string written = HandheldShoppingFile::ToDatabase({}, rows, 0).database.ToBytes("fuzz.pdb");
    const auto again = HandheldShoppingFile::FromDatabase(PalmDatabase::FromBytes(written, "fuzz.pdb"), "fuzz.pdb");
    if (again.damaged || HandheldShoppingFile::ToDatabase({}, again.rows, 0).database.ToBytes("fuzz.pdb") != written) {
        std::abort();
    }
    return 0;
}
