// Writing a frame and, first, its document's own file, referred to relative to the frameset.
#include "core/render/CHFrame.h"

#include "core/render/HtmlText.h"

namespace {

// Gives the document's path relative to the frameset's folder. For example, document
// out/pages/a.html with frameset out/index.html gives pages/a.html. When no relative path exists
// the full path is kept, and backslashes become slashes for the src URL.
std::string SourceFor(const std::filesystem::path& document, const std::filesystem::path& framesetFile) {
    std::filesystem::path source = document.lexically_relative(framesetFile.parent_path());
    if (source.empty()) {
        source = document;
    }
    return HtmlText::ReplaceAll(source.string(), "\\", "/");
}

} // namespace

// The source is read before Add moves the document in, because the pointer is empty afterwards. A
// null document leaves both m_source and m_document empty.
CHFrame::CHFrame(std::string name, std::unique_ptr<CHtmlWriter> document, const std::filesystem::path& framesetFile)
    : m_name(std::move(name)) {
    if (document) {
        m_source = SourceFor(document->m_filePath, framesetFile);
    }
    m_document = Add(std::move(document));
}

// The frame's own file is written while its HTML is built. A throw from there leaves out without
// this frame's tag.
void CHFrame::AppendHtml(std::string& out) const {
    if (m_document != nullptr) {
        m_document->WriteFile();
    }
    out += "<frame name=\"";
    out += m_name;
    out += "\" target=\"";
    out += m_target;
    out += "\" src=\"";
    out += m_source;
    out += "\" scrolling=\"";
    out += m_scrollingAuto ? "auto" : "no";
    out += '"';
    if (!m_resizable) {
        out += " noresize";
    }
    out += ">\n";
}
