// Reads arbitrary bytes as a shopping-list file. Whatever rows come back,
// damaged or not, must write and read again whole, and to the very same bytes.
#include "core/shopping/ShoppingListFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::optional<ShoppingListFile::Contents> Read(const std::string& bytes) {
    std::istringstream in(bytes);
    try {
        return ShoppingListFile::Load(in, "fuzz.sbs");
    } catch (const NotAListFileError&) {
        return std::nullopt;
    }
}

std::string Write(const ShoppingListFile::Contents& contents) {
    std::vector<ShoppingRow> rows;
    for (const auto& stored : contents.rows) {
        rows.push_back(stored.row);
    }
    return ShoppingListFile::ToBytes(contents.header.counters, rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto contents = Read(std::string(reinterpret_cast<const char*>(data), size));
    if (!contents) {
        return 0;
    }
    const std::string written = Write(*contents);
    const auto again = Read(written);
    if (!again || again->damaged || again->rows.size() != contents->rows.size() || Write(*again) != written) {
        std::abort();
    }
    return 0;
}
