// Tests of reading and writing the text files of a grid's list.
#include "core/grid/GridListFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string Contents(const std::filesystem::path& path) {
    // Reading in binary mode compares the exact bytes, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(GridListFileTest, ReadsUtf8AsItIsAndOtherTextAsWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-8", "Cr\xC3\xA8me,1\n", "Cr\xC3\xA8me,1\n"},
        {"UTF-8 with a byte order mark",
         "\xEF\xBB\xBF"
         "Cr\xC3\xA8me\n",
         "Cr\xC3\xA8me\n"},
        {"Windows-1252", "Cr\xE8me fra\xEE\x63he \x80\n", "Cr\xC3\xA8me fra\xC3\xAE\x63he \xE2\x82\xAC\n"},
        {"empty", "", ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Valid UTF-8 comes back unchanged and a leading byte order mark is dropped. Other bytes
        // are converted to UTF-8, and an empty file gives an empty string rather than nullopt.
        EXPECT_EQ(GridListFile::Read(dir.Write("list.txt", c.bytes)), c.text) << c.name;
    }
    // Only a file that cannot be read gives nullopt.
    EXPECT_EQ(GridListFile::Read(dir / "missing.txt"), std::nullopt);
}

TEST(GridListFileTest, AppendingFollowsTheOldTextAndReplacingDropsIt) {
    TempDir dir;
    const auto path = dir.Write("list.txt", "before\n");
    // Append keeps the old text in front and Replace discards it. Appending to a file that does
    // not exist creates it.
    ASSERT_TRUE(GridListFile::Write(path, "after\n", GridFileWrite::Append));
    EXPECT_EQ(Contents(path), "before\nafter\n");
    ASSERT_TRUE(GridListFile::Write(path, "only\n", GridFileWrite::Replace));
    EXPECT_EQ(Contents(path), "only\n");
    ASSERT_TRUE(GridListFile::Write(dir / "new.txt", "first\n", GridFileWrite::Append));
    EXPECT_EQ(Contents(dir / "new.txt"), "first\n");
}

TEST(GridListFileTest, AWriteThatFailsSaysSo) {
    TempDir dir;
    for (const GridFileWrite mode : {GridFileWrite::Replace, GridFileWrite::Append}) {
        // The folder does not exist, so both modes must report failure by returning false.
        EXPECT_FALSE(GridListFile::Write(dir / "no-such-folder" / "list.txt", "text", mode));
    }
}

} // namespace
