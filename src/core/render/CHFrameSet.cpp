// Writing a frameset with its rows or columns and its frames.
#include "core/render/CHFrameSet.h"

#include "core/render/HtmlText.h"

bool CHFrameSet::Accepts(const CHObj& child) const {
    return child.GetType() == CHKind::Frame || child.GetType() == CHKind::FrameSet;
}

void CHFrameSet::AppendHtml(std::string& out) const {
    out += "<frameset ";
    out += m_extra;
    // The rows win when both divisions are given.
    if (!m_rows.empty()) {
        HtmlText::AppendAttribute(out, "rows", m_rows);
    } else if (!m_columns.empty()) {
        HtmlText::AppendAttribute(out, "cols", m_columns);
    }
    out += ">\n";
    AppendChildHtml(out);
    out += "</frameset>\n";
}
