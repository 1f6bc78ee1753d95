// The RTF header, styled paragraphs, tab lines as table rows, escapes, and book and recipe sections.
#include "core/render/CRtfWriter.h"

#include "core/model/CRecipeObj.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/TextCodec.h"
#include "core/render/HtmlText.h"
#include "core/render/RichTextPage.h"

#include <optional>

namespace {

// The pilcrow marks a paragraph break inside an ingredient row.
constexpr char32_t kPilcrow = 0xB6;
// The right edge of a row's last cell, in twips (1440 to the inch, so six inches). Columns laid
// out from the right margin count back from it.
constexpr int kRightMargin = 8640;
// Closes the text group that the row prefix or cell separator opened with "{", ends that cell, and
// then ends the row, so every row must have been opened before this is appended.
constexpr const char* kRowEnd = "}\\cell \\pard \\intbl \\row \r\n";

// at() throws std::out_of_range for a style index outside 0 to kStyleCount - 1, where plain
// indexing would read past the array.
const CTextStyle& StyleAt(const std::array<CTextStyle, CSettings::kStyleCount>& styles, int index) {
    return styles.at(static_cast<std::size_t>(index));
}

// The colour markers mean "no colour": the text keeps the default black
// instead of turning white.
void AppendColor(std::string& out, ColorRef color) {
    if (color == kNoColor || color == kUnusedColor) {
        color = 0;
    }
    // Each colour table entry is "\redR\greenG\blueB;". The header writes black as entry 0 first,
    // so style k's colour lands at entry k + 1, which is where StyleOn's \cf points.
    out += "\\red";
    HtmlText::AppendInt(out, RedOf(color));
    out += "\\green";
    HtmlText::AppendInt(out, GreenOf(color));
    out += "\\blue";
    HtmlText::AppendInt(out, BlueOf(color));
    out += ';';
}

void AppendFont(std::string& out, int index, const std::string& name) {
    out += "{\\f";
    HtmlText::AppendInt(out, index);
    out += ' ';
    // Escaping the name means a brace or backslash in a font name cannot close or corrupt the font
    // table group.
    out += CRtfWriter::Escape(name);
    out += ";}";
}

void AppendNonAscii(std::string& out, char32_t codePoint) {
    std::string utf8;
    TextCodec::AppendUtf8(utf8, codePoint);
    // A character that the code page holds as a single byte is written as \' plus two lowercase
    // hex digits. For example, é (U+00E9) becomes \'e9.
    if (const auto byte = TextCodec::Utf8ToWindows1252(utf8); byte && byte->size() == 1) {
        static constexpr char kHex[] = "0123456789abcdef";
        const auto value = static_cast<unsigned char>(byte->front());
        out += "\\'";
        out += kHex[value >> 4];
        out += kHex[value & 0xF];
        return;
    }
    // RTF takes UTF-16 units as signed 16-bit numbers, each followed by one
    // fallback character for readers without Unicode.
    for (const char16_t unit : TextCodec::Utf8ToUtf16(utf8)) {
        out += "\\u";
        HtmlText::AppendInt(out, static_cast<std::int16_t>(unit));
        out += '?';
    }
}

// Appends one character that needs no structural meaning: escapes for the
// RTF specials and for everything beyond ASCII.
void AppendPlain(std::string& out, char32_t codePoint) {
    if (codePoint == '\\' || codePoint == '{' || codePoint == '}') {
        out += '\\';
        out += static_cast<char>(codePoint);
        return;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
        return;
    }
    AppendNonAscii(out, codePoint);
}

// The column count comes from the first non-blank line. Both "1\tcup\tflour" and "\t1\tcup\tflour"
// give 3: a leading tab opens the first cell rather than separating two cells.
int ColumnCount(std::string_view text) {
    // Ingredient lists begin with blank lines; their first row decides.
    const std::size_t start = text.find_first_not_of('\n');
    if (start == std::string_view::npos) {
        return 1;
    }
    // When the first row has no line feed, find returns npos, and substr clamps the length to the
    // rest of the text.
    const std::string_view line = text.substr(start, text.find('\n', start) - start);
    int tabs = 0;
    for (const char c : line) {
        tabs += c == '\t' ? 1 : 0;
    }
    return line.front() == '\t' ? tabs : tabs + 1;
}

} // namespace

