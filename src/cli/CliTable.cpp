// savorbridge-cli: printing a list as fixed-width columns under dash lines.
#include "cli/CliTable.h"

#include "core/grid/GridTextFormat.h"

#include <ostream>

void PrintFixedTable(const std::vector<std::string>& captions, const std::vector<std::vector<std::string>>& rows,
                     std::ostream& out) {
    // Widths are measured over the captions and all rows together.
    const std::vector<int> widths = GridTextFormat::ColumnWidths(captions, rows);
    const std::string dashes =
        GridTextFormat::FormatLine(widths, {}, GridTextFormat::kDashLine, GridTextFormat::kNoSeparator);
    // A dash line goes above the captions and another below them.
    out << dashes
        << GridTextFormat::FormatLine(widths, captions, GridTextFormat::kCaptionLine, GridTextFormat::kNoSeparator)
        << dashes;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Each row passes its index in the argument where the header lines passed kDashLine or
        // kCaptionLine.
        out << GridTextFormat::FormatLine(widths, rows[row], static_cast<int>(row), GridTextFormat::kNoSeparator);
    }
}
