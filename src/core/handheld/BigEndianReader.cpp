// Reading big-endian numbers and zero-terminated texts from handheld bytes, never past their end.
#include "core/handheld/BigEndianReader.h"

#include "core/platform/TextCodec.h"

#include <algorithm>

std::uint8_t BigEndianReader::U8() {
    return static_cast<std::uint8_t>(Number(1));
}

std::uint16_t BigEndianReader::U16() {
    return static_cast<std::uint16_t>(Number(2));
}

std::uint32_t BigEndianReader::U32() {
    return Number(4);
}

// Folds the bytes in from first to last, so 00 00 01 02 gives 258. A failed Bytes gives an empty
// view and so the value 0.
std::uint32_t BigEndianReader::Number(std::size_t size) {
    const std::string_view bytes = Bytes(size);
    std::uint32_t value = 0;
    for (const char byte : bytes) {
        value = (value << 8) | static_cast<unsigned char>(byte);
    }
    return value;
}

std::string BigEndianReader::Text() {
    // On success the position moves past the zero, so the next read starts on the following field.
    const std::size_t end = m_bytes.find('\0', m_position);
    if (end == std::string_view::npos) {
        m_position = m_bytes.size();
        m_failed = true;
        return {};
    }
    const std::string_view text = m_bytes.substr(m_position, end - m_position);
    m_position = end + 1;
    return TextCodec::Windows1252ToUtf8(text);
}

std::vector<std::string> BigEndianReader::Texts() {
    std::vector<std::string> texts;
    while (!m_failed && !AtEnd()) {
        // find gives npos when no zero is left, and min turns that into the end, so the last text
        // runs to there. Example: "ab\0c" gives "ab" and "c", while "ab\0" gives only "ab" because
        // the position then reaches the end.
        const std::size_t end = std::min(m_bytes.find('\0', m_position), m_bytes.size());
        texts.push_back(TextCodec::Windows1252ToUtf8(m_bytes.substr(m_position, end - m_position)));
        m_position = std::min(end + 1, m_bytes.size());
    }
    return texts;
}

std::string_view BigEndianReader::Bytes(std::size_t count) {
    // Once failed, every read fails: the position is held at the end, so AtEnd is true and Texts
    // stops.
    if (m_failed || count > Remaining()) {
        m_position = m_bytes.size();
        m_failed = true;
        return {};
    }
    const std::string_view bytes = m_bytes.substr(m_position, count);
    m_position += count;
    return bytes;
}
