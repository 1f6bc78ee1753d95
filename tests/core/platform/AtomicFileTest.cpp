// Tests of replacing a file whole or not at all, through links and with its permissions, and of the errors for a
// missing folder or file.
#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

TEST(AtomicFile, ReplacesTheTargetAndLeavesNoTemporaryFiles) {
    TempDir dir;
    const auto target = dir.Write("book.rcp", "old");
    AtomicFile::Write(target, "new contents");
    EXPECT_EQ(AtomicFile::Read(target), "new contents");
    // Counting the folder's entries catches any temporary sibling left by the write: only the
    // target itself may remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// A directory at the target path makes the replacement fail. The test checks three things: the
// error is a FileError, the directory's content survives untouched, and no temporary file is left
// beside it.
TEST(AtomicFile, FailedRenameKeepsWhatWasThereAndCleansUp) {
    TempDir dir;
    const auto target = dir.Path() / "book.rcp";
    std::filesystem::create_directory(target);
    dir.Write("book.rcp/inside", "precious");
    EXPECT_THROW(AtomicFile::Write(target, "replacement"), FileError);
    EXPECT_EQ(AtomicFile::Read(target / "inside"), "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(AtomicFile, WriteIntoMissingFolderThrows) {
    TempDir dir;
    // The write does not create the missing folder; it throws instead.
    EXPECT_THROW(AtomicFile::Write(dir / "missing" / "book.rcp", "x"), FileError);
}

TEST(AtomicFile, ReadingAMissingFileThrows) {
    TempDir dir;
    EXPECT_THROW(AtomicFile::Read(dir / "nothing.rcp"), FileError);
}

// Larger than one read chunk and with every byte value, so that a read that
// stopped early or treated bytes as text would show.
TEST(AtomicFile, ReadsEveryByteOfALargeFileAndOfAFileThatReportsNoSize) {
    TempDir dir;
    std::string bytes;
    // 7 shares no factor with 256, so (i * 7) % 256 runs through all 256 byte values in every
    // block of 256 bytes. For example, i = 37 gives 259 % 256 = 3.
    for (int i = 0; i < 300000; ++i) {
        bytes.push_back(static_cast<char>((i * 7) % 256));
    }
    EXPECT_EQ(AtomicFile::Read(dir.Write("large.bin", bytes)), bytes);
    // An empty file reads as an empty string, not as an error.
    EXPECT_EQ(AtomicFile::Read(dir.Write("empty.txt", "")), "");
    // The kernel reports a size of 0 for its own files; they still have text.
    EXPECT_NE(AtomicFile::Read("/proc/self/status").find("Name:"), std::string::npos);
}

namespace {

namespace fs = std::filesystem;

fs::perms ModeOf(const fs::path& path) {
    // perms::mask keeps only the 07777 mode bits, so the value compares equal to modes built from
    // perms flags.
    return fs::status(path).permissions() & fs::perms::mask;
}

// The result of stat is not checked. If it fails, the zero-filled struct is returned, and an owner
// check would then see uid and gid 0.
struct stat StatOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
}

} // namespace

TEST(AtomicFile, SavingThroughALinkReplacesTheFileItLeadsToAndKeepsTheLink) {
    struct Case {
        const char* name;
        // Where the link points, as written in the link.
        const char* linkText;
    };
    const Case cases[] = {
        {"relative link into a synced folder", "synced/book.rcp"},
        {"absolute link", ""},
        {"link to a link", "second.rcp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directory(dir / "synced");
        const auto real = dir.Write("synced/book.rcp", "old");
        // An empty linkText stands for the real file's absolute path, which is only known once
        // this case's TempDir exists.
        const std::string linkText = *c.linkText != '\0' ? c.linkText : real.string();
        if (linkText == "second.rcp") {
            // Only the link-to-link case adds this middle link, giving book.rcp, then second.rcp,
            // then synced/book.rcp.
            fs::create_symlink("synced/book.rcp", dir / "second.rcp");
        }
        const auto link = dir / "book.rcp";
        fs::create_symlink(linkText, link);

        AtomicFile::Write(link, "new");

        EXPECT_TRUE(fs::is_symlink(link));
        // The link text is compared exactly, so the write must neither replace the link with a
        // plain file nor rewrite its target in another form.
        EXPECT_EQ(fs::read_symlink(link), linkText);
        EXPECT_EQ(AtomicFile::Read(real), "new");
        // Only synced is counted. Any temporary file must have been made beside the real file, not
        // beside the link, and must be gone afterwards.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "synced"), {}), 1) << "no temporary file left";
    }
}

TEST(AtomicFile, ALinkToNoFileYetCreatesTheFileItNames) {
    TempDir dir;
    fs::create_directory(dir / "synced");
    // The link dangles because synced/book.rcp does not exist yet. Writing through it must create
    // that file and keep the link.
    fs::create_symlink("synced/book.rcp", dir / "book.rcp");
    AtomicFile::Write(dir / "book.rcp", "first");
    EXPECT_TRUE(fs::is_symlink(dir / "book.rcp"));
    EXPECT_EQ(AtomicFile::Read(dir / "synced" / "book.rcp"), "first");
}

TEST(AtomicFile, ALoopOfLinksFailsWithoutTouchingAnything) {
    TempDir dir;
    fs::create_symlink("b.rcp", dir / "a.rcp");
    fs::create_symlink("a.rcp", dir / "b.rcp");
    // The two links point at each other, so resolving a.rcp never reaches a file. The write
    // throws, and both entries must still be links afterwards.
    EXPECT_THROW(AtomicFile::Write(dir / "a.rcp", "x"), FileError);
    EXPECT_TRUE(fs::is_symlink(dir / "a.rcp"));
    EXPECT_TRUE(fs::is_symlink(dir / "b.rcp"));
}

TEST(AtomicFile, TheNewFileKeepsThePermissionsOfTheOneItReplaces) {
    // The last mode lacks the owner write bit. The write is still expected to succeed and leave
    // that read-only mode in place.
    const fs::perms modes[] = {
        fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
            fs::perms::others_read,
        fs::perms::owner_read | fs::perms::group_read,
    };
    for (const fs::perms mode : modes) {
        // The mode is traced as a plain integer. For example, owner_read | owner_write is 0400 |
        // 0200 = 0600, shown as 384.
        SCOPED_TRACE(static_cast<int>(mode));
        TempDir dir;
        const auto target = dir.Write("book.rcp", "old");
        fs::permissions(target, mode);
        AtomicFile::Write(target, "new");
        EXPECT_EQ(AtomicFile::Read(target), "new");
        EXPECT_EQ(ModeOf(target), mode);
    }
}

TEST(AtomicFile, ANewFileTakesTheUsualModeOfTheUsersUmask) {
    TempDir dir;
    // With umask 027, the usual 0666 for a new file becomes 0640, which is owner read/write and
    // group read as expected below. The previous mask is put back straight after the write so
    // later tests are not affected.
    const mode_t previous = ::umask(027);
    AtomicFile::Write(dir / "new.rcp", "x");
    ::umask(previous);
    EXPECT_EQ(ModeOf(dir / "new.rcp"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(AtomicFile, TheNewFileKeepsTheOwnerAndGroupWhereTheProcessMay) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    TempDir dir;
    const auto target = dir.Write("book.rcp", "old");
    // ASSERT stops the test if chown failed, since the owner checks would then mean nothing.
    ASSERT_EQ(::chown(target.c_str(), 4321, 8765), 0);
    AtomicFile::Write(target, "new");
    EXPECT_EQ(StatOf(target).st_uid, 4321U);
    EXPECT_EQ(StatOf(target).st_gid, 8765U);
}

// Pieces end just after an LF, so a reader never sees half a line; a line
// longer than a piece comes whole, and only the range asked for is read.
TEST(AtomicFile, ReadsARangeInPiecesOfWholeLines) {
    const TempDir dir;
    // The CR of the first line is kept as an ordinary byte, because pieces only split at LF. The
    // text is 71 bytes: 5 + 4 + 41 + 6 + 15. The 41-byte run of x's is longer than the 3-, 4- and
    // 16-byte pieces used below.
    const std::string text = "one\r\ntwo\n" + std::string(40, 'x') + "\nthree\nlast without LF";
    const auto file = dir.Write("lines.txt", text);
    const struct {
        std::uint64_t from;
        std::uint64_t to;
        std::size_t pieceBytes;
    } cases[] = {{0, AtomicFile::kToEnd, 4}, {0, AtomicFile::kToEnd, 1 << 20}, {5, 30, 3}, {9, text.size(), 16}};
    for (const auto& c : cases) {
        std::string joined;
        AtomicFile::ReadLines(
            file, c.from, c.to,
            [&](std::string_view piece) {
                joined += piece;
                // kToEnd is larger than the file, so the end is clamped to the text's size. For
                // {5, 30}, the last piece is the one that brings joined to 25 bytes. Only that
                // piece may end without an LF.
                const bool last = joined.size() == std::min<std::uint64_t>(c.to, text.size()) - c.from;
                EXPECT_TRUE(last || piece.ends_with('\n')) << piece;
            },
            c.pieceBytes);
        // substr clamps its count to the string's end, so c.to - c.from works for kToEnd too.
        EXPECT_EQ(joined, text.substr(c.from, c.to - c.from)) << c.from << " " << c.pieceBytes;
    }
    // pieceBytes is left at its default here. A missing file throws FileError before any piece is
    // delivered.
    EXPECT_THROW(AtomicFile::ReadLines(dir / "missing.txt", 0, AtomicFile::kToEnd, [](std::string_view) {}), FileError);
}
