// The Palm database container against hand-built files: its byte layout, and every way a file can lie.
#include "core/handheld/PalmDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes the low sixteen bits of value big-endian, high byte first: 0x1234 goes out as 0x12, then
// 0x34.
void Put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

// Writes a 32-bit value as two big-endian halves, high half first, so 17 goes out as 00 00 00 11.
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFF);
}

// A header written out field by field, as the published format lays it out.
std::string Header(std::uint32_t appInfoOffset, unsigned count) {
    // The name field is 32 bytes, zero-padded, so "Desserts" fills eight and zeros fill the other
    // 24. Counting the fields below, the header comes to 32 + 2 + 2 + 6 × 4 + 8 + 4 + 4 + 2 = 78
    // bytes. The other helpers start their offsets from that figure.
    std::string out = "Desserts";
    out.resize(32, '\0');
    Put16(out, 0);          // attributes
    Put16(out, 4);          // version
    Put32(out, 0xD0000000); // creation date
    Put32(out, 17);         // modification date: the current counter
    Put32(out, 0);          // backup date
    Put32(out, 12);         // modification number: the synchronised counter
    Put32(out, appInfoOffset);
    Put32(out, 0); // sort info
    // Type and creator, four bytes each, with nothing between them.
    out += "SBBKSBRK";
    Put32(out, 0); // unique id seed
    Put32(out, 0); // next record list
    Put16(out, count);
    return out;
}

// An entry is eight bytes: the data offset, one attribute byte, and a 24-bit unique id written
// high byte first, so 0x010203 goes out as 01 02 03.
void PutEntry(std::string& out, std::uint32_t offset, unsigned attributes, std::uint32_t uniqueId) {
    Put32(out, offset);
    out.push_back(static_cast<char>(attributes));
    out.push_back(static_cast<char>(uniqueId >> 16));
    Put16(out, uniqueId & 0xFFFF);
}

// Two records "abc" and "de" after a three-byte application block "APP".
std::string TwoRecordFile() {
    // Offsets: 78 header bytes, plus two 8-byte entries, plus the 2-byte gap, put the application
    // block at 96. That puts "abc" at 99 and "de" at 102, for a 104-byte file.
    std::string out = Header(78 + 16 + 2, 2);
    PutEntry(out, 78 + 16 + 2 + 3, 0x40, 0x010203);
    PutEntry(out, 78 + 16 + 2 + 3 + 3, 0x05, 7);
    // The two zero bytes fill the gap between the record list and the first data byte.
    out += std::string(2, '\0') + "APP" + "abc" + "de";
    return out;
}

// The same database as TwoRecordFile, built as an object. Its creator is never set, yet the
// byte-for-byte test expects the creator the header helper writes, so the writer must put it in by
// itself.
PalmDatabase TwoRecordDatabase() {
    PalmDatabase database;
    database.name = "Desserts";
    database.version = 4;
    database.creationDate = 0xD0000000;
    database.SetCounters({17, 12});
    database.type = "SBBK";
    database.appInfo = "APP";
    database.records = {{"abc", 0x40, 0x010203}, {"de", 0x05, 7}};
    return database;
}

TEST(PalmDatabaseTest, WritesThePublishedLayoutByteForByte) {
    EXPECT_EQ(TwoRecordDatabase().ToBytes("x.pdb"), TwoRecordFile());
}

TEST(PalmDatabaseTest, ReadsHeaderBlockAndRecordsOfAHandBuiltFile) {
    // Each header field is checked singly, then the records are compared as whole values,
    // attributes and unique ids included.
    const PalmDatabase read = PalmDatabase::FromBytes(TwoRecordFile(), "x.pdb");
    const PalmDatabase expected = TwoRecordDatabase();
    EXPECT_EQ(read.name, "Desserts");
    EXPECT_EQ(read.version, 4);
    EXPECT_EQ(read.type, "SBBK");
    EXPECT_EQ(read.creator, "SBRK");
    EXPECT_EQ(read.creationDate, 0xD0000000U);
    EXPECT_EQ(read.Counters().current, 17U);
    EXPECT_EQ(read.Counters().synchronised, 12U);
    EXPECT_EQ(read.appInfo, "APP");
    EXPECT_EQ(read.records, expected.records);
}

// With appInfo empty, the offset field reads 0 and the records move up to 96 and 99, right after
// the gap. Reading such a file gives back an empty block.
TEST(PalmDatabaseTest, WithoutApplicationBlockTheOffsetIsZeroAndTheRecordsFollowTheGap) {
    PalmDatabase database = TwoRecordDatabase();
    database.appInfo.clear();
    const std::string bytes = database.ToBytes("x.pdb");
    std::string expected = Header(0, 2);
    PutEntry(expected, 96, 0x40, 0x010203);
    PutEntry(expected, 99, 0x05, 7);
    expected += std::string(2, '\0') + "abcde";
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(PalmDatabase::FromBytes(bytes, "x.pdb").appInfo, "");
}

