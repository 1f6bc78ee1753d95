// Text in the settings' styles, as the rich-text view shows it and the RTF writer writes it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CRtfWriter;
class CSettings;

// Text in the fourteen styles of the settings: styled paragraphs, and
// tab-separated lines laid out as table rows. The RTF writer writes it and
// the rich-text view shows it, so both take the text and its styles from
// the one place that makes them.
class StyledText {
public:
    enum class Kind { Paragraph, Table };
    using Tabs = std::array<double, 3>;

    struct Block {
        Kind kind = Kind::Paragraph;
        std::string text;
        int style = 0;
        // The tab stops, in inches, a table's cells start at; none for the
        // settings' own.
        std::optional<Tabs> tabs;
    };

    // A part of a table's text: a row of cells, or the text between rows.
    struct TablePart {
        std::string text;
        std::vector<std::string> cells;
        bool IsRow() const { return !cells.empty(); }
    };

    void AddParagraph(std::string text, int style);
    void AddTable(std::string text, int style, std::optional<Tabs> tabs = std::nullopt);
    void Append(const StyledText& other);

    const std::vector<Block>& Blocks() const { return m_blocks; }
    bool Empty() const { return m_blocks.empty(); }
    // The text without its styles; a table as its tab-separated lines.
    std::string PlainText() const;
    // True when the text has a line break.
    bool HasSeveralLines() const;

    // The blocks as styled paragraphs and table paragraphs, after the
    // writer's header.
    void WriteTo(CRtfWriter& writer) const;
    // A whole RTF document in the settings' styles.
    std::string Rtf(const CSettings& settings) const;

    // A table's text cut the way the RTF writer lays it out: a line feed ends
    // a row, a tab starts the next cell (or the row, outside one), a pilcrow
    // breaks a cell's text into paragraphs, and the text only starts in a row
    // when its first character is no line feed.
    static std::vector<TablePart> TableParts(std::string_view text);

private:
    std::vector<Block> m_blocks;
};
