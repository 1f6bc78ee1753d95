// What the rich-text view holds, and whether a newly displayed item replaces it or is appended to it.
#pragma once

#include "core/render/StyledText.h"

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
        // What goes at the end of the view before the item: the separator
        // when appending, nothing otherwise.
        StyledText separator;
        // The item's text; its first line is the one the view scrolls to
        // the top.
        StyledText item;
    };

    Change Show(const StyledText& itemText, bool appendItems);

    const StyledText& Shown() const { return m_shown; }

private:
    StyledText m_shown;
};
