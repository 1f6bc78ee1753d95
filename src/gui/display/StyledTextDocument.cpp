// Styled paragraphs as formatted text, and tab tables as Qt tables with the RTF writer's column edges.
#include "gui/display/StyledTextDocument.h"

#include "core/platform/ColorRef.h"
#include "core/render/CRtfWriter.h"
#include "core/settings/CSettings.h"

#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

namespace {

constexpr double kTwipsPerInch = 1440.0;
// Qt lays text out in logical pixels, 96 to the inch.
constexpr double kPixelsPerInch = 96.0;
// A style without a size is written at the RTF writer's plain size, 10 points.
constexpr double kPlainPointSize = 10.0;
constexpr int kCellPadding = 2;

// Text pasted from other programs carries carriage returns; the document's
// blocks already break at the line feeds.
QString WithoutReturns(const std::string& text) {
    QString qt = QString::fromStdString(text);
    qt.remove(QChar('\r'));
    return qt;
}

// The colour markers mean "no colour": black, as the RTF writer has it.
QColor TextColor(ColorRef color) {
    if (color == kNoColor || color == kUnusedColor) {
        return Qt::black;
    }
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

} // namespace

double StyledTextDocument::Pixels(int twips) {
    return twips / kTwipsPerInch * kPixelsPerInch;
}

QTextCharFormat StyledTextDocument::CharFormat(int style) const {
    const CTextStyle& s = m_settings.m_styles.at(static_cast<std::size_t>(style));
    QTextCharFormat format;
    format.setFontFamilies({QString::fromStdString(s.Name)});
    format.setFontPointSize(s.Size > 0 ? CRtfWriter::FontSize(s.Size) / 2.0 : kPlainPointSize);
    format.setFontWeight(s.Bold != 0 ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.Italic != 0);
    format.setFontUnderline(s.Underline != 0);
    format.setForeground(TextColor(s.Color));
    return format;
}

void StyledTextDocument::Insert(QTextCursor& cursor, const StyledText& text) const {
    for (const StyledText::Block& block : text.Blocks()) {
        if (block.kind == StyledText::Kind::Table) {
            InsertTable(cursor, block);
        } else {
            InsertParagraph(cursor, block);
        }
    }
}

void StyledTextDocument::InsertParagraph(QTextCursor& cursor, const StyledText::Block& block) const {
    SetTabStops(cursor);
    cursor.insertText(WithoutReturns(block.text), CharFormat(block.style));
}

// Padded and tab-separated ingredient lines line up on the settings' tab stops.
void StyledTextDocument::SetTabStops(QTextCursor& cursor) const {
    QList<QTextOption::Tab> tabs;
    for (const double inches : m_settings.m_tabs) {
        tabs.append(QTextOption::Tab(inches * kPixelsPerInch, QTextOption::LeftTab));
    }
    QTextBlockFormat format = cursor.blockFormat();
    format.setTabPositions(tabs);
    cursor.setBlockFormat(format);
}

void StyledTextDocument::InsertTable(QTextCursor& cursor, const StyledText::Block& block) const {
    CRtfWriter layout(m_settings);
    if (block.tabs) {
        layout.SetTabs(*block.tabs);
    }
    const std::vector<int> boundaries = layout.CellBoundaries(block.text);
    std::vector<StyledText::TablePart> rows;
    for (StyledText::TablePart& part : StyledText::TableParts(block.text)) {
        if (part.IsRow()) {
            rows.push_back(std::move(part));
            continue;
        }
        InsertRows(cursor, rows, boundaries, block);
        rows.clear();
        cursor.insertText(WithoutReturns(part.text), CharFormat(block.style));
    }
    InsertRows(cursor, rows, boundaries, block);
}

// Consecutive rows form one table; the first column is right-aligned as the
// RTF writer sets it, unless the rows break into paragraphs.
void StyledTextDocument::InsertRows(QTextCursor& cursor, const std::vector<StyledText::TablePart>& rows,
                                    const std::vector<int>& boundaries, const StyledText::Block& block) const {
    if (rows.empty()) {
        return;
    }
    std::size_t columns = boundaries.size();
    for (const auto& row : rows) {
        columns = std::max(columns, row.cells.size());
    }
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(kCellPadding);
    QList<QTextLength> widths;
    int left = 0;
    for (std::size_t j = 0; j < columns; ++j) {
        const bool fixed = j + 1 < boundaries.size();
        widths.append(fixed ? QTextLength(QTextLength::FixedLength, Pixels(boundaries[j] - left))
                            : QTextLength(QTextLength::VariableLength, 0));
        left = fixed ? boundaries[j] : left;
    }
    format.setColumnWidthConstraints(widths);
    QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns), format);
    const bool breaksIntoParagraphs = block.text.find("\xC2\xB6") != std::string::npos;
    const QTextCharFormat charFormat = CharFormat(block.style);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
            QTextCursor cell = table->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition();
            if (c == 0 && !breaksIntoParagraphs) {
                QTextBlockFormat right = cell.blockFormat();
                right.setAlignment(Qt::AlignRight);
                cell.setBlockFormat(right);
            }
            cell.insertText(WithoutReturns(rows[r].cells[c]), charFormat);
        }
    }
    cursor.setPosition(table->lastPosition() + 1);
}
