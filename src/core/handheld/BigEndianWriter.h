// Writing big-endian numbers and size-limited zero-terminated texts into handheld bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Appends big-endian numbers and the zero-terminated 8-bit text fields of
// the handheld records to a byte string.
class BigEndianWriter {
public:
    void U8(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void Bytes(std::string_view bytes) { m_bytes.append(bytes); }
    void Zeros(std::size_t count) { m_bytes.append(count, '\0'); }
    // The text in Windows-1252 with its zero, at most fieldSize bytes in all.
    // A character the code page lacks is written as "?". Returns true when
    // the text had to be cut or changed, so the caller can warn the user.
    bool Text(std::string_view utf8, std::size_t fieldSize);

    std::size_t Size() const { return m_bytes.size(); }
    const std::string& Data() const { return m_bytes; }
    std::string Take() { return std::move(m_bytes); }

    // The Windows-1252 bytes of a text; characters without one become "?".
    // Sets changed when any did.
    static std::string Windows1252(std::string_view utf8, bool& changed);

private:
    std::string m_bytes;
};
