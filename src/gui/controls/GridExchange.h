// The grid's text and HTML exchange: the clipboard, list files and HTML tables.
#pragma once

#include "core/grid/GridHtmlTable.h"
#include "core/grid/GridListFile.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class CGridEx;

// Writes a grid's captions and data rows as fixed-width text, delimited text
// and an HTML table, and reads rows back from such text; the placeholder row
// never goes out. Every export is made of the grid's own virtual operations
// (the column widths, each line, the whole text), so that a derived grid that
// overrides one of them changes every export built on it.
class GridExchange {
public:
    explicit GridExchange(CGridEx& grid);

    std::vector<int> TextColumnWidths() const;
    std::string FormatTextLine(const std::vector<int>& widths, int line, char separator) const;
    void WriteFixedText(std::ostream& out) const;
    void WriteDelimitedText(std::ostream& out, char separator) const;
    bool WriteFixedTextFile(const std::filesystem::path& path, GridFileWrite mode) const;
    bool WriteDelimitedTextFile(const std::filesystem::path& path, char separator, GridFileWrite mode) const;
    void AddHtmlTable(CHObj& document, const GridHtmlStyles& styles) const;
    bool WriteHtmlFile(const std::filesystem::path& path) const;

    // Read rows go after the data rows, before the placeholder row.
    void ReadFixedText(std::istream& in);
    void ReadDelimitedText(std::istream& in, char separator);
    bool ReadFixedTextFile(const std::filesystem::path& path);
    bool ReadDelimitedTextFile(const std::filesystem::path& path, char separator);

    // The selected data rows as tab-separated lines, on the clipboard.
    void CopySelectedRows() const;

private:
    using TextWriter = std::function<void(std::ostream&)>;
    using TextReader = std::function<void(std::istream&)>;

    static bool WriteListFile(const std::filesystem::path& path, GridFileWrite mode, const TextWriter& write);
    static bool ReadListFile(const std::filesystem::path& path, const TextReader& read);

    std::vector<std::string> CaptionCells() const;
    std::vector<std::string> RowCells(int row) const;
    std::vector<std::vector<std::string>> DataRows() const;
    void AddRows(const std::vector<std::vector<std::string>>& rows);

    CGridEx& m_grid;
};