// The name field holds 32 bytes, one of them the terminating zero, so 40 characters are cut to 31.
// Reading back returns those 31 without the zero.
TEST(PalmDatabaseTest, ALongNameIsCutToThirtyOneBytesAndKeepsItsZero) {
    PalmDatabase database = TwoRecordDatabase();
    database.name = std::string(40, 'n');
    const std::string bytes = database.ToBytes("x.pdb");
    EXPECT_EQ(bytes.substr(0, 32), std::string(31, 'n') + '\0');
    EXPECT_EQ(PalmDatabase::FromBytes(bytes, "x.pdb").name, std::string(31, 'n'));
}

TEST(PalmDatabaseTest, NamesTravelInWindows1252) {
    PalmDatabase database = TwoRecordDatabase();
    // The source text is UTF-8. In the file each accented letter takes one byte, so the twelve
    // characters fill twelve bytes before the zero, and reading converts them back.
    database.name = "Crème brûlée";
    const std::string bytes = database.ToBytes("x.pdb");
    // The lone "e" is a separate literal because C++ would otherwise read it as part of the
    // preceding hex escape.
    EXPECT_EQ(bytes.substr(0, 13), std::string("Cr\xE8me br\xFBl\xE9") + "e" + std::string(1, 0));
    EXPECT_EQ(PalmDatabase::FromBytes(bytes, "x.pdb").name, "Crème brûlée");
}

TEST(PalmDatabaseTest, RefusesFilesWhoseNumbersLie) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Builds a file with no application block and one or two entries whose offsets are used as
    // given, then the gap and six data bytes. With one entry the file is 94 bytes and its data
    // starts at 88; with two entries it is 102 bytes and its data starts at 96.
    auto withEntry = [](unsigned count, std::uint32_t first, std::uint32_t second) {
        std::string out = Header(0, count);
        PutEntry(out, first, 0, 0);
        if (count > 1) {
            PutEntry(out, second, 0, 1);
        }
        return out + std::string(2, '\0') + "abcdef";
    };
    std::string appPastEnd = TwoRecordFile();
    // Byte 55 is the low byte of the big-endian application block offset, which spans bytes 52 to
    // 55. Setting it turns 96 into 240, beyond the first record at 99 and beyond the 104-byte
    // file.
    appPastEnd[55] = static_cast<char>(0xF0);
    // 77 bytes is one short of the 78-byte header, and 500 entries would need 4000 bytes of list.
    // Offset 5000 lies past a 94-byte file, 20 falls inside the header, and 90 comes before the
    // first record's 96.
    const Case cases[] = {
        {"shorter than a header", std::string(77, 'x')}, {"count larger than the file", Header(0, 500) + "abc"},
        {"record past the end", withEntry(1, 5000, 0)},  {"record inside the record list", withEntry(1, 20, 0)},
        {"records overlapping", withEntry(2, 96, 90)},   {"application block past the first record", appPastEnd},
    };
    // Each case must raise the typed error rather than any other exception; the label names the
    // case that failed.
    for (const Case& c : cases) {
        EXPECT_THROW(PalmDatabase::FromBytes(c.bytes, "x.pdb"), NotAPalmDatabaseError) << c.what;
    }
}

TEST(PalmDatabaseTest, RefusesToWriteMoreThanTheFormatHolds) {
    PalmDatabase database = TwoRecordDatabase();
    // resize fills the extra slots with default records, so only the count exceeds the limit. The
    // second check uses a single record one byte over kLargestRecord.
    database.records.resize(PalmDatabase::kMostRecords + 1);
    EXPECT_THROW(database.ToBytes("x.pdb"), NotAPalmDatabaseError);
    database.records.assign(1, {std::string(PalmDatabase::kLargestRecord + 1, 'x'), 0, 0});
    EXPECT_THROW(database.ToBytes("x.pdb"), NotAPalmDatabaseError);
}

// Every prefix of a sound file is either refused with the typed error or read
// with its records inside the prefix; none crashes.
TEST(PalmDatabaseTest, TruncationAtEveryByteIsRefusedOrReadSafely) {
    const std::string whole = TwoRecordFile();
    // Sizes run from 0 to one short of the whole 104-byte file, so every proper prefix is tried,
    // the empty one included.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        // Only the typed error is caught; any other exception escapes and fails the test.
        try {
            const PalmDatabase read = PalmDatabase::FromBytes(whole.substr(0, size), "x.pdb");
            // The application block and all records read back must fit inside the prefix together;
            // anything more would have come from beyond it.
            std::size_t total = read.appInfo.size();
            for (const auto& record : read.records) {
                total += record.data.size();
            }
            EXPECT_LE(total, size);
        } catch (const NotAPalmDatabaseError&) {
        }
    }
}

} // namespace
