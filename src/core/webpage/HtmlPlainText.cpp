// Dropping tags, decoding character references and tidying the blanks of HTML text.
#include "core/webpage/HtmlPlainText.h"

#include "core/platform/TextCodec.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

// A reference name and its character, matched exactly and with case in Reference.
struct NamedReference {
    std::string_view name;
    char32_t character;
};

// The references recipe pages use: the markup characters, accented
// letters, fractions and the typesetting signs.
constexpr std::array<NamedReference, 44> kNamed = {{
    {"amp", U'&'},     {"lt", U'<'},       {"gt", U'>'},      {"quot", U'"'},     {"apos", U'\''},    {"nbsp", 0xA0},
    {"frac12", 0xBD},  {"frac14", 0xBC},   {"frac34", 0xBE},  {"frac13", 0x2153}, {"frac23", 0x2154}, {"deg", 0xB0},
    {"times", 0xD7},   {"ndash", 0x2013},  {"mdash", 0x2014}, {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"ldquo", 0x201C},
    {"rdquo", 0x201D}, {"hellip", 0x2026}, {"trade", 0x2122}, {"reg", 0xAE},      {"copy", 0xA9},     {"bull", 0x2022},
    {"middot", 0xB7},  {"frasl", 0x2044},  {"eacute", 0xE9},  {"egrave", 0xE8},   {"ecirc", 0xEA},    {"euml", 0xEB},
    {"aacute", 0xE1},  {"agrave", 0xE0},   {"acirc", 0xE2},   {"auml", 0xE4},     {"ccedil", 0xE7},   {"ntilde", 0xF1},
    {"oacute", 0xF3},  {"ocirc", 0xF4},    {"ouml", 0xF6},    {"uacute", 0xFA},   {"ucirc", 0xFB},    {"uuml", 0xFC},
    {"iacute", 0xED},  {"szlig", 0xDF},
}};

// The longest reference worth looking at: "&frac12;" and "&#x1F34B;" fit.
constexpr std::size_t kLongestReference = 10;

// A numeric reference's character; nothing for one that names no character.
std::optional<char32_t> NumericReference(std::string_view digits) {
    // "#233" is read as decimal and "#xE9" or "#XE9" as hexadecimal; the 'x' is dropped so
    // from_chars sees only the digits.
    int base = 10;
    if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X')) {
        base = 16;
        digits.remove_prefix(1);
    }
    std::uint32_t value = 0;
    // The digits must be read to their end, so "#12a" gives nothing. Zero, values above 0x10FFFF
    // and numbers too big for 32 bits (from_chars reports these as out of range) also give
    // nothing, and the caller then keeps the '&' as text.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value == 0 ||
        value > 0x10FFFF) {
        return std::nullopt;
    }
    return static_cast<char32_t>(value);
}

// body is the text between '&' and ';', such as "frac12" or "#x1F34B".
std::optional<char32_t> Reference(std::string_view body) {
    if (body.starts_with('#')) {
        return NumericReference(body.substr(1));
    }
    for (const auto& named : kNamed) {
        if (named.name == body) {
            return named.character;
        }
    }
    return std::nullopt;
}

