// The grid's text and HTML exchange: building exports from the grid's rows and reading rows back.
#include "gui/controls/GridExchange.h"

#include "core/grid/GridTextFormat.h"
#include "core/platform/FileError.h"
#include "core/render/CHtmlWriter.h"
#include "gui/controls/CGridEx.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <sstream>

// The grid is held by reference, so it must outlive this exchange object.
GridExchange::GridExchange(CGridEx& grid) : m_grid(grid) {}

// Returns one caption per column, in column order, converted with toStdString so that the text
// helpers work on std::string.
std::vector<std::string> GridExchange::CaptionCells() const {
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(m_grid.GetColumnCount()));
    for (int column = 0; column < m_grid.GetColumnCount(); ++column) {
        cells.push_back(m_grid.GetColumnCaption(column).toStdString());
    }
    return cells;
}

// Returns the text of every column of the row, in column order. Missing cells are whatever
// GetCellText returns.
std::vector<std::string> GridExchange::RowCells(int row) const {
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(m_grid.GetColumnCount()));
    for (int column = 0; column < m_grid.GetColumnCount(); ++column) {
        cells.push_back(m_grid.GetCellText(row, column).toStdString());
    }
    return cells;
}

// Collects rows 0 to GetRowCount()-1, each as RowCells gives it. Width measuring and the HTML
// table both take their rows from here.
std::vector<std::vector<std::string>> GridExchange::DataRows() const {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<std::size_t>(m_grid.GetRowCount()));
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        rows.push_back(RowCells(row));
    }
    return rows;
}

// The widths are measured over the captions and all data rows together. Every line formatted with
// them lines up, whichever row is printed.
std::vector<int> GridExchange::TextColumnWidths() const {
    return GridTextFormat::ColumnWidths(CaptionCells(), DataRows());
}

// The line value is either one of GridTextFormat's sentinels or a row index. Only the dash line
// needs no cells, so it is formatted from an empty list.
std::string GridExchange::FormatTextLine(const std::vector<int>& widths, int line, char separator) const {
    if (line == GridTextFormat::kDashLine) {
        return GridTextFormat::FormatLine(widths, {}, line, separator);
    }
    const auto cells = line == GridTextFormat::kCaptionLine ? CaptionCells() : RowCells(line);
    return GridTextFormat::FormatLine(widths, cells, line, separator);
}

// Calls the grid's own virtual widths and line formatting rather than this class's. This lets a
// derived grid's overrides shape the output. The widths are taken once so every line uses the same
// ones.
void GridExchange::WriteFixedText(std::ostream& out) const {
    const auto widths = m_grid.GetTextColumnWidths();
    const auto format = [&](int line) { return m_grid.FormatTextLine(widths, line, GridTextFormat::kNoSeparator); };
    // The dash line is built once and written both above and below the caption line.
    const std::string dashes = format(GridTextFormat::kDashLine);
    out << dashes << format(GridTextFormat::kCaptionLine) << dashes;
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        out << format(row);
    }
}

// Writes the caption line and then each row, with no dash lines. The widths are still passed
// because FormatTextLine takes them for every format.
void GridExchange::WriteDelimitedText(std::ostream& out, char separator) const {
    const auto widths = m_grid.GetTextColumnWidths();
    out << m_grid.FormatTextLine(widths, GridTextFormat::kCaptionLine, separator);
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        out << m_grid.FormatTextLine(widths, row, separator);
    }
}

// Builds the whole text in memory first, then hands it to GridListFile::Write in one call. The
// result is whatever Write reports.
bool GridExchange::WriteListFile(const std::filesystem::path& path, GridFileWrite mode, const TextWriter& write) {
    std::ostringstream text;
    write(text);
    return GridListFile::Write(path, text.str(), mode);
}

bool GridExchange::WriteFixedTextFile(const std::filesystem::path& path, GridFileWrite mode) const {
    return WriteListFile(path, mode, [this](std::ostream& out) { m_grid.WriteFixedText(out); });
}

bool GridExchange::WriteDelimitedTextFile(const std::filesystem::path& path, char separator, GridFileWrite mode) const {
    return WriteListFile(path, mode,
                         [this, separator](std::ostream& out) { m_grid.WriteDelimitedText(out, separator); });
}

// Captions become the table's header and each data row one table row. Take() hands the finished
// table over to the document.
void GridExchange::AddHtmlTable(CHObj& document, const GridHtmlStyles& styles) const {
    GridHtmlTable table(CaptionCells(), styles);
    for (const auto& cells : DataRows()) {
        table.AddRow(cells);
    }
    document.Add(table.Take());
}

// Only FileError is turned into false. Any other exception thrown while writing passes on to the
// caller.
bool GridExchange::WriteHtmlFile(const std::filesystem::path& path) const {
    CHtmlWriter document(path);
    GridHtmlStyles styles;
    styles.m_headerText.m_bold = true;
    m_grid.AddHtmlTable(document, styles);
    try {
        document.WriteFile();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// Each field list becomes a new row inserted at GetRowCount(). Cells are set at the index
// InsertRow returns, not at the requested position.
void GridExchange::AddRows(const std::vector<std::vector<std::string>>& rows) {
    for (const auto& fields : rows) {
        // An empty field list still inserts a row, with an empty first cell.
        const QString first = fields.empty() ? QString() : QString::fromStdString(fields[0]);
        const int row = m_grid.InsertRow(m_grid.GetRowCount(), first);
        // Extra fields are dropped. For example, five fields in a three-column grid set only
        // columns 1 and 2 here, since column 0 came with InsertRow.
        const int columns = std::min(static_cast<int>(fields.size()), m_grid.GetColumnCount());
        for (int column = 1; column < columns; ++column) {
            m_grid.SetCellText(row, column, QString::fromStdString(fields[column]));
        }
    }
}

void GridExchange::ReadFixedText(std::istream& in) {
    AddRows(GridTextFormat::ParseFixedText(in));
}

void GridExchange::ReadDelimitedText(std::istream& in, char separator) {
    AddRows(GridTextFormat::ParseDelimitedText(in, separator));
}

// When Read yields no text, the reader is never called and the result is false. Otherwise the
// result is true whatever the parsing added.
bool GridExchange::ReadListFile(const std::filesystem::path& path, const TextReader& read) {
    const auto text = GridListFile::Read(path);
    if (!text) {
        return false;
    }
    std::istringstream in(*text);
    read(in);
    return true;
}

bool GridExchange::ReadFixedTextFile(const std::filesystem::path& path) {
    return ReadListFile(path, [this](std::istream& in) { m_grid.ReadFixedText(in); });
}

bool GridExchange::ReadDelimitedTextFile(const std::filesystem::path& path, char separator) {
    return ReadListFile(path, [this, separator](std::istream& in) { m_grid.ReadDelimitedText(in, separator); });
}

// Rows go in the order GetSelectedRows returns them. The widths come from every row, so pasted
// columns align as in a full export.
void GridExchange::CopySelectedRows() const {
    const std::vector<int> rows = m_grid.GetSelectedRows();
    const auto widths = m_grid.GetTextColumnWidths();
    std::string text;
    for (const int row : rows) {
        if (!m_grid.IsPlaceholderRow(row)) {
            text += m_grid.FormatTextLine(widths, row, '\t');
        }
    }
    // When nothing is selected, or only the placeholder is, the clipboard keeps its old content.
    if (!text.empty()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
}
