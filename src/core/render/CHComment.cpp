// Writing an HTML comment and what follows it.
#include "core/render/CHComment.h"

void CHComment::AppendHtml(std::string& out) const {
    out += "<!--";
    out += m_text;
    out += "-->";
    AppendChildHtml(out);
}
