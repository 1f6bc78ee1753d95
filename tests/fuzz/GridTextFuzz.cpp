// The list files of the user's grids against arbitrary bytes: read as the
// fixed-width form and as lines delimited by commas and by tabs. The grid
// hands these parsers UTF-8 (a Windows-1252 list is converted first), so raw
// bytes cover more than they can meet. The rows read must write as a list
// again that reads back to as many rows, and from that first write on a list
// must read and write to the very same bytes. (The first write may differ from
// the input: short rows are filled, trailing spaces trimmed, quotes turned
// into apostrophes.)
#include "core/grid/GridTextFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr char kCaption[] = "Caption";
constexpr std::size_t kMostCells = 4096;

std::size_t ColumnCount(const Rows& rows) {
    std::size_t columns = 0;
    for (const auto& row : rows) {
        columns = std::max(columns, row.size());
    }
    return columns;
}

// As the grid exports: each column one character wider than its widest cell.
std::vector<int> Widths(const Rows& rows, std::size_t columns) {
    std::vector<int> widths(columns, GridTextFormat::TextLength(kCaption) + 1);
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], GridTextFormat::TextLength(row[column]) + 1);
        }
    }
    return widths;
}

std::string FixedText(const Rows& rows, std::size_t columns) {
    const std::vector<int> widths = Widths(rows, columns);
    const auto none = GridTextFormat::kNoSeparator;
    const std::string dashes = GridTextFormat::FormatLine(widths, {}, GridTextFormat::kDashLine, none);
    const std::vector<std::string> captions(columns, kCaption);
    std::string text =
        dashes + GridTextFormat::FormatLine(widths, captions, GridTextFormat::kCaptionLine, none) + dashes;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        text += GridTextFormat::FormatLine(widths, rows[row], static_cast<int>(row), none);
    }
    return text;
}

// Every row has a cell in every column of the grid, empty where the list
// line was short.
std::string DelimitedText(const Rows& rows, std::size_t columns, char separator) {
    const std::vector<std::string> captions(columns, kCaption);
    std::string text = GridTextFormat::FormatLine({}, captions, GridTextFormat::kCaptionLine, separator);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::vector<std::string> cells = rows[row];
        cells.resize(columns);
        text += GridTextFormat::FormatLine({}, cells, static_cast<int>(row), separator);
    }
    return text;
}

// The fixed-width form when separator is GridTextFormat::kNoSeparator, as for
// FormatLine.
Rows Parse(const std::string& text, char separator) {
    std::istringstream in(text);
    if (separator == GridTextFormat::kNoSeparator) {
        return GridTextFormat::ParseFixedText(in);
    }
    return GridTextFormat::ParseDelimitedText(in, separator);
}

std::string Write(const Rows& rows, std::size_t columns, char separator) {
    if (separator == GridTextFormat::kNoSeparator) {
        return FixedText(rows, columns);
    }
    return DelimitedText(rows, columns, separator);
}

void Check(const std::string& bytes, char separator) {
    const Rows rows = Parse(bytes, separator);
    if (rows.empty()) {
        return;
    }
    // A grid has two columns at the least (the ingredient grid has four). With
    // one, an empty cell would be written as an empty line, which ends a list.
    const std::size_t columns = std::max<std::size_t>(ColumnCount(rows), 2);
    // Writing gives every row every column: one wide line among many short
    // ones would make the writing, not the reading, the work of the run.
    if (rows.size() * columns > kMostCells) {
        return;
    }
    const std::string written = Write(rows, columns, separator);
    const Rows again = Parse(written, separator);
    if (again.size() != rows.size() || ColumnCount(again) != columns || Write(again, columns, separator) != written) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char separator : {GridTextFormat::kNoSeparator, ',', '\t'}) {
        Check(bytes, separator);
    }
    return 0;
}
