// Decoding recipe text line by line, guessing between Windows-1252 and code page 437 for non-UTF-8 lines.
#include "core/io/RecipeTextDecoder.h"

#include "core/platform/TextCodec.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Characters a recipe plausibly holds: Latin letters with accents and the
// signs of cooking and typesetting. Box drawing and Greek letters, which the
// other code page makes of the same bytes, are not among them.
bool IsPlausible(char32_t c) {
    if (c >= 0xC0 && c <= 0xFF) {
        return c != 0xD7 && c != 0xF7;
    }
    static constexpr std::array<char32_t, 30> kSigns = {
        0xA0, 0xA1, 0xA2, 0xA3, 0xA7, 0xA9, 0xAA,   0xAB,   0xAE,   0xB0,   0xB1,   0xB2,   0xB3,   0xB5,   0xB7,
        0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x2122,
    };
    return std::find(kSigns.begin(), kSigns.end(), c) != kSigns.end();
}

char32_t HighByteCharacter(unsigned char byte, RecipeTextDecoder::CodePage codePage) {
    const std::string one(1, static_cast<char>(byte));
    const std::string utf8 = codePage == RecipeTextDecoder::CodePage::Cp437 ? TextCodec::Cp437ToUtf8(one)
                                                                            : TextCodec::Windows1252ToUtf8(one);
    std::size_t pos = 0;
    return TextCodec::NextCodePoint(utf8, pos);
}

// For each byte from 0x80 on, whether it reads as a plausible character in
// Windows-1252 (bit 0) and in code page 437 (bit 1).
const std::array<unsigned char, 128>& PlausibleBytes() {
    static const std::array<unsigned char, 128> table = [] {
        std::array<unsigned char, 128> bits{};
        for (std::size_t i = 0; i < bits.size(); ++i) {
            const auto byte = static_cast<unsigned char>(0x80 + i);
            bits[i] = static_cast<unsigned char>(
                (IsPlausible(HighByteCharacter(byte, RecipeTextDecoder::CodePage::Windows1252)) ? 1 : 0) |
                (IsPlausible(HighByteCharacter(byte, RecipeTextDecoder::CodePage::Cp437)) ? 2 : 0));
        }
        return bits;
    }();
    return table;
}

// The next CR and the next LF are each found with one memchr and kept until
// passed: the library's find_first_of("\r\n") calls memchr for every byte it
// passes, which led the profile of importing a large file.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : m_text(text), m_cr(text.find('\r')), m_lf(text.find('\n')) {}

    std::size_t From(std::size_t pos) {
        if (m_cr < pos) {
            m_cr = m_text.find('\r', pos);
        }
        if (m_lf < pos) {
            m_lf = m_text.find('\n', pos);
        }
        return std::min(m_cr, m_lf);
    }

private:
    std::string_view m_text;
    std::size_t m_cr;
    std::size_t m_lf;
};

// The start of the line holding pos, looking back no further than from.
std::size_t LineStart(std::string_view text, std::size_t from, std::size_t pos) {
    for (std::size_t i = pos; i > from; --i) {
        if (text[i - 1] == '\r' || text[i - 1] == '\n') {
            return i;
        }
    }
    return from;
}

template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    LineEnds ends(text);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = ends.From(start);
        if (end == std::string_view::npos) {
            visit(text.substr(start), std::string_view());
            return;
        }
        const std::size_t endLength = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
        visit(text.substr(start, end - start), text.substr(end, endLength));
        start = end + endLength;
    }
}

} // namespace

std::string RecipeTextDecoder::Decode(std::string_view bytes) {
    std::string storage;
    const std::string_view text = Decode(bytes, storage);
    return text.data() == storage.data() ? std::move(storage) : std::string(text);
}

std::string_view RecipeTextDecoder::Decode(std::string_view bytes, std::string& storage) {
    bytes = WithoutBom(bytes);
    return DecodePart(bytes, WayOf(bytes), storage);
}

std::string_view RecipeTextDecoder::WithoutBom(std::string_view bytes) {
    return bytes.starts_with(kUtf8Bom) ? bytes.substr(kUtf8Bom.size()) : bytes;
}

// Only the lines of a file that is not UTF-8 throughout are decoded, with
// the code page its other such lines read best in.
RecipeTextDecoder::Way RecipeTextDecoder::WayOf(std::string_view bytes) {
    Votes votes;
    CountWay(bytes, votes);
    return WayOf(votes);
}

// A piece ends at a line end, and no UTF-8 sequence holds an LF or a CR: the
// pieces are valid UTF-8 when the whole is, and each line lies in one piece.
void RecipeTextDecoder::CountWay(std::string_view piece, Votes& votes) {
    if (TextCodec::IsValidUtf8(piece)) {
        return;
    }
    votes.utf8 = false;
    AddCodePageVotes(piece, votes);
}

RecipeTextDecoder::Way RecipeTextDecoder::WayOf(const Votes& votes) {
    if (votes.utf8) {
        return {};
    }
    return {false, votes.cp437 > votes.windows1252 ? CodePage::Cp437 : CodePage::Windows1252};
}

std::string_view RecipeTextDecoder::DecodePart(std::string_view part, Way way, std::string& storage) {
    if (way.utf8 && part.find('\r') == std::string_view::npos) {
        return part;
    }
    storage.clear();
    storage.reserve(part.size() + (way.utf8 ? 0 : part.size() / 8));
    AppendPart(part, way, storage);
    return storage;
}

void RecipeTextDecoder::AppendPart(std::string_view part, Way way, std::string& out) {
    if (way.utf8 && part.find('\r') == std::string_view::npos) {
        out += part;
        return;
    }
    ForEachLine(part, [&](std::string_view line, std::string_view lineEnd) {
        if (way.utf8) {
            out += line;
        } else {
            AppendDecodedLine(out, line, way.codePage);
        }
        if (!lineEnd.empty()) {
            out += '\n';
        }
    });
}

RecipeTextDecoder::CodePage RecipeTextDecoder::GuessCodePage(std::string_view bytes) {
    Votes votes;
    AddCodePageVotes(bytes, votes);
    votes.utf8 = false;
    return WayOf(votes).codePage;
}

// Only lines holding a byte from 0x80 on can tell the code pages apart, so
// the scan jumps from one such byte to the next and reads just its line.
void RecipeTextDecoder::AddCodePageVotes(std::string_view bytes, Votes& votes) {
    const auto& plausible = PlausibleBytes();
    LineEnds ends(bytes);
    std::size_t previousEnd = 0;
    for (std::size_t pos = TextCodec::AsciiRunEnd(bytes); pos < bytes.size();) {
        const std::size_t start = LineStart(bytes, previousEnd, pos);
        const std::size_t end = std::min(ends.From(pos), bytes.size());
        const std::string_view line = bytes.substr(start, end - start);
        if (!TextCodec::IsValidUtf8(line)) {
            for (const char c : line) {
                const auto byte = static_cast<unsigned char>(c);
                if (byte >= 0x80) {
                    votes.windows1252 += plausible[byte - 0x80] & 1;
                    votes.cp437 += (plausible[byte - 0x80] >> 1) & 1;
                }
            }
        }
        previousEnd = end;
        pos = TextCodec::AsciiRunEnd(bytes, end);
    }
}

void RecipeTextDecoder::AppendDecodedLine(std::string& out, std::string_view line, CodePage codePage) {
    if (TextCodec::IsValidUtf8(line)) {
        out += line;
        return;
    }
    if (codePage == CodePage::Cp437) {
        TextCodec::AppendCp437(out, line);
        return;
    }
    TextCodec::AppendWindows1252(out, line);
}
