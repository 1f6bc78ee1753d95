// Tests of the grid's fixed-width and delimited text formats, written and read back.
#include "core/grid/GridTextFormat.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// kNoSeparator selects the fixed-width layout. A row's index is passed as its line kind, while
// kDashLine and kCaptionLine pick the dash and caption lines.
std::string FixedText(const std::vector<std::string>& captions, const Rows& rows) {
    const std::vector<int> widths = GridTextFormat::ColumnWidths(captions, rows);
    const auto none = GridTextFormat::kNoSeparator;
    const std::string dashes = GridTextFormat::FormatLine(widths, {}, GridTextFormat::kDashLine, none);
    std::string text =
        dashes + GridTextFormat::FormatLine(widths, captions, GridTextFormat::kCaptionLine, none) + dashes;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        text += GridTextFormat::FormatLine(widths, rows[row], static_cast<int>(row), none);
    }
    return text;
}

Rows ParseFixed(const std::string& text) {
    std::istringstream in(text);
    return GridTextFormat::ParseFixedText(in);
}

Rows ParseDelimited(const std::string& text, char separator) {
    std::istringstream in(text);
    return GridTextFormat::ParseDelimitedText(in, separator);
}

TEST(GridTextFormatTest, FixedWidthLinesAreIndentedAndPadded) {
    // Each line starts with three spaces. A column's width is its longest text plus one: "Flour"
    // gives 6 and "Qty" gives 4. Dash runs are one shorter than the width and are followed by a
    // space, and cells are padded with spaces to the width.
    EXPECT_EQ(FixedText({"Item", "Qty"}, {{"Flour", "2"}, {"Egg", ""}}), "   ----- --- \n"
                                                                         "   Item  Qty \n"
                                                                         "   ----- --- \n"
                                                                         "   Flour 2   \n"
                                                                         "   Egg       \n");
}

TEST(GridTextFormatTest, ColumnWidthsCountCharactersAndLeaveRoomForASpace) {
    // Widths count characters, not bytes: "Crème fraîche" has 13 characters, so its column is 14,
    // and "10 dozen" gives 9. The row {"Flour"} widens only the first column, to 6.
    EXPECT_EQ(GridTextFormat::ColumnWidths({"Item", "Qty"}, {}), (std::vector<int>{5, 4}));
    EXPECT_EQ(GridTextFormat::ColumnWidths({"Item", "Qty"}, {{"Crème fraîche", "2"}, {"Egg", "10 dozen"}}),
              (std::vector<int>{14, 9}));
    // A short row widens only the columns it has; cells beyond the captions
    // have no column to widen.
    EXPECT_EQ(GridTextFormat::ColumnWidths({"Item", "Qty"}, {{"Flour"}, {"Egg", "1", "surplus text"}}),
              (std::vector<int>{6, 4}));
}

TEST(GridTextFormatTest, FixedWidthExportReadsBackWithTrailingSpacesRemoved) {
    const Rows rows{{"Crème fraîche", "1 cup", "dairy "}, {"Salt", "", "spice"}, {"", "2", ""}};
    // The trailing space of "dairy " is lost when read back, but empty cells keep their place.
    EXPECT_EQ(ParseFixed(FixedText({"Item", "Amount", "Aisle"}, rows)),
              (Rows{{"Crème fraîche", "1 cup", "dairy"}, {"Salt", "", "spice"}, {"", "2", ""}}));
}

TEST(GridTextFormatTest, FixedWidthReadingSkipsLinesBeforeTheDashLineAndStopsAtAnEmptyLine) {
    const std::string text = "Shopping list\r\n"
                             "   ---- --\r\n"
                             "   Item #\r\n"
                             "   ---- --\r\n"
                             "   Milk 1\r\n"
                             "\r\n"
                             "   Eggs 2\r\n";
    // "Shopping list" comes before the first dash line and is skipped. The \r\n line endings are
    // handled, and reading stops at the empty line, so "Eggs 2" is never read.
    EXPECT_EQ(ParseFixed(text), (Rows{{"Milk", "1"}}));
}

