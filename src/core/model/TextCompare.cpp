// Comparing texts ignoring case, and trimming spaces, tabs and line breaks.
#include "core/model/TextCompare.h"

#include <algorithm>

namespace {

char FoldCase(char ch) {
    // Only ASCII A to Z fold; every other byte, including those of multi-byte UTF-8 letters,
    // compares exactly.
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The four-iterator std::equal is false for different lengths, so a prefix never equals the
    // longer text.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Bytes compare as unsigned, so bytes above 127 sort after ASCII rather than before it.
        const auto x = static_cast<unsigned char>(FoldCase(a[i]));
        const auto y = static_cast<unsigned char>(FoldCase(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // With equal common parts the shorter text sorts first, e.g. "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}
