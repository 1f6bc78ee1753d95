// Reading the help file's id table and the topic names it points at, every count and offset checked.
#include "core/help/HelpIdTable.h"

#include <algorithm>

namespace {

constexpr std::size_t kWordSize = 4;
// Each entry is two words: the help id, then the offset into "#STRINGS".
constexpr std::size_t kEntrySize = 2 * kWordSize;

// The streams are little-endian whatever machine wrote them.
std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
    // Callers must leave four bytes from at. Bytes 01 00 00 00 give 1, since the loop folds in
    // byte 3 first and byte 0 last.
    std::uint32_t value = 0;
    for (std::size_t i = kWordSize; i-- > 0;) {
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

} // namespace

std::optional<HelpIdTable> HelpIdTable::Parse(std::string_view ivb) {
    if (ivb.size() < kWordSize) {
        return std::nullopt;
    }
    const std::uint32_t count = WordAt(ivb, 0);
    const std::string_view body = ivb.substr(kWordSize);
    // The count is a byte count, not an entry count, so it is checked against the bytes that
    // follow it.
    if (count > body.size()) {
        return std::nullopt;
    }
    HelpIdTable table;
    // A count of 20 gives 2 entries, and the 4 bytes left over are ignored. Because count is at
    // most body.size(), the last read ends at entries*8, which is at most count, so it stays
    // inside body.
    const std::size_t entries = count / kEntrySize;
    table.m_entries.reserve(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = i * kEntrySize;
        table.m_entries.push_back({WordAt(body, at), WordAt(body, at + kWordSize)});
    }
    return table;
}

std::optional<std::uint32_t> HelpIdTable::Find(std::uint32_t id) const {
    // The search is linear, and for a repeated id the first entry in the stream wins.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
    if (found == m_entries.end()) {
        return std::nullopt;
    }
    return found->offset;
}

std::optional<std::string> HelpIdTable::NameAt(std::string_view strings, std::uint32_t offset) {
    if (offset >= strings.size()) {
        return std::nullopt;
    }
    // The window holds at most 513 bytes, so a 512-byte name still has its terminator inside it. A
    // longer name, or one the end of the stream cuts short, has no '\0' in the window and is
    // refused.
    const std::string_view rest = strings.substr(offset, kMaxNameLength + 1);
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos || end == 0) {
        return std::nullopt;
    }
    return std::string(rest.substr(0, end));
}
