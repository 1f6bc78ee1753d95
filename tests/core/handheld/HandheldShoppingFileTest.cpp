// The handheld's shopping list database: its byte layout, the cuts it makes, flags, and byte-identical round trips.
#include "core/handheld/HandheldShoppingFile.h"

#include "support/ByteString.h"
#include "support/IndependentPalmReader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = HandheldShoppingFile::Row;

// Flour fills all five cells, beans sets the first flag, and "Café crème" checks how accented text
// is stored.
std::vector<Row> SampleRows() {
    Row flour{{"2 lb", "flour", "7", "1.99", "Corner Shop"}, false, false};
    Row beans{{"3", "Canned beans", "", "", ""}, true, false};
    Row cafe{{"1", "Café crème", "", "", ""}, false, false};
    return {flour, beans, cafe};
}

// The counters {6, 4} are expected in the header's modificationDate and modificationNumber fields.
HandheldShoppingFile::Written Write(const std::vector<Row>& rows) {
    return HandheldShoppingFile::ToDatabase({6, 4}, rows, 0);
}

// Appends the zero that ends each cell in a row record.
std::string Text(const std::string& text) {
    return text + std::string(1, '\0');
}

TEST(HandheldShoppingFileTest, LaysOutTheHeaderBlockAndOneRecordPerRow) {
    const PalmDatabase database = Write(SampleRows()).database;
    EXPECT_EQ(database.name, "Savorbridge Shopping List");
    EXPECT_EQ(database.type, "SBSL");
    EXPECT_EQ(database.creator, "SBRK");
    EXPECT_EQ(database.version, 3);
    EXPECT_EQ(database.modificationDate, 6U);
    EXPECT_EQ(database.modificationNumber, 4U);
    // The bytes 20, 42 and 100 equal the cell limits that the cutting test uses for cells 0, 1 and
    // 2.
    EXPECT_EQ(database.appInfo, Bytes({3, 20, 42, 100, 0, 3}));
    ASSERT_EQ(database.records.size(), 3U);
    EXPECT_EQ(database.records[0].data,
              Bytes({9, 0}) + Text("2 lb") + Text("flour") + Text("7") + Text("1.99") + Text("Corner Shop"));
    // The beans row's set first flag writes 2 in the second byte, where flour's unset one writes
    // 0.
    EXPECT_EQ(database.records[1].data,
              Bytes({9, 2}) + Text("3") + Text("Canned beans") + Text("") + Text("") + Text(""));
    // The 12 bytes are "1", its zero, and "Café crème" at one byte per character, with the accents
    // stored as the single bytes 0xE9 and 0xE8.
    EXPECT_EQ(database.records[2].data.substr(2, 12), Text("1") + "Caf\xE9 cr\xE8me");
    for (std::size_t i = 0; i < database.records.size(); ++i) {
        // Unique ids start at 1 and no attributes are set.
        EXPECT_EQ(database.records[i].uniqueId, i + 1);
        EXPECT_EQ(database.records[i].attributes, 0);
    }
}

TEST(HandheldShoppingFileTest, CutsEachCellToItsFieldAndSaysSo) {
    struct Case {
        std::size_t cell;
        std::size_t fieldSize;
    };
    // Cells 0, 1, 2 and 4 are checked against their field sizes. A text one shorter than the field
    // fits; a text of the full size is cut to size minus one and flagged.
    for (const Case& c : {Case{0, 20}, Case{1, 42}, Case{2, 100}, Case{4, 100}}) {
        Row fits;
        fits.cells[c.cell] = std::string(c.fieldSize - 1, 'x');
        EXPECT_FALSE(Write({fits}).truncated) << c.cell;
        Row cut;
        cut.cells[c.cell] = std::string(c.fieldSize, 'x');
        const HandheldShoppingFile::Written written = Write({cut});
        EXPECT_TRUE(written.truncated) << c.cell;
        const auto read = HandheldShoppingFile::FromDatabase(written.database, "l.pdb");
        EXPECT_EQ(read.rows.at(0).cells[c.cell], std::string(c.fieldSize - 1, 'x'));
    }
}

