// Case-insensitive comparison and trimming of the model's texts.
#pragma once

#include <string_view>

// Case-insensitive comparison of the model's texts, as titles, keys and
// units are compared when lines and objects are matched.
bool EqualsNoCase(std::string_view a, std::string_view b);
// Negative, zero or positive as a sorts before, with or after b ignoring case.
int CompareNoCase(std::string_view a, std::string_view b);

// The text without surrounding spaces, tabs and line breaks.
std::string_view TrimSpace(std::string_view text);