// The leading letters and digits of a tag, in lower case, so "BR/" and "Br clear=all" both give
// "br". A tag starting with '!' gets the empty name, so it neither ends a line nor skips content.
std::string TagName(std::string_view tag) {
    std::size_t end = 0;
    while (end < tag.size() && std::isalnum(static_cast<unsigned char>(tag[end])) != 0) {
        ++end;
    }
    std::string name(tag.substr(0, end));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Tags after which the text goes on on a new line; tag is what stands
// between "<" and ">".
bool EndsLine(std::string_view tag) {
    constexpr std::array<std::string_view, 13> kLineTags = {"br",  "p",   "/p",  "li",  "/li", "div", "/div",
                                                            "/h1", "/h2", "/h3", "/h4", "tr",  "/tr"};
    // The slash is taken off before naming and put back after, so "/H2 " becomes "/h2". Opening
    // heading tags are not in the list, so only the end of a heading breaks the line.
    const std::string name = tag.starts_with('/') ? "/" + TagName(tag.substr(1)) : TagName(tag);
    return std::find(kLineTags.begin(), kLineTags.end(), name) != kLineTags.end();
}

// Script and style are not text: what they hold is dropped with them.
bool SkipsContent(std::string_view tag) {
    const std::string name = TagName(tag);
    return name == "script" || name == "style";
}

// Past the end tag of the element whose content starts at pos.
std::size_t ContentEnd(std::string_view html, std::size_t pos, std::string_view tag) {
    const std::string closing = "</" + TagName(tag);
    // Each "</" from pos is tried in turn, and the name after it is compared in lower case, so
    // "<script>" ends at "</SCRIPT>". With no matching end tag, or no '>' after it, everything to
    // the end of the html is dropped.
    for (std::size_t at = html.find("</", pos); at != std::string_view::npos; at = html.find("</", at + 2)) {
        if (TagName(html.substr(at + 2)) == closing.substr(2)) {
            const std::size_t close = html.find('>', at);
            return close == std::string_view::npos ? html.size() : close + 1;
        }
    }
    return html.size();
}

// Each line trimmed, runs of blanks made one space, empty lines dropped.
std::string Tidy(std::string_view text) {
    // Blanks are held as pending flags and written only before the next visible character. So
    // leading and trailing blanks vanish, and a pending line break wins over a pending space: "  a
    // b \n\n c " gives "a b\nc".
    std::string tidy;
    bool pendingSpace = false;
    bool pendingLine = false;
    for (const char c : text) {
        if (c == '\n') {
            // Set only once something has been written, so blank lines before the first text
            // produce nothing.
            pendingLine = !tidy.empty();
            pendingSpace = false;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            pendingSpace = !tidy.empty();
        } else {
            if (pendingLine) {
                tidy.push_back('\n');
            } else if (pendingSpace) {
                tidy.push_back(' ');
            }
            pendingLine = false;
            pendingSpace = false;
            tidy.push_back(c);
        }
    }
    return tidy;
}

} // namespace

std::string HtmlPlainText::DecodeReferences(std::string_view html) {
    std::string text;
    text.reserve(html.size());
    std::size_t pos = 0;
    while (pos < html.size()) {
        const std::size_t amp = html.find('&', pos);
        // When no '&' is left, amp is npos and amp - pos is huge; substr clamps it, so the rest of
        // the text is appended before the loop stops.
        text.append(html.substr(pos, amp - pos));
        if (amp == std::string_view::npos) {
            break;
        }
        // The ';' is searched for only within kLongestReference characters of the '&'. A stray '&'
        // in long text costs only a short search, and "&frac12;" (semicolon at offset 7) still
        // fits.
        const std::size_t semicolon = html.substr(amp, kLongestReference).find(';');
        const auto character =
            semicolon == std::string_view::npos ? std::nullopt : Reference(html.substr(amp + 1, semicolon - 1));
        // An unknown or unterminated reference keeps its '&', and scanning resumes right after it,
        // so the rest of it stays as plain text.
        if (!character) {
            text.push_back('&');
            pos = amp + 1;
            continue;
        }
        // A no-break space comes out as an ordinary space so that Tidy treats it as a blank and
        // merges it.
        TextCodec::AppendUtf8(text, *character == 0xA0 ? U' ' : *character);
        pos = amp + semicolon + 1;
    }
    return text;
}

std::string HtmlPlainText::From(std::string_view html) {
    std::string text;
    text.reserve(html.size());
    std::size_t pos = 0;
    while (pos < html.size()) {
        const std::size_t open = html.find('<', pos);
        text.append(html.substr(pos, open - pos));
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = html.find('>', open);
        // A "<" that opens no tag ("1 < 2") is text.
        if (close == std::string_view::npos || open + 1 >= html.size() ||
            !(std::isalpha(static_cast<unsigned char>(html[open + 1])) != 0 || html[open + 1] == '/' ||
              html[open + 1] == '!')) {
            text.push_back('<');
            pos = open + 1;
            continue;
        }
        const std::string_view tag = html.substr(open + 1, close - open - 1);
        // The line feed stands where the tag stood; Tidy later drops it if the line before holds
        // no text.
        if (EndsLine(tag)) {
            text.push_back('\n');
        }
        // For script and style the cursor jumps past the matching end tag, so their content never
        // reaches the text.
        pos = SkipsContent(tag) ? ContentEnd(html, close + 1, tag) : close + 1;
    }
    // References are decoded only after the tags are gone, so "&lt;b&gt;" in the source stays as
    // the text "<b>" and is not taken for a tag.
    return Tidy(DecodeReferences(text));
}
