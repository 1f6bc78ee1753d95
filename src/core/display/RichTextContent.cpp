// The append rule of the rich-text view: a new item after three line feeds, or in place of what was there.
#include "core/display/RichTextContent.h"

namespace {

constexpr const char* kSeparator = "\n\n\n";

} // namespace

RichTextContent::Change RichTextContent::Show(const StyledText& itemText, bool appendItems) {
    Change change;
    change.clears = !appendItems || itemText.Empty() || !m_shown.HasSeveralLines();
    if (change.clears) {
        m_shown = StyledText();
    } else {
        change.separator.AddParagraph(kSeparator, itemText.Blocks().front().style);
    }
    change.item = itemText;
    m_shown.Append(change.separator);
    m_shown.Append(change.item);
    return change;
}