CRtfWriter::CRtfWriter(const CSettings& settings, const UnitTables* units)
    : m_styles(settings.m_styles), m_units(units) {
    // The styles are copied into the writer, so later changes to settings do not reach it. Only
    // the tab stops can be changed afterwards, through SetTabs or SetTabStops.
    SetTabs(settings.m_tabs);
}

void CRtfWriter::SetTabs(const std::array<double, 3>& inches) {
    for (std::size_t i = 0; i < m_tabStops.size(); ++i) {
        // Inches are truncated to whole twips. For example, 0.5 gives 720 and 1.25 gives 1800.
        m_tabStops[i] = static_cast<int>(inches[i] * 1440);
    }
}

void CRtfWriter::WriteHeader() {
    // Resets the flag a previous single-style header may have set, so StyleOn picks font and
    // colour style + 1.
    m_singleStyle = false;
    // Font 0 is the fixed default that StyleOff returns to, and styles follow from font 1.
    m_out += "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}";
    for (int k = 1; k <= CSettings::kStyleCount; ++k) {
        AppendFont(m_out, k, StyleAt(m_styles, k - 1).Name);
    }
    m_out += "}\n{\\colortbl\\red0\\green0\\blue0;";
    for (const auto& style : m_styles) {
        AppendColor(m_out, style.Color);
    }
    m_out += "}\n";
    AppendTabLine();
}

void CRtfWriter::WriteHeader(int style) {
    m_singleStyle = true;
    const CTextStyle& s = StyleAt(m_styles, style);
    m_out += "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}";
    AppendFont(m_out, 1, s.Name);
    m_out += "}\n{\\colortbl\\red0\\green0\\blue0;";
    AppendColor(m_out, s.Color);
    m_out += "}\n";
    AppendTabLine();
}

void CRtfWriter::AppendTabLine() {
    // \deflang1033 sets the default language to US English. After the tab stops, \plain\fs20
    // starts the text at plain 10 point, since \fs counts half-points.
    m_out += "\\deflang1033\\pard\\tx0";
    for (const int stop : m_tabStops) {
        m_out += "\\tx";
        HtmlText::AppendInt(m_out, stop);
    }
    m_out += "\\plain\\fs20\n ";
}

void CRtfWriter::StyleOn(int style) {
    const CTextStyle& s = StyleAt(m_styles, style);
    // After a single-style header, every style uses font and colour 1, while the size and the
    // bold, underline and italic flags still come from the style passed.
    const int index = m_singleStyle ? 1 : style + 1;
    m_out += "\\plain\\f";
    HtmlText::AppendInt(m_out, index);
    m_out += "\\cf";
    HtmlText::AppendInt(m_out, index);
    m_out += "\\fs";
    // FontSize maps tenths of a point to half-points. For example, a size of 120 gives 120 / 10 +
    // 10 = 22.
    HtmlText::AppendInt(m_out, FontSize(s.Size));
    if (s.Bold) {
        m_out += "\\b";
    }
    if (s.Underline) {
        m_out += "\\ul";
    }
    if (s.Italic) {
        m_out += "\\i";
    }
    // The space ends the last control word, so text starting with a letter or digit is not read as
    // part of it.
    m_out += ' ';
}

void CRtfWriter::StyleOff(int style) {
    const CTextStyle& s = StyleAt(m_styles, style);
    // Returns to font 0, black and 10 point, and turns off only the attributes this style turns
    // on. It must therefore get the same style as the matching StyleOn.
    m_out += "\\f0\\cf0\\fs20";
    if (s.Bold) {
        m_out += "\\b0";
    }
    if (s.Underline) {
        m_out += "\\ul0";
    }
    if (s.Italic) {
        m_out += "\\i0";
    }
}

std::string CRtfWriter::Escape(std::string_view text) {
    std::string out;
    // Reserves an eighth more than the input for the longer escape sequences.
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t pos = 0; pos < text.size();) {
        // NextCodePoint advances pos past each decoded character, which is why the loop has no
        // increment.
        const char32_t c = TextCodec::NextCodePoint(text, pos);
        if (c == '\n') {
            out += "\r\n\\par ";
        } else if (c == '\t') {
            out += "\\tab ";
        } else {
            AppendPlain(out, c);
        }
    }
    return out;
}

void CRtfWriter::Paragraph(std::string_view text, int style) {
    StyleOn(style);
    m_out += Escape(text);
    StyleOff(style);
}

