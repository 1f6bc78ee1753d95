// What the rich-text view holds, and whether a newly displayed item replaces it or is appended to it.
#pragma once

#include "core/render/StyledText.h"

#include <cstddef>

// What the rich-text view holds. With "Append items to view" on, a newly
// displayed item goes after what the view shows, three line feeds apart, as
// long as the view holds more than one line; otherwise it replaces it. No
// item clears the view.
class RichTextContent {
public:
    // What the view does with a newly displayed item's text.
    struct Change {
        // The view's text goes first.
        bool clears = true;
        // What goes at the end of the view: the separator when appending,
        // then the item's text.
        StyledText added;
        // The block of added at which the item's own text starts: the line
        // the view scrolls to the top.
        std::size_t itemStart = 0;
    };

    Change Show(const StyledText& itemText, bool appendItems);

    const StyledText& Shown() const { return m_shown; }

private:
    StyledText m_shown;
};
