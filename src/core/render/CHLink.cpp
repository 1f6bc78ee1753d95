// Writing a link with its anchor, target frame and underline choice.
#include "core/render/CHLink.h"

#include "core/render/HtmlText.h"

void CHLink::AppendHtml(std::string& out) const {
    out += "<a href=\"";
    out += m_address;
    if (!m_anchor.empty()) {
        out += '#';
        out += m_anchor;
    }
    out += '"';
    if (!m_underline) {
        out += " STYLE=\"text-decoration: none\"";
    }
    if (!m_targetFrame.empty()) {
        HtmlText::AppendAttribute(out, "target", m_targetFrame);
    }
    out += '>';
    AppendTrimmedChildHtml(out);
    out += "</a>\n";
}
