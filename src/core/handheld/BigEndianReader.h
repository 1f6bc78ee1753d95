// Reading big-endian numbers and zero-terminated texts from handheld bytes, never past their end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads big-endian numbers and zero-terminated texts from a span of bytes.
// A read past the end yields zero or an empty text and marks the reader
// failed, so a record reader can read on and ask once at the end whether
// what it read was whole.
class BigEndianReader {
public:
    explicit BigEndianReader(std::string_view bytes) : m_bytes(bytes) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    // The 8-bit text up to the next zero byte, as UTF-8; a text that runs to
    // the end without its zero fails the reader.
    std::string Text();
    // Every zero-separated text from here to the end, as UTF-8. The
    // handheld's list records end after their last text, with or without its
    // zero, so a last text without one counts too.
    std::vector<std::string> Texts();
    std::string_view Bytes(std::size_t count);
    void Skip(std::size_t count) { Bytes(count); }

    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }
    bool AtEnd() const { return m_position == m_bytes.size(); }
    bool Failed() const { return m_failed; }

private:
    std::uint32_t Number(std::size_t size);

    std::string_view m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};
