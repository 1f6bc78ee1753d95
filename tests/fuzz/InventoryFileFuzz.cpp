// Reads arbitrary bytes as an inventory file. Whatever categories come back,
// damaged or not, must write and read again whole, and to the very same bytes.
#include "RoundTripCheck.h"
#include "core/shopping/InventoryFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

namespace {

std::optional<InventoryFile::Contents> Read(const std::string& bytes) {
    std::istringstream in(bytes);
    try {
        return InventoryFile::Load(in, "fuzz.sbi");
    } catch (const NotAListFileError&) {
        return std::nullopt;
    }
}

std::string Write(const InventoryFile::Contents& contents) {
    return InventoryFile::ToBytes(contents.header.counters, contents.categories, contents.currentCategory,
                                  contents.options);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRoundTrip(std::string(reinterpret_cast<const char*>(data), size), Read, Write,
                   [](const InventoryFile::Contents& contents) { return contents.categories.size(); });
    return 0;
}
