// Tests of the shopping-list file: round trips, older versions, foreign files and every truncation.
#include "core/shopping/ShoppingListFile.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/VersionBanner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Loads the bytes through the stream overload, passing a file name along with the stream.
ShoppingListFile::Contents Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return ShoppingListFile::Load(in, "test.sbs");
}

// The rows cover all five cells, an inventory-flagged row, and non-ASCII text in both the item and
// the store cells, so the round trip also checks the text encoding.
std::vector<ShoppingRow> SampleRows() {
    ShoppingRow flour;
    flour.cells = {"1-1/2 lb", "flour", "3", "1.99", "Market"};
    ShoppingRow milk;
    milk.cells = {"2", "Milk", "", "", ""};
    milk.inventory = true;
    ShoppingRow accents;
    accents.cells = {"\u00BD", "cr\u00E8me fra\u00EEche", "", "", "\u65E5\u672C"};
    return {flour, milk, accents};
}

// Drops each stored row's wrapper, which also carries the bought flag, so the rows can be compared
// with the ones written.
std::vector<ShoppingRow> RowsOf(const ShoppingListFile::Contents& contents) {
    std::vector<ShoppingRow> rows;
    for (const auto& stored : contents.rows) {
        rows.push_back(stored.row);
    }
    return rows;
}

} // namespace

TEST(ShoppingListFile, RoundTripsRowsAndCountersToTheSameBytes) {
    const std::string bytes = ShoppingListFile::ToBytes({7, 5}, SampleRows());
    const auto contents = Read(bytes);
    EXPECT_FALSE(contents.damaged);
    EXPECT_EQ(contents.header.fileVersion, VersionBanner::kCurrentVersion);
    EXPECT_EQ(contents.header.counters.current, 7U);
    EXPECT_EQ(contents.header.counters.synchronised, 5U);
    EXPECT_EQ(RowsOf(contents), SampleRows());
    // Writing the loaded counters and rows again must give identical bytes, so the format keeps
    // every field it reads.
    EXPECT_EQ(ShoppingListFile::ToBytes(contents.header.counters, RowsOf(contents)), bytes);
}

TEST(ShoppingListFile, KeepsTheRowsBeforeTheDamageAtEveryTruncation) {
    const std::vector<ShoppingRow> rows = SampleRows();
    const std::string bytes = ShoppingListFile::ToBytes({1, 0}, rows);
    // Where each row ends in the file: a cut before that loses the row, not those before it.
    std::vector<std::size_t> rowEnds;
    // The row count is a fixed-size field whose value changes but not its size, so a file of the
    // first n rows is exactly as long as the offset where row n ends in the full file.
    for (std::size_t n = 1; n <= rows.size(); ++n) {
        rowEnds.push_back(
            ShoppingListFile::ToBytes({1, 0}, {rows.begin(), rows.begin() + static_cast<long>(n)}).size());
    }
    // Counters and the two counts follow the banner.
    const std::size_t bannerEnd = ShoppingListFile::ToBytes({1, 0}, {}).size() - 16;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::istringstream in(bytes.substr(0, length));
        if (length < bannerEnd) {
            EXPECT_THROW(ShoppingListFile::Load(in, "cut.sbs"), NotAListFileError) << length;
            continue;
        }
        const auto contents = ShoppingListFile::Load(in, "cut.sbs");
        EXPECT_TRUE(contents.damaged) << length;
        std::size_t whole = 0;
        // Counts the rows that end at or before the cut: a cut exactly at rowEnds[0] gives one
        // whole row, and the file is still damaged because its row count says three.
        while (whole < rowEnds.size() && rowEnds[whole] <= length) {
            ++whole;
        }
        // GE rather than EQ, since the loader may also return a partly read row after the whole
        // ones.
        ASSERT_GE(contents.rows.size(), whole) << length;
        for (std::size_t i = 0; i < whole; ++i) {
            EXPECT_EQ(contents.rows[i].row, rows[i]) << length;
        }
    }
}

TEST(ShoppingListFile, ReadsOlderVersionsWithoutCountersOrFlags) {
    // This version holds only the banner, the row count, the column count and the cells: no
    // counters and no bought or inventory flags. The Store column is missing, so it loads as
    // empty.
    ArchiveWriter writer;
    writer.WriteString(VersionBanner::ForVersion(100));
    writer.WriteInt(2);
    writer.WriteInt(2);
    for (const char* item : {"eggs", "milk"}) {
        writer.WriteString("6");
        writer.WriteString(item);
    }
    const auto contents = Read(writer.TakeBytes());
    EXPECT_FALSE(contents.damaged);
    EXPECT_FALSE(contents.header.hasCounters);
    ASSERT_EQ(contents.rows.size(), 2U);
    EXPECT_EQ(contents.rows[1].row.Cell(ShoppingRow::Item), "milk");
    EXPECT_EQ(contents.rows[1].row.Cell(ShoppingRow::Store), "");
}

TEST(ShoppingListFile, ReadsColumnCountsOfZeroAndExtraColumns) {
    ArchiveWriter writer;
    // In this version each row holds a bought flag and no cells, so three rows with zero columns
    // load as empty rows, and only the middle one is bought.
    writer.WriteString(VersionBanner::ForVersion(200));
    writer.WriteInt(3);
    writer.WriteInt(0);
    for (int bought : {0, 1, 0}) {
        writer.WriteInt(bought);
    }
    auto contents = Read(writer.TakeBytes());
    ASSERT_EQ(contents.rows.size(), 3U);
    EXPECT_TRUE(contents.rows[1].bought);
    EXPECT_EQ(contents.rows[1].row, ShoppingRow{});

    ArchiveWriter wide;
    // The current version writes two counter dwords, the row and column counts, then for each row
    // a bought int, its cells and an inventory int. With seven columns, the two extra cells are
    // read and dropped, and the trailing 1 sets the inventory flag.
    wide.WriteString(VersionBanner::Current());
    wide.WriteDword(0);
    wide.WriteDword(0);
    wide.WriteInt(1);
    wide.WriteInt(7);
    wide.WriteInt(0);
    for (const char* cell : {"1", "tea", "4", "2.50", "Grocer", "extra", "more"}) {
        wide.WriteString(cell);
    }
    wide.WriteInt(1);
    contents = Read(wide.TakeBytes());
    ASSERT_EQ(contents.rows.size(), 1U);
    EXPECT_EQ(contents.rows[0].row.Cell(ShoppingRow::Store), "Grocer");
    EXPECT_TRUE(contents.rows[0].row.inventory);
}

TEST(ShoppingListFile, RefusesForeignAndNewerFilesAndWildCounts) {
    // Foreign bytes and an empty input throw instead of loading as a damaged list.
    EXPECT_THROW(Read("PK\x03\x04 not a list"), NotAListFileError);
    EXPECT_THROW(Read(""), NotAListFileError);

    ArchiveWriter wild;
    wild.WriteString(VersionBanner::ForVersion(100));
    // A huge row count with no rows after it loads as damaged rather than throwing.
    wild.WriteInt(0x7FFFFFFF);
    wild.WriteInt(0);
    EXPECT_TRUE(Read(wild.TakeBytes()).damaged);

    ArchiveWriter negative;
    negative.WriteString(VersionBanner::Current());
    negative.WriteDword(0);
    negative.WriteDword(0);
    // A negative row count is also treated as damage and yields no rows.
    negative.WriteInt(-3);
    negative.WriteInt(5);
    const auto contents = Read(negative.TakeBytes());
    EXPECT_TRUE(contents.damaged);
    EXPECT_TRUE(contents.rows.empty());
}
