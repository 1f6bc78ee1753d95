// Line ends of the texts kept in books: CR LF, as the pages and the file format expect them.
#pragma once

#include <string>
#include <string_view>

// Texts in books end their lines with CR LF: the pages break lines there
// and other programs read the files that way. Text edit boxes hand back LF
// alone, so text typed or kept in one is given CR LF again before it is
// stored.
class BookLineEnds {
public:
    // Every LF not already after a CR gets one.
    static std::string FromEditor(std::string_view text);
};
