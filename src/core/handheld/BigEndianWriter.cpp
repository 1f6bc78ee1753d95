// Writing big-endian numbers and size-limited zero-terminated texts into handheld bytes.
#include "core/handheld/BigEndianWriter.h"

#include "core/platform/TextCodec.h"

#include <algorithm>
#include <optional>

// High byte first: 0x1234 is written as 12 34.
void BigEndianWriter::U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value >> 8));
    U8(static_cast<std::uint8_t>(value));
}

void BigEndianWriter::U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value >> 16));
    U16(static_cast<std::uint16_t>(value));
}

bool BigEndianWriter::Text(std::string_view utf8, std::size_t fieldSize) {
    bool changed = false;
    const std::string bytes = Windows1252(utf8, changed);
    // One byte of the field is kept for the zero, and a field size of 0 still gets the zero.
    // Example: "Crème", 5 bytes in Windows-1252, in a field of 4 keeps "Crè" and returns true.
    const std::size_t room = fieldSize == 0 ? 0 : fieldSize - 1;
    const std::size_t kept = std::min(bytes.size(), room);
    m_bytes.append(bytes, 0, kept);
    m_bytes.push_back('\0');
    return changed || kept < bytes.size();
}

std::string BigEndianWriter::Windows1252(std::string_view utf8, bool& changed) {
    // ASCII text is the same in Windows-1252 and is copied as it is. A whole-text conversion is
    // tried next, and only when it fails is each character converted on its own.
    if (TextCodec::IsAscii(utf8)) {
        return std::string(utf8);
    }
    if (std::optional<std::string> bytes = TextCodec::Utf8ToWindows1252(utf8)) {
        return std::move(*bytes);
    }
    changed = true;
    std::string bytes;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        TextCodec::NextCodePoint(utf8, pos);
        const std::optional<std::string> one = TextCodec::Utf8ToWindows1252(utf8.substr(start, pos - start));
        bytes += one ? *one : std::string("?");
    }
    return bytes;
}