TEST(HandheldShoppingFileTest, AListReadBackWritesTheVeryBytesItWasReadFrom) {
    const std::string bytes = Write(SampleRows()).database.ToBytes("l.pdb");
    const auto read = HandheldShoppingFile::FromDatabase(PalmDatabase::FromBytes(bytes, "l.pdb"), "l.pdb");
    // The rows read back equal the input, flags included, before they are written again.
    EXPECT_EQ(read.rows, SampleRows());
    EXPECT_EQ(read.counters.current, 6U);
    EXPECT_EQ(read.counters.synchronised, 4U);
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(Write(read.rows).database.ToBytes("l.pdb"), bytes);
}

// The handheld checks rows off with flag 1 and may end its last text
// without a zero or add texts of its own after Store.
TEST(HandheldShoppingFileTest, ReadsRowsTheHandheldWrote) {
    PalmDatabase database = Write({}).database;
    // Flag byte 3 reads as both flags set. "Aisle 4" lacks an ending zero but becomes cell 2, and
    // the missing cells read as empty.
    database.records.push_back({Bytes({9, 3}) + Text("2") + Text("Soup") + "Aisle 4", 0, 1});
    database.records.push_back(
        {Bytes({9, 1}) + Text("1") + Text("Salt") + Text("") + Text("") + Text("") + "extra", 0, 2});
    // A record of only one byte stops the reading and sets damaged, so record 4 is never read.
    database.records.push_back({Bytes({9}), 0, 3});
    database.records.push_back({Bytes({9, 0}) + Text("1") + Text("never read"), 0, 4});
    const auto read = HandheldShoppingFile::FromDatabase(database, "l.pdb");
    ASSERT_EQ(read.rows.size(), 2U);
    EXPECT_EQ(read.rows[0], (Row{{"2", "Soup", "Aisle 4", "", ""}, true, true}));
    EXPECT_EQ(read.rows[1], (Row{{"1", "Salt", "", "", ""}, false, true}));
    EXPECT_TRUE(read.damaged);
}

TEST(HandheldShoppingFileTest, RefusesOtherDatabasesAndOtherVersions) {
    for (const auto& [type, version] :
         std::vector<std::pair<std::string, std::uint16_t>>{{"SBIN", 3}, {"SBSL", 2}, {"SBSL", 4}, {"SBBK", 4}}) {
        PalmDatabase database = Write(SampleRows()).database;
        database.type = type;
        database.version = version;
        EXPECT_THROW(HandheldShoppingFile::FromDatabase(database, "l.pdb"), NotAPalmDatabaseError) << type << version;
    }
}

TEST(HandheldShoppingFileTest, AFileCutAtAnyByteIsRefusedOrReadAsFarAsItIsSound) {
    const std::string whole = Write(SampleRows()).database.ToBytes("l.pdb");
    for (std::size_t size = 0; size < whole.size(); ++size) {
        try {
            const auto read =
                HandheldShoppingFile::FromDatabase(PalmDatabase::FromBytes(whole.substr(0, size), "l.pdb"), "l.pdb");
            // The sample holds three rows, so more would mean a row invented from cut bytes.
            EXPECT_LE(read.rows.size(), 3U);
        } catch (const NotAPalmDatabaseError&) {
        }
    }
}

TEST(HandheldShoppingFileTest, AnIndependentReaderSeesTheSameDatabase) {
    if (!IndependentPalmReaderInstalled()) {
        GTEST_SKIP() << "perl with Palm::PDB (Debian package libpalm-pdb-perl) is not installed";
    }
    const TempDir dir;
    const PalmDatabase database = Write(SampleRows()).database;
    // The file is saved to disk so that a separately written reader can check it against the
    // in-memory database.
    database.Save(dir / "list.pdb");
    ExpectIndependentReaderAgrees(dir / "list.pdb", database);
}

} // namespace
