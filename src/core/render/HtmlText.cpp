// Appending numbers and attributes, trimming line feeds and replacing text for the writers.
#include "core/render/HtmlText.h"

#include <charconv>

namespace HtmlText {

void AppendInt(std::string& out, long long value) {
    char digits[24];
    // 24 characters hold any long long, whose longest form, -9223372036854775808, has 20, so
    // to_chars cannot run short here. result.ptr marks where the digits end.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendAttribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    // The value is appended unchanged, so any quote or ampersand in it has to be escaped with
    // Escape before the call.
    out += value;
    out += '"';
}

void AppendAttribute(std::string& out, std::string_view name, long long value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendInt(out, value);
    out += '"';
}

void TrimNewlines(std::string& out, std::size_t from) {
    // For example, "ab\n\n" with from 3 loses only one line feed and stays "ab\n".
    while (out.size() > from && out.back() == '\n') {
        out.pop_back();
    }
}

std::string Escape(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    // The check works byte by byte. UTF-8 sequences pass through untouched because all their bytes
    // are 0x80 or above.
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    // An empty what ends the loop at once and returns text unchanged; otherwise find would match
    // an empty string at every position and never finish.
    for (std::size_t found = text.find(what); !what.empty() && found != std::string_view::npos;
         found = text.find(what, start)) {
        result.append(text.substr(start, found - start));
        result.append(with);
        // The search resumes after the inserted text, so replacements are not scanned again. For
        // example, "aaa" with "aa" replaced by "a" gives "aa".
        start = found + what.size();
    }
    result.append(text.substr(start));
    return result;
}

} // namespace HtmlText
