// Reads arbitrary bytes as a help file's id table and its names: the input is
// split in two at its first byte's share, the "#IVB" stream and the
// "#STRINGS" stream. Every entry the table yields must be looked up safely.
#include "core/help/HelpIdTable.h"
#include "core/help/HelpTopicName.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = bytes.size() * data[0] / 255;
    const auto table = HelpIdTable::Parse(bytes.substr(0, split));
    if (!table) {
        return 0;
    }
    if (table->Entries().size() * 8 > split) {
        std::abort();
    }
    const std::string_view strings = bytes.substr(split);
    for (const HelpIdTable::Entry& entry : table->Entries()) {
        if (table->Find(entry.id) == std::nullopt) {
            std::abort();
        }
        if (const auto name = HelpIdTable::NameAt(strings, entry.offset)) {
            if (name->empty() || name->size() > HelpIdTable::kMaxNameLength) {
                std::abort();
            }
            for (const std::string& path : HelpTopicName::ArchivePaths(*name)) {
                if (path.empty() || path.front() != '/') {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
