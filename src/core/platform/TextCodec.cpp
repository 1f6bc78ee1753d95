// The Windows-1252 and code page 437 tables, and the UTF-8 and UTF-16 coding and decoding.
#include "core/platform/TextCodec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// 0x80-0x9F of Windows-1252; the undefined bytes keep their C1 value.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Indexed by byte minus 0x80, with an entry for every byte from 0x80 to 0xFF. The Windows-1252
// table needs only 32 entries because that code page's bytes from 0xA0 up equal their code points.
constexpr std::array<char16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// NextCodePoint returns this for every malformed sequence. A caller that must tell a real U+FFFD
// from a decoding failure therefore compares the source bytes with EF BF BD, which is U+FFFD
// encoded in UTF-8.
constexpr char32_t kReplacement = 0xFFFD;

// ASCII and 0xA0-0xFF map to the byte of the same value. Anything else is searched for in the
// 32-entry table, and a character at index i becomes byte 0x80 + i. A character found nowhere has
// no Windows-1252 byte, and the result is none.
std::optional<unsigned char> Cp1252ByteFor(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// ASCII is the same in every code page and is copied in runs; each byte from
// 0x80 on is read as the code page's character.
template <typename HighByte>
void AppendHighBytes(std::string& out, std::string_view bytes, HighByte highByte) {
    // AsciiRunEnd gives the position of the next high byte, or the end. The ASCII run before it is
    // copied as it is. Then that single byte is converted, and the scan resumes after it.
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t high = TextCodec::AsciiRunEnd(bytes, pos);
        out.append(bytes.substr(pos, high - pos));
        if (high == bytes.size()) {
            return;
        }
        TextCodec::AppendUtf8(out, highByte(static_cast<unsigned char>(bytes[high])));
        pos = high + 1;
    }
}

} // namespace

// A code point above U+10FFFF, or a UTF-16 surrogate, becomes U+FFFD, so the output is always
// well-formed UTF-8. For example, U+00E9 is below 0x800 and takes two bytes: 0xC0 | (0xE9 >> 6) =
// 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
void TextCodec::AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = kReplacement;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Requires pos < text.size(), because the lead byte is read unconditionally. On success, pos moves
// past the whole sequence. On any malformation it moves by one byte only, so the next call starts
// again at the following byte.
char32_t TextCodec::NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start sequences of two, three and four bytes. A
    // stray continuation byte (10xxxxxx), or any lead from 0xF8 up, falls to the last branch.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    // A sequence cut off by the end of the text counts as malformed, and no byte past the end is
    // read.
    if (pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so the result
    // is U+FFFD. Leads F5 to F7 yield values above 0x10FFFF and are caught by the second test.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return c;
}

// An empty or all-ASCII text is valid. Only a malformed sequence fails; a genuine U+FFFD in the
// text passes.
bool TextCodec::IsValidUtf8(std::string_view text) {
    for (std::size_t pos = AsciiRunEnd(text); pos < text.size(); pos = AsciiRunEnd(text, pos)) {
        const std::size_t start = pos;
        if (NextCodePoint(text, pos) == kReplacement && text.substr(start, 3) != "\xEF\xBF\xBD") {
            return false;
        }
    }
    return true;
}

// Returns pos itself when the byte there is high, and text.size() when no high byte follows.
// memcpy reads each group of eight bytes without any alignment requirement. A group containing a
// high byte stops the fast loop, and the byte loop then finds its exact position.
std::size_t TextCodec::AsciiRunEnd(std::string_view text, std::size_t pos) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    while (pos + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
        pos += sizeof word;
    }
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) {
        ++pos;
    }
    return pos;
}

// Every input byte yields at least one output byte; each high byte grows to two or three.
std::string TextCodec::Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    AppendWindows1252(out, bytes);
    return out;
}

void TextCodec::AppendWindows1252(std::string& out, std::string_view bytes) {
    // Bytes 0x80-0x9F come from the table, and 0xA0-0xFF stand for the code point of the same
    // value. Bytes below 0x80 never reach this lambda.
    AppendHighBytes(out, bytes, [](unsigned char b) -> char32_t { return b < 0xA0 ? kCp1252High[b - 0x80] : b; });
}

// All or nothing. The result is none when the input is malformed, or when any character has no
// Windows-1252 byte.
std::optional<std::string> TextCodec::Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t c = NextCodePoint(utf8, pos);
        if (c == kReplacement && utf8.substr(start, 3) != "\xEF\xBF\xBD") {
            return std::nullopt;
        }
        const auto b = Cp1252ByteFor(c);
        if (!b) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(*b));
    }
    return out;
}

std::string TextCodec::Cp437ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    AppendCp437(out, bytes);
    return out;
}

void TextCodec::AppendCp437(std::string& out, std::string_view bytes) {
    // Every high byte has an entry in the table, so this lookup cannot go out of range.
    AppendHighBytes(out, bytes, [](unsigned char b) -> char32_t { return kCp437High[b - 0x80]; });
}

// A high surrogate followed by a low one combines into a single code point. D83D DE00 gives
// 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its partner becomes U+FFFD.
std::string TextCodec::Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Malformed input arrives here as U+FFFD from NextCodePoint. Code points from 0x10000 up are split
// into a surrogate pair: 0x1F600 minus 0x10000 is 0xF600, which gives D800 + 0x3D and DC00 +
// 0x200. The output never has more units than the input has bytes, so the reserve is enough.
std::u16string TextCodec::Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, pos);
        if (c >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}
