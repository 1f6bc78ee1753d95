// Writing grid rows as fixed-width or delimited lines, and reading them back.
#include "core/grid/GridTextFormat.h"

#include "core/platform/TextCodec.h"

#include <algorithm>

namespace {

// A line without its line break; files written on Windows end lines in "\r\n".
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    // Only one carriage return is taken off, and only at the very end, so a stray one inside a
    // cell stays in it.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

// Turns UTF-8 into one char32_t per character so that fixed-width columns can be cut by character
// position; each NextCodePoint call moves pos past one character.
std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    std::size_t pos = 0;
    while (pos < text.size()) {
        decoded.push_back(TextCodec::NextCodePoint(text, pos));
    }
    return decoded;
}

// The reverse of Decode, used on each field cut from a decoded line so that the fields come back
// as UTF-8.
std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (char32_t c : text) {
        TextCodec::AppendUtf8(encoded, c);
    }
    return encoded;
}

// Only spaces at the end are trimmed: the padding FormatFixedLine puts after each cell. A cell's
// own trailing spaces go with it, while leading ones stay.
std::u32string TrimTrailingSpaces(std::u32string text) {
    while (!text.empty() && text.back() == U' ') {
        text.pop_back();
    }
    return text;
}

void ReplaceAll(std::string& text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
}

} // namespace

// Counts characters, not bytes: "Éclair" is 7 bytes in UTF-8 and gives 6.
int GridTextFormat::TextLength(std::string_view text) {
    int length = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        TextCodec::NextCodePoint(text, pos);
        ++length;
    }
    return length;
}

// Example: captions "Name" and "Qty" with the one row "Éclair", "12" give 4 and 3 from the
// captions, then 6 and 3 after the row, then 7 and 4 after the added space.
std::vector<int> GridTextFormat::ColumnWidths(const std::vector<std::string>& captions,
                                              const std::vector<std::vector<std::string>>& rows) {
    std::vector<int> widths;
    for (const std::string& caption : captions) {
        widths.push_back(TextLength(caption));
    }
    for (const auto& cells : rows) {
        // A row with more cells than captions has its extra cells left out of the widths, and a
        // shorter row only widens the columns it has.
        for (std::size_t column = 0; column < std::min(cells.size(), widths.size()); ++column) {
            widths[column] = std::max(widths[column], TextLength(cells[column]));
        }
    }
    // The added character is the space between columns; the last column keeps it too, so every
    // fixed line ends in a space before its break.
    for (int& width : widths) {
        ++width;
    }
    return widths;
}

std::string GridTextFormat::FormatLine(const std::vector<int>& widths, const std::vector<std::string>& cells, int line,
                                       char separator) {
    if (separator == kNoSeparator) {
        return FormatFixedLine(widths, cells, line);
    }
    return FormatDelimitedLine(cells, line, separator);
}

std::string GridTextFormat::FormatFixedLine(const std::vector<int>& widths, const std::vector<std::string>& cells,
                                            int line) {
    // Every fixed line, whether data, caption or dash line, starts with three spaces; ColumnStarts
    // needs at least two before the first dash.
    std::string out = "   ";
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const int width = widths[column];
        // The dash line has width-1 dashes per column, so its padding leaves exactly one space
        // after each run, which is what ColumnStarts splits on. Missing cells are written empty,
        // so every line has the full width.
        std::string cell = line == kDashLine ? std::string(static_cast<std::size_t>(std::max(width - 1, 0)), '-')
                                             : (column < cells.size() ? cells[column] : std::string());
        // Padding goes negative when a cell is longer than widths allow, for instance when the
        // widths were not taken from these cells; max then writes no padding.
        const int padding = width - TextLength(cell);
        out += cell;
        out.append(static_cast<std::size_t>(std::max(padding, 0)), ' ');
    }
    out += '\n';
    return out;
}

std::string GridTextFormat::FormatDelimitedLine(const std::vector<std::string>& cells, int line, char separator) {
    std::string out;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) {
            out += separator;
        }
        // Captions are written as they are and never quoted; only data cells go through
        // DelimitedCell.
        out += line == kCaptionLine ? cells[column] : DelimitedCell(cells[column], separator);
    }
    out += '\n';
    return out;
}

