// Tests that the grid's exports and imports go through the operations a derived grid may override.
#include "gui/controls/GridExchange.h"

#include "gui/controls/CGridEx.h"
#include "support/TempDir.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A list that writes its rows its own way, as a derived grid may: every
// column is eight characters wide, each data line carries a mark, its table
// has italic cells, and it counts the texts it is given to read.
class MarkedGrid : public CGridEx {
public:
    // Every column is 8 characters wide, whatever its contents.
    std::vector<int> GetTextColumnWidths() const override { return std::vector<int>(GetColumnCount(), 8); }

    // The expected exports show header and rule lines without the mark, so these reach this method
    // with a negative line number. Only data lines (line >= 0) get the ">" prefix.
    std::string FormatTextLine(const std::vector<int>& widths, int line, char separator) const override {
        const std::string text = CGridEx::FormatTextLine(widths, line, separator);
        return line >= 0 ? ">" + text : text;
    }

    // The styles passed in are ignored and replaced by ones with italic body text. The page test
    // looks for exactly that.
    void AddHtmlTable(CHObj& document, const GridHtmlStyles&) const override {
        GridHtmlStyles italic;
        italic.m_bodyText.m_italic = true;
        CGridEx::AddHtmlTable(document, italic);
    }

    // Counts each call, then lets the base grid do the actual reading.
    void ReadDelimitedText(std::istream& in, char separator) override {
        ++m_reads;
        CGridEx::ReadDelimitedText(in, separator);
    }

    int m_reads = 0;
};

// Reads the whole file in binary, so line endings are compared exactly as written.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GridExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_grid.InsertColumn(0, "Item");
        m_grid.InsertColumn(1, "Qty");
        // The placeholder row sits after the data rows. It is not exported, and after a read it
        // moves down to stay last.
        m_grid.SetPlaceholderRow(true);
        m_grid.SetCellText(m_grid.InsertRow(0, "Flour"), 1, "2");
        m_grid.SetCellText(m_grid.InsertRow(1, "milk"), 1, "10");
    }

    MarkedGrid m_grid;
    TempDir m_dir;
};

TEST_F(GridExchangeTest, EveryTextExportIsMadeOfTheGridsOwnWidthsAndLines) {
    // Each column occupies 8 characters: a rule of 7 dashes plus a space, and headers and cells
    // padded to 8. Only the two data lines carry ">". The placeholder row does not appear.
    const std::string fixed = "   ------- ------- \n"
                              "   Item    Qty     \n"
                              "   ------- ------- \n"
                              ">   Flour   2       \n"
                              ">   milk    10      \n";
    std::ostringstream out;
    m_grid.WriteFixedText(out);
    EXPECT_EQ(out.str(), fixed);
    // The file export must match the stream export byte for byte.
    ASSERT_TRUE(m_grid.WriteFixedTextFile(m_dir / "list.txt", GridFileWrite::Replace));
    EXPECT_EQ(Contents(m_dir / "list.txt"), fixed);
    ASSERT_TRUE(m_grid.WriteDelimitedTextFile(m_dir / "list.csv", ',', GridFileWrite::Replace));
    // The delimited export uses the same per-line formatting, so the marks appear here too, with a
    // comma in place of padding.
    EXPECT_EQ(Contents(m_dir / "list.csv"), "Item,Qty\n>Flour,2\n>milk,10\n");

    m_grid.selectAll();
    // The clipboard copy has no header, separates cells with tabs, and still carries the marks.
    m_grid.CopySelectedRows();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ">Flour\t2\n>milk\t10\n");
}

TEST_F(GridExchangeTest, TheHtmlFileHoldsTheGridsOwnTable) {
    ASSERT_TRUE(m_grid.WriteHtmlFile(m_dir / "list.html"));
    const std::string page = Contents(m_dir / "list.html");
    EXPECT_NE(page.find("<i>Flour</i>"), std::string::npos);
}

TEST_F(GridExchangeTest, AListFileIsReadByTheGridsOwnReader) {
    // The header line "Item,Qty" does not become a row. Eggs is appended after the existing two
    // rows, so it lands at row 2. The row count of 3 does not include the placeholder, which now
    // sits at 3.
    ASSERT_TRUE(m_grid.ReadDelimitedTextFile(m_dir.Write("list.csv", "Item,Qty\nEggs,9\n"), ','));
    EXPECT_EQ(m_grid.m_reads, 1);
    EXPECT_EQ(m_grid.GetRowCount(), 3);
    EXPECT_EQ(m_grid.GetCellText(2, 0), "Eggs");
    EXPECT_TRUE(m_grid.IsPlaceholderRow(3));
    // A missing file returns false before the reader is called, so the counter stays at 1.
    EXPECT_FALSE(m_grid.ReadDelimitedTextFile(m_dir / "missing.csv", ','));
    EXPECT_EQ(m_grid.m_reads, 1);
}

} // namespace
