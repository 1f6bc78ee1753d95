// The help file's table from numeric help ids to topic names ("#IVB" with "#STRINGS").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The help file's table from numeric help ids to topic names. "#IVB" starts
// with a 32-bit byte count n followed by n bytes of 8-byte entries: a help id
// and an offset into "#STRINGS", which holds zero-terminated topic names. Both
// streams come from a file on disk, so no count or offset is taken on trust.
class HelpIdTable {
public:
    struct Entry {
        std::uint32_t id = 0;
        std::uint32_t offset = 0;
    };

    // Topic names longer than this are refused: the viewer's whole address
    // ("its:", the file's path, "::" and the name) is held to 520 characters.
    static constexpr std::size_t kMaxNameLength = 512;

    // The table of an "#IVB" stream; none when the stream is shorter than its
    // own count says. Bytes past the last whole entry are ignored.
    static std::optional<HelpIdTable> Parse(std::string_view ivb);

    // The offset of the first entry with the id.
    std::optional<std::uint32_t> Find(std::uint32_t id) const;
    const std::vector<Entry>& Entries() const { return m_entries; }

    // The name at offset in "#STRINGS"; none when the offset lies past the
    // end, the name is empty, runs off the end or is longer than the limit.
    static std::optional<std::string> NameAt(std::string_view strings, std::uint32_t offset);

private:
    std::vector<Entry> m_entries;
};
