// Finding a key path in the INI profile's sections, undoing its escapes and quotes.
#include "setup/ProfileIni.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

// A file that cannot be opened gives nothing, just like a missing key.
std::optional<std::string> ProfileIni::Value(const std::filesystem::path& file, std::string_view keyPath) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return Value(in, keyPath);
}

// Reads line by line, remembering the current section; the first line whose full key path matches
// is returned.
std::optional<std::string> ProfileIni::Value(std::istream& in, std::string_view keyPath) {
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        const auto text = Trimmed(line);
        // Blank lines and lines starting with ";" or "#" are comments.
        if (text.empty() || text.front() == ';' || text.front() == '#') {
            continue;
        }
        if (text.front() == '[' && text.back() == ']') {
            // The section name is unescaped like a key, so "[a\b]" becomes "a/b".
            section = UnescapedKey(Trimmed(text.substr(1, text.size() - 2)));
            continue;
        }
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        // For example, in section "software" the key
        // "Microsoft\Windows\CurrentVersion\App%20Paths\CEAppMgr.exe\Default" becomes
        // "software/Microsoft/Windows/CurrentVersion/App Paths/CEAppMgr.exe/Default".
        const auto key = UnescapedKey(Trimmed(text.substr(0, equals)));
        // Keys before any section and keys in "[General]" are compared without a section prefix.
        const bool topLevel = section.empty() || SameKey(section, "General");
        if (SameKey(topLevel ? key : section + "/" + key, keyPath)) {
            // Only the first "=" separates, so a value that itself contains "=" is kept whole.
            return UnescapedValue(Trimmed(text.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

std::string ProfileIni::UnescapedKey(std::string_view text) {
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            key += '/';
            continue;
        }
        unsigned byte = 0;
        // i + 2 < size ensures that two characters follow the "%", and the ptr check ensures both
        // are hex digits; "%2z" or a "%" near the end is kept literally.
        if (c == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ptr == text.data() + i + 3) {
            key += static_cast<char>(byte);
            i += 2;
            continue;
        }
        key += c;
    }
    return key;
}

// QSettings quotes values with outer spaces or separators and escapes
// backslashes and quotation marks; a plain path comes out unchanged.
std::string ProfileIni::UnescapedValue(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Quotation marks are dropped wherever they stand, not only at the ends.
        if (c == '"') {
            continue;
        }
        // A backslash takes the next character literally, except that n, t and r become control
        // characters; a lone backslash at the end is kept as it is.
        if (c == '\\' && i + 1 < text.size()) {
            const char escaped = text[++i];
            value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
            continue;
        }
        value += c;
    }
    return value;
}

std::string_view ProfileIni::Trimmed(std::string_view text) {
    // isspace on a negative char is undefined, hence the cast to unsigned char.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool ProfileIni::SameKey(std::string_view left, std::string_view right) {
    // std::ranges::equal also compares the lengths, so a key that only shares a prefix with the
    // path does not match.
    return std::ranges::equal(left, right, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}