TEST(GridTextFormatTest, DashLineStartingAtPositionZeroOrOneGivesNoColumns) {
    for (const std::string indent : {"", " "}) {
        const std::string text = indent + "---- --\nItem #\n---- --\nnot a row\n   ---- --\n   Item #\n"
                                          "   ---- --\n   Milk 1\n";
        // A dash line starting at position 0 or 1 gives no columns. The lines after it are passed
        // over until the indented dash line starts the real table.
        EXPECT_EQ(ParseFixed(text), (Rows{{"Milk", "1"}})) << "indent " << indent.size();
    }
}

TEST(GridTextFormatTest, DelimitedCellsAreQuotedWhenTheyHoldTheSeparator) {
    struct Case {
        char separator;
        std::vector<std::string> cells;
        std::string line;
    };
    const Case cases[] = {
        {',', {"salt, \"fine\"", "1"}, "\"salt, 'fine'\",1\n"},
        {',', {"plain", "two words"}, "plain,two words\n"},
        {'\t', {"", "x", ""}, " \tx\t \n"},
        {',', {"", "x"}, ",x\n"},
        {',', {"\"quoted\" start", "x"}, "\"'quoted' start\",x\n"},
    };
    for (const Case& c : cases) {
        // A cell that holds the separator, or that starts with a double quote, is wrapped in
        // quotes, and its inner double quotes become single quotes. An empty cell is written as a
        // space when the separator is a tab, but left empty when it is a comma.
        EXPECT_EQ(GridTextFormat::FormatLine({}, c.cells, 0, c.separator), c.line) << c.line;
    }
    // Caption lines are never quoted, even when a caption holds the separator.
    EXPECT_EQ(GridTextFormat::FormatLine({}, {"a,b", ""}, GridTextFormat::kCaptionLine, '\t'), "a,b\t\n");
    EXPECT_EQ(GridTextFormat::FormatLine({}, {"a,b", "c"}, GridTextFormat::kCaptionLine, ','), "a,b,c\n");
}

TEST(GridTextFormatTest, DelimitedReadingRestoresQuotedCells) {
    const std::string text = "Item,Qty\n\"salt, 'fine'\",1\nplain,2,surplus\n\"'quoted' start\",x\nlast\n\nafter";
    // The first line is taken as captions and dropped. Surplus cells are kept, quoted cells get
    // their double quotes back, and reading stops at the empty line, so "after" is left out.
    EXPECT_EQ(ParseDelimited(text, ','),
              (Rows{{"salt, \"fine\"", "1"}, {"plain", "2", "surplus"}, {"\"quoted\" start", "x"}, {"last"}}));
}

TEST(GridTextFormatTest, DelimitedExportReadsBack) {
    const Rows rows{{"a, \"b\"", "c"}, {"\"d\"", ""}, {"e\tf", "g"}};
    for (const char separator : {',', '\t', ';'}) {
        std::string text = "Caption A" + std::string(1, separator) + "Caption B\n";
        for (std::size_t row = 0; row < rows.size(); ++row) {
            text += GridTextFormat::FormatLine({}, rows[row], static_cast<int>(row), separator);
        }
        const Rows read = ParseDelimited(text, separator);
        ASSERT_EQ(read.size(), rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // A tab-separated empty cell was written as a space and reads back as " ". A cell such
            // as "e\tf" survives because it is quoted when the tab is its separator.
            const std::string second = separator == '\t' && rows[row][1].empty() ? " " : rows[row][1];
            EXPECT_EQ(read[row], (std::vector<std::string>{rows[row][0], second})) << separator << row;
        }
    }
}

TEST(GridTextFormatTest, UnclosedQuoteRunsToTheEndOfTheLine) {
    // With no closing quote, the cell runs to the end of its line, and the comma inside it does
    // not split it.
    EXPECT_EQ(ParseDelimited("h\n\"open, field\n", ','), (Rows{{"open, field"}}));
}

} // namespace
