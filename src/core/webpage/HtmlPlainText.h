// The plain text of a piece of HTML: tags dropped, entities decoded, blanks tidied.
#pragma once

#include <string>
#include <string_view>

// The plain text of HTML as web pages put it into recipe values: tags are
// dropped (a line break or the end of a paragraph, list item or heading
// ends a line), character references are decoded, and blanks are tidied:
// each line trimmed, runs of blanks made one space, empty lines dropped.
// Lines are joined with a line feed. Text that is not HTML comes back
// tidied and otherwise unchanged.
class HtmlPlainText {
public:
    static std::string From(std::string_view html);

    // Only the character references decoded, tags and blanks left alone.
    static std::string DecodeReferences(std::string_view html);
};
