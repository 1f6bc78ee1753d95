// Writing an HTML document's head and body, and its file.
#include "core/render/CHtmlWriter.h"

#include "core/platform/AtomicFile.h"

namespace {

// Written into the Description meta of every document head.
constexpr const char* kDescription = "Savorbridge HTML export. Copyright 2025 the Savorbridge developers.";

} // namespace

CHtmlWriter::CHtmlWriter(std::filesystem::path filePath) : m_filePath(std::move(filePath)) {}

// Only the first child decides. A document that starts with a frameset is written without a body,
// because HTML puts the frameset in place of the body.
bool CHtmlWriter::IsFrameSetDocument() const {
    return !Children().empty() && Children().front()->GetType() == CHKind::FrameSet;
}

void CHtmlWriter::AppendHead(std::string& out) const {
    // The pages are UTF-8; without saying so a browser reads them in its
    // legacy code page and garbles every accented letter.
    out += "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>";
    out += m_title;
    out += "</title>\n  <meta name=\"Description\" content=\"";
    out += kDescription;
    out += "\">\n";
    // Each entry is raw attribute text placed inside its own meta tag.
    for (const auto& meta : m_meta) {
        out += "  <meta ";
        out += meta;
        out += ">\n";
    }
    out += "</head>\n";
}

// An unset colour writes no attribute. m_bodyExtra is appended raw, so it must bring its own
// leading space.
void CHtmlWriter::AppendBodyOpening(std::string& out) const {
    out += "<body";
    m_background.AppendAttribute(out, "bgcolor");
    m_activeLinkColor.AppendAttribute(out, "alink");
    m_linkColor.AppendAttribute(out, "link");
    m_textColor.AppendAttribute(out, "text");
    m_visitedLinkColor.AppendAttribute(out, "vlink");
    out += m_bodyExtra;
    out += ">\n";
}

// For a frameset document the children go straight after the head, with no body tags around them.
std::string CHtmlWriter::GetDocument() const {
    std::string out;
    out.reserve(4000);
    AppendHead(out);
    const bool frameSet = IsFrameSetDocument();
    if (!frameSet) {
        AppendBodyOpening(out);
    }
    AppendChildHtml(out);
    if (!frameSet) {
        out += "</body>\n";
    }
    out += "</html>\n";
    return out;
}

// The whole text is built before anything is stored. Any frame's files are therefore written
// during that build, before this file.
void CHtmlWriter::WriteFile() const {
    AtomicFile::Write(m_filePath, GetDocument());
}
