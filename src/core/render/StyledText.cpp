// Collecting styled paragraphs and tables, writing them as RTF, and cutting a table's text into rows and cells.
#include "core/render/StyledText.h"

#include "core/platform/TextCodec.h"
#include "core/render/CRtfWriter.h"

namespace {

// Compared with the decoded code point rather than a single byte, so the pilcrow's two-byte UTF-8
// form is recognised.
constexpr char32_t kPilcrow = 0xB6;

// Collects the parts of a table's text as the RTF writer walks it.
class TableWalk {
public:
    // A new row starts with one empty cell, so IsRow holds at once and the next Add writes into
    // that cell.
    void OpenRow() {
        m_parts.push_back({{}, {std::string()}});
        m_inRow = true;
    }
    void CloseRow() { m_inRow = false; }
    bool InRow() const { return m_inRow; }
    void NextCell() { m_parts.back().cells.emplace_back(); }
    // Outside a row, text gathers in the last between-rows part. A new part starts only after a
    // row, so consecutive line feeds share one part.
    void Add(std::string_view text) {
        if (m_inRow) {
            m_parts.back().cells.back() += text;
            return;
        }
        if (m_parts.empty() || m_parts.back().IsRow()) {
            m_parts.emplace_back();
        }
        m_parts.back().text += text;
    }
    std::vector<StyledText::TablePart> Parts() && { return std::move(m_parts); }

private:
    std::vector<StyledText::TablePart> m_parts;
    bool m_inRow = false;
};

} // namespace

void StyledText::AddParagraph(std::string text, int style) {
    m_blocks.push_back({Kind::Paragraph, std::move(text), style, std::nullopt});
}

void StyledText::AddTable(std::string text, int style, std::optional<Tabs> tabs) {
    m_blocks.push_back({Kind::Table, std::move(text), style, tabs});
}

void StyledText::Append(const StyledText& other) {
    m_blocks.insert(m_blocks.end(), other.m_blocks.begin(), other.m_blocks.end());
}

std::string StyledText::PlainText() const {
    std::string text;
    for (const Block& block : m_blocks) {
        text += block.text;
    }
    return text;
}

bool StyledText::HasSeveralLines() const {
    for (const Block& block : m_blocks) {
        if (block.text.find('\n') != std::string::npos) {
            return true;
        }
    }
    return false;
}

void StyledText::WriteTo(CRtfWriter& writer) const {
    for (const Block& block : m_blocks) {
        if (block.kind == Kind::Paragraph) {
            writer.Paragraph(block.text, block.style);
            continue;
        }
        if (!block.tabs) {
            writer.TableParagraph(block.text, block.style);
            continue;
        }
        // The block's own stops apply to this one table paragraph. Restoring the saved stops keeps
        // later blocks on the settings' stops.
        const auto stops = writer.TabStops();
        writer.SetTabs(*block.tabs);
        writer.TableParagraph(block.text, block.style);
        writer.SetTabStops(stops);
    }
}

std::string StyledText::Rtf(const CSettings& settings) const {
    CRtfWriter writer(settings);
    writer.WriteHeader();
    WriteTo(writer);
    writer.Close();
    return writer.Text();
}

std::vector<StyledText::TablePart> StyledText::TableParts(std::string_view text) {
    TableWalk walk;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        const char32_t c = TextCodec::NextCodePoint(text, pos);
        if (c == '\n') {
            if (!walk.InRow()) {
                walk.Add("\n");
                continue;
            }
            // Without the look-ahead, "\n\tb" would open a row whose first cell stays empty,
            // because the tab would then move on to a second cell.
            walk.CloseRow();
            // A following tab opens the next row itself.
            if (pos < text.size() && text[pos] != '\t') {
                // A second line feed right after the row closes this just-opened row at once,
                // which leaves a row with a single empty cell.
                walk.OpenRow();
            }
        } else if (c == '\t') {
            if (walk.InRow()) {
                walk.NextCell();
            } else {
                walk.OpenRow();
            }
        } else if (c == kPilcrow) {
            // A pilcrow becomes a line feed inside the current cell or text part and never ends a
            // row.
            walk.Add("\n");
        } else {
            // Only the first character opens a row by itself, so "\nab" yields one text part
            // "\nab" and no row. By contrast, "a\tb\nc\td" yields the rows [a, b] and [c, d].
            if (at == 0) {
                walk.OpenRow();
            }
            // The substring covers every byte of the decoded code point, so multi-byte UTF-8
            // characters reach the cell whole.
            walk.Add(text.substr(at, pos - at));
        }
    }
    return std::move(walk).Parts();
}
