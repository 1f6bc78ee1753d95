// Reads arbitrary bytes as the handheld's inventory database: the first
// bytes as the category block, the rest as records, each behind a one-byte
// length whose top bits give the record's category slot. Whatever comes back
// must write, read and write again to the very same bytes.
#include "PalmRecordsInput.h"
#include "core/handheld/HandheldInventoryFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The categories of the named slots with their items; an unnamed slot is
// unused. The format sorts equal names in no stable order, so the first pass
// makes every name unique by its slot's letter.
std::vector<HandheldInventoryFile::Category> Categories(const HandheldInventoryFile::Contents& contents,
                                                        bool uniqueNames) {
    std::vector<HandheldInventoryFile::Category> categories;
    std::vector<std::size_t> indexOfSlot(HandheldInventoryFile::kCategorySlots, categories.max_size());
    for (std::size_t slot = 0; slot < contents.slotNames.size(); ++slot) {
        if (!contents.slotNames[slot].empty()) {
            indexOfSlot[slot] = categories.size();
            const std::string prefix = uniqueNames ? std::string(1, static_cast<char>('a' + slot)) : std::string();
            categories.push_back({prefix + contents.slotNames[slot], {}});
        }
    }
    for (const auto& stored : contents.items) {
        if (indexOfSlot[stored.slot] < categories.size()) {
            categories[indexOfSlot[stored.slot]].items.push_back(stored.item);
        }
    }
    return categories;
}

std::string Write(const HandheldInventoryFile::Contents& contents, bool uniqueNames) {
    return HandheldInventoryFile::ToDatabase({}, Categories(contents, uniqueNames), 0).database.ToBytes("fuzz.pdb");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t block = std::min(bytes.size(), HandheldInventoryFile::kAppBlockSize);
    PalmDatabase database =
        PalmRecordsInput(bytes.substr(block), HandheldInventoryFile::kType, HandheldInventoryFile::kVersion);
    database.appInfo = std::string(bytes.substr(0, block));
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        database.records[i].attributes = static_cast<std::uint8_t>(i);
    }
    const auto read = HandheldInventoryFile::FromDatabase(database, "fuzz.pdb");
    const std::string written = Write(read, true);
    const auto again = HandheldInventoryFile::FromDatabase(PalmDatabase::FromBytes(written, "fuzz.pdb"), "fuzz.pdb");
    if (again.damaged || Write(again, false) != written) {
        std::abort();
    }
    return 0;
}
