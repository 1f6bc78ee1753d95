// Finding the end of the current line once and moving on to the next.
#include "core/io/TextLineCursor.h"

// Searches only while m_lineEnd is npos, so Peek then Next on one line share a single search; with
// no line feed left the line ends at the text's end.
std::size_t TextLineCursor::LineEnd() const {
    if (m_lineEnd == std::string_view::npos) {
        const auto end = m_text.find('\n', m_pos);
        m_lineEnd = end == std::string_view::npos ? m_text.size() : end;
    }
    return m_lineEnd;
}

std::string_view TextLineCursor::Peek() const {
    if (AtEnd()) {
        return {};
    }
    return m_text.substr(m_pos, LineEnd() - m_pos);
}

std::string_view TextLineCursor::Next() {
    if (AtEnd()) {
        return {};
    }
    const std::size_t end = LineEnd();
    const std::string_view line = m_text.substr(m_pos, end - m_pos);
    // Steps past the line feed: for "ab\n" the first Next leaves m_pos at 3, the text's size, so
    // no empty last line follows.
    m_pos = end < m_text.size() ? end + 1 : end;
    m_lineEnd = std::string_view::npos;
    return line;
}