std::string GridTextFormat::DelimitedCell(const std::string& text, char separator) {
    // An empty cell of a tab-separated line is written as one space, so two tabs never stand side
    // by side.
    if (text.empty() && separator == '\t') {
        return " ";
    }
    // A cell that starts with a double quote is quoted too: unquoted, the
    // reader would take it for a quoted field and cut it at its next quote.
    const bool quoted = text.find(separator) != std::string::npos || (!text.empty() && text.front() == '"');
    if (!quoted) {
        return text;
    }
    std::string cell = text;
    // Double quotes inside the cell become single quotes, so the only double quotes are the two
    // around it. DelimitedFields turns single quotes back, so any single quote in a quoted cell
    // reads back as a double one.
    ReplaceAll(cell, '"', '\'');
    return '"' + cell + '"';
}

// Example: the dash line "   ------ --- " of widths 7 and 4 has its first dash at 3 and spaces at
// 9 and 13, giving starts 3, 10 and 14.
std::vector<std::size_t> GridTextFormat::ColumnStarts(const std::u32string& dashLine) {
    std::vector<std::size_t> starts;
    const std::size_t first = dashLine.find(U'-');
    // A dash line must be indented by at least two characters to give columns;
    // the export indents it by three.
    if (first == std::u32string::npos || first < 2) {
        return starts;
    }
    starts.push_back(first);
    // Each space ends a column, so the next one starts one past it. The dash line's own trailing
    // space adds a start at its end, which FixedFields drops because no row reaches past it.
    for (std::size_t pos = first; pos < dashLine.size(); ++pos) {
        if (dashLine[pos] == U' ') {
            starts.push_back(pos + 1);
        }
    }
    return starts;
}

std::vector<std::string> GridTextFormat::FixedFields(const std::u32string& line,
                                                     const std::vector<std::size_t>& starts) {
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t start = starts[i];
        if (start >= line.size()) {
            break;
        }
        // The end stops one before the next start to leave out the separating space; the last
        // column runs to the end of the line. With starts 3, 10 and 14, "   Éclair 12  " gives
        // "Éclair" and "12".
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] - 1 : line.size();
        const std::size_t length = end > start ? end - start : 0;
        fields.push_back(Encode(TrimTrailingSpaces(line.substr(start, length))));
    }
    return fields;
}

std::vector<std::vector<std::string>> GridTextFormat::ParseFixedText(std::istream& in) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> starts;
    std::string line;
    // Reading stops at the first empty line or the end of the stream. Lines before the first one
    // holding three dashes are skipped, and that dash line fixes the column starts for every row
    // after it.
    while (ReadLine(in, line) && !line.empty()) {
        if (!starts.empty()) {
            rows.push_back(FixedFields(Decode(line), starts));
            continue;
        }
        if (line.find("---") == std::string::npos) {
            continue;
        }
        starts = ColumnStarts(Decode(line));
        // The caption line and the second dash line follow the first dash line.
        std::string skipped;
        // When either line is missing or empty, no rows follow and reading ends.
        if (!ReadLine(in, skipped) || skipped.empty() || !ReadLine(in, skipped) || skipped.empty()) {
            break;
        }
    }
    return rows;
}

std::vector<std::string> GridTextFormat::DelimitedFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (true) {
        // A field that opens with a quote runs to the next quote, and whatever stands between that
        // quote and the next separator is not kept. Without a closing quote the field takes the
        // rest of the line.
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            std::string field(
                line.substr(pos + 1, close == std::string_view::npos ? std::string_view::npos : close - pos - 1));
            ReplaceAll(field, '\'', '"');
            fields.push_back(std::move(field));
            const std::size_t next = close == std::string_view::npos ? close : line.find(separator, close);
            if (next == std::string_view::npos) {
                break;
            }
            pos = next + 1;
            continue;
        }
        // A line ending in a separator gives a last, empty field.
        const std::size_t next = line.find(separator, pos);
        fields.emplace_back(line.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos));
        if (next == std::string_view::npos) {
            break;
        }
        pos = next + 1;
    }
    return fields;
}

std::vector<std::vector<std::string>> GridTextFormat::ParseDelimitedText(std::istream& in, char separator) {
    std::vector<std::vector<std::string>> rows;
    std::string line;
    // The first line holds the captions and is dropped; after it, the first empty line ends the
    // rows.
    if (!ReadLine(in, line)) {
        return rows;
    }
    while (ReadLine(in, line) && !line.empty()) {
        rows.push_back(DelimitedFields(line, separator));
    }
    return rows;
}