int CRtfWriter::CellBoundary(int column, int columnCount, int rightAnchorColumn) const {
    const auto [first, second, third] = m_tabStops;
    // A negative rightAnchorColumn turns anchoring off.
    if (rightAnchorColumn >= 0 && column >= rightAnchorColumn) {
        // With tab stops 720, 2160 and 2880, four columns anchored at column 2 end at 7920 and
        // 8640. Each column counts back one first-stop width from the margin.
        return kRightMargin - (columnCount - column - 1) * first;
    }
    if (column == columnCount - 1) {
        return kRightMargin;
    }
    if (column == 0) {
        return second;
    }
    if (column == 1) {
        return third;
    }
    // With the same stops and no anchor, four columns end at 2160, 2880, 3600 and 8640. The second
    // stop ends the first cell, the third ends the second, and each middle cell is one first-stop
    // wide.
    return (column - 1) * first + third;
}

std::vector<int> CRtfWriter::CellBoundaries(std::string_view text, int rightAnchorColumn) const {
    const int columns = ColumnCount(text);
    std::vector<int> boundaries;
    for (int j = 0; j < columns; ++j) {
        boundaries.push_back(CellBoundary(j, columns, rightAnchorColumn));
    }
    return boundaries;
}

void CRtfWriter::AppendRowPrefix(std::string& out, std::string_view text, int rightAnchorColumn) const {
    // \trowd starts the row definition, \trql aligns the row to the left, and \trgaph108 sets the
    // gap inside each cell. One \cellx follows for each cell boundary.
    out += "\\trowd \\trql\\trgaph108";
    for (const int boundary : CellBoundaries(text, rightAnchorColumn)) {
        out += " \\cellx";
        HtmlText::AppendInt(out, boundary);
    }
    // Rows that break into paragraphs read better justified than right-aligned.
    const bool hasPilcrow = text.find("\xC2\xB6") != std::string_view::npos;
    out += hasPilcrow ? " \\pard \\intbl \\qj {\\qj " : " \\pard \\intbl \\qr {\\qr ";
}

void CRtfWriter::AppendTableText(std::string_view text, int rightAnchorColumn) {
    std::string rowPrefix;
    AppendRowPrefix(rowPrefix, text, rightAnchorColumn);
    bool inRow = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        const char32_t c = TextCodec::NextCodePoint(text, pos);
        if (c == '\n') {
            // Line feeds outside a row, such as the leading blank lines of an ingredient list,
            // become ordinary paragraph breaks.
            if (!inRow) {
                m_out += "\r\n\\par ";
                continue;
            }
            m_out += kRowEnd;
            // A following tab opens the next row itself.
            inRow = pos < text.size() && text[pos] != '\t';
            if (inRow) {
                m_out += rowPrefix;
            }
        } else if (c == '\t') {
            // Inside a row, a tab ends the current cell and opens the next cell justified. Outside
            // a row, a tab opens a new row.
            m_out += inRow ? "}\\cell \\pard \\intbl \\qj {" : rowPrefix;
            inRow = true;
        } else if (c == kPilcrow) {
            // A pilcrow becomes a paragraph break inside the current cell rather than a new row.
            m_out += "\r\n\\par ";
        } else {
            // Only the very first character of the text opens a row this way. Later lines are
            // opened by the line feed before them.
            if (at == 0) {
                m_out += rowPrefix;
                inRow = true;
            }
            AppendPlain(m_out, c);
        }
    }
    // A last line without its line feed still closes its row, or the
    // document's groups would never balance.
    if (inRow) {
        m_out += kRowEnd;
    }
}

void CRtfWriter::TableParagraph(std::string_view text, int style, int rightAnchorColumn) {
    StyleOn(style);
    AppendTableText(text, rightAnchorColumn);
    // \pard clears the table paragraph properties, so text written after the rows does not land
    // inside the table.
    m_out += "\\pard";
    StyleOff(style);
}

void CRtfWriter::WriteFile(const std::filesystem::path& path) const {
    // Writes the buffer as it stands, so Close should already have closed the document's outer
    // group.
    AtomicFile::Write(path, m_out);
}

void CRtfWriter::Section(const CRecipeObj& object, int ingredientFormat) {
    // The page writes itself back through this writer, so its text follows whatever the writer
    // already holds, and the header is written first.
    RichTextPage(m_units, ingredientFormat).Section(object).WriteTo(*this);
}
