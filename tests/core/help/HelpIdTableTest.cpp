// The help file's id table: entries read from "#IVB", names from "#STRINGS", damaged streams refused.
#include "core/help/HelpIdTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// Writes value little-endian, low byte first: 4097 (0x1001) becomes 01 10 00 00.
std::string Word(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((value >> (8U * static_cast<unsigned>(i))) & 0xFFU);
    }
    return bytes;
}

// Builds a stream of a count word followed by the given words. The tests treat the count as a byte
// length covering two-word entries, each an id followed by its value.
std::string Ivb(std::uint32_t count, std::initializer_list<std::uint32_t> words) {
    std::string bytes = Word(count);
    for (std::uint32_t word : words) {
        bytes += Word(word);
    }
    return bytes;
}

} // namespace

// A count of 16 covers two 8-byte entries, (4097, 1) and (131200, 20). Find maps an id to its
// second word and gives nothing for an id absent from the table.
TEST(HelpIdTable, ReadsEveryWholeEntryOfTheCount) {
    const auto table = HelpIdTable::Parse(Ivb(16, {4097, 1, 131200, 20}));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Entries().size(), 2U);
    EXPECT_EQ(table->Find(4097), 1U);
    EXPECT_EQ(table->Find(131200), 20U);
    EXPECT_FALSE(table->Find(4098));
}

// 12 bytes is one whole entry and half of another. The half, holding 4098, is dropped rather than
// refused.
TEST(HelpIdTable, IgnoresTheBytesPastTheLastWholeEntry) {
    const auto table = HelpIdTable::Parse(Ivb(12, {4097, 1, 4098}));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Entries().size(), 1U);
    EXPECT_FALSE(table->Find(4098));
}

TEST(HelpIdTable, ReadsNoFurtherThanItsCount) {
    // The count of 8 covers one entry even though sixteen bytes follow.
    const auto table = HelpIdTable::Parse(Ivb(8, {4097, 1, 4098, 9}));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Entries().size(), 1U);
}

TEST(HelpIdTable, FindsTheFirstOfTwoEntriesWithOneId) {
    // With two entries for 4097, Find returns the value of the earlier one.
    const auto table = HelpIdTable::Parse(Ivb(16, {4097, 1, 4097, 20}));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Find(4097), 1U);
}

TEST(HelpIdTable, RefusesStreamsShorterThanTheyClaim) {
    struct Case {
        const char* what;
        std::string ivb;
    };
    // A stream too short for its count word, or holding fewer bytes than the count claims, is
    // refused whole rather than read in part. The largest possible count must be refused the same
    // way.
    const Case cases[] = {
        {"empty", ""},
        {"part of the count", std::string("\x08\x00", 2)},
        {"a count past the end", Ivb(16, {4097, 1})},
        {"the largest count", Ivb(0xFFFFFFFFU, {4097, 1})},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(HelpIdTable::Parse(c.ivb)) << c.what;
    }
}

TEST(HelpIdTable, AnEmptyTableFindsNothing) {
    // A zero count is a valid empty table, not a refusal.
    const auto table = HelpIdTable::Parse(Ivb(0, {}));
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->Find(0));
}

TEST(HelpIdTable, ReadsTheNameUpToItsZero) {
    // The layout is: zero at 0, "recipes.htm" at 1 to 11, zero at 12, "notopic.htm" at 13 to 23,
    // zero at 24. An offset inside a name, such as 4, reads from there to the next zero.
    const std::string strings("\0recipes.htm\0notopic.htm\0", 25);
    EXPECT_EQ(HelpIdTable::NameAt(strings, 1), "recipes.htm");
    EXPECT_EQ(HelpIdTable::NameAt(strings, 13), "notopic.htm");
    EXPECT_EQ(HelpIdTable::NameAt(strings, 4), "ipes.htm");
}

TEST(HelpIdTable, RefusesNamesItCannotReadWhole) {
    // kMaxNameLength + 1 letters and a zero. Read from 0 the name is one too long and is refused;
    // read from 1 it is exactly kMaxNameLength long and is accepted, so the limit includes its own
    // value.
    const std::string longName = std::string(HelpIdTable::kMaxNameLength + 1, 'a') + '\0';
    struct Case {
        const char* what;
        std::string strings;
        std::uint32_t offset;
    };
    const Case cases[] = {
        {"offset at the end", std::string("\0a.htm\0", 7), 7},
        {"offset far past the end", std::string("\0a.htm\0", 7), 0xFFFFFFF0U},
        {"empty name", std::string("\0a.htm\0", 7), 0},
        {"no terminating zero", "\0a.htm", 1},
        {"longer than an address may be", longName, 0},
    };
    // "\0a.htm\0" is 7 bytes, so offset 7 is its end, and offset 0 points at the leading zero,
    // which would give an empty name.
    for (const Case& c : cases) {
        EXPECT_FALSE(HelpIdTable::NameAt(c.strings, c.offset)) << c.what;
    }
    EXPECT_TRUE(HelpIdTable::NameAt(longName, 1));
}
