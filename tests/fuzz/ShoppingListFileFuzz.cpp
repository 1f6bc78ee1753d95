// Reads arbitrary bytes as a shopping-list file. Whatever rows come back,
// damaged or not, must write and read again whole, and to the very same bytes.
#include "RoundTripCheck.h"
#include "core/shopping/ShoppingListFile.h"

#include <cstddef>
#include <cstdint>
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
    CheckRoundTrip(std::string(reinterpret_cast<const char*>(data), size), Read, Write,
                   [](const ShoppingListFile::Contents& contents) { return contents.rows.size(); });
    return 0;
}
