// Decoding and encoding nutrient file text, and reading and writing numbers independent of the locale.
#include "core/nutrition/FileText.h"

#include "core/platform/FileError.h"
#include "core/platform/TextCodec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>

namespace Nutrient {

namespace {

// Only leading spaces and tabs go; text that is empty or all blank becomes an empty view, which
// from_chars then refuses.
std::string_view SkipBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

} // namespace

// The returned view points either into bytes or into storage, so whichever was used must outlive
// it; valid UTF-8, pure ASCII included, comes back without a copy.
std::string_view FileText::Decode(std::string_view bytes, std::string& storage) {
    if (TextCodec::IsValidUtf8(bytes)) {
        return bytes;
    }
    storage = TextCodec::Windows1252ToUtf8(bytes);
    return storage;
}

// Opening at the end lets tellg give the file's size at once, and the seek back to 0 is needed
// before the single read.
std::string FileText::ReadFile(const std::filesystem::path& path) {
    // One read into a buffer of the file's size: the main table is 2 MB and
    // is read while the user waits.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        throw FileError(path, "cannot open " + path.string());
    }
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the position cannot be told.
    if (size < 0) {
        throw FileError(path, "cannot read " + path.string());
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) {
        throw FileError(path, "cannot read " + path.string());
    }
    return bytes;
}

// ASCII is written unchanged; other text becomes Windows-1252 when the conversion gives a result,
// and otherwise stays UTF-8.
std::string FileText::Encode(std::string_view utf8) {
    if (TextCodec::IsAscii(utf8)) {
        return std::string(utf8);
    }
    if (auto ansi = TextCodec::Utf8ToWindows1252(utf8)) {
        return std::move(*ansi);
    }
    return std::string(utf8);
}

// from_chars takes no leading '+', so it is removed first; reading stops at the first non-digit,
// so "12abc" gives 12, while "abc", "" or a number out of int range gives 0.
int FileText::ParseInt(std::string_view text) {
    text = SkipBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

// from_chars in its general format also takes an exponent ("1e3" gives 1000); "inf" and "nan" fail
// the finite check and give none.
std::optional<double> FileText::ParseDouble(std::string_view text) {
    text = SkipBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// to_chars always writes with a point, whatever the locale: Fixed(2.5, 2) gives "2.50"; 400
// characters hold any double with a few decimals, and a value that does not fit gives "0".
std::string FileText::Fixed(double value, int decimals) {
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        return "0";
    }
    return std::string(buffer.data(), end);
}

} // namespace Nutrient
