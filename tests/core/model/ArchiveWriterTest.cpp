// Tests of the archive writer: string length forms and encodings, counts and class tags.
#include "core/model/ArchiveWriter.h"
#include "core/model/ArchiveReader.h"
#include "core/model/CRecipeBook.h"
#include "support/ArchiveNote.h"
#include "support/ByteString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A string length and the exact bytes expected before the text.
struct LengthCase {
    std::size_t length;
    std::string prefix;
};

} // namespace

TEST(ArchiveWriter, WritesEachStringLengthForm) {
    // The lengths sit on either side of each point where the length form changes. Each case is
    // checked byte for byte and then read back.
    const LengthCase cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const LengthCase& c : cases) {
        ArchiveWriter writer;
        const std::string text(c.length, 'a');
        writer.WriteString(text);
        EXPECT_EQ(writer.Bytes(), c.prefix + text) << c.length;

        std::istringstream in(writer.Bytes());
        ArchiveReader reader(in);
        EXPECT_EQ(reader.ReadString(), text) << c.length;
    }
}

TEST(ArchiveWriter, WritesWindows1252WhereEveryCharacterFitsAndTheWideFormOtherwise) {
    ArchiveWriter writer;
    // Every character here fits Windows-1252, so each takes one byte. The prefix 14 counts
    // characters: 1, ½, space, c, u, p, s, space, –, space, c, a, f, é.
    writer.WriteString("1\u00BD cups \u2013 caf\u00E9");
    EXPECT_EQ(writer.Bytes(), Bytes({14, '1', 0xBD, ' ', 'c', 'u', 'p', 's', ' ', 0x96, ' ', 'c', 'a', 'f', 0xE9}));

    ArchiveWriter wide;
    // The CJK characters and the emoji force the wide form, which is UTF-16 little-endian. The
    // emoji becomes a surrogate pair, so the length 5 counts UTF-16 units: 2 + 1 + 2.
    wide.WriteString("\u5BFF\u53F8 \U0001F363");
    EXPECT_EQ(wide.Bytes(), Bytes({0xFF, 0xFE, 0xFF, 5, 0xFF, 0x5B, 0xF8, 0x53, ' ', 0, 0x3C, 0xD8, 0x63, 0xDF}));
    std::istringstream in(wide.Bytes());
    ArchiveReader reader(in);
    EXPECT_EQ(reader.ReadString(), "\u5BFF\u53F8 \U0001F363");
}

TEST(ArchiveWriter, WritesCountsInTheWordAndTheEscapedForm) {
    ArchiveWriter writer;
    // 0xFFFE still fits the word form. 0xFFFF equals the escape word itself, so it is followed by
    // a four-byte count.
    writer.WriteCount(0xFFFE);
    writer.WriteCount(0xFFFF);
    EXPECT_EQ(writer.Bytes(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    std::istringstream in(writer.Bytes());
    ArchiveReader reader(in);
    EXPECT_EQ(reader.ReadCount(), 0xFFFEu);
    EXPECT_EQ(reader.ReadCount(), 0xFFFFu);
}

TEST(ArchiveWriter, TagsTheFirstObjectWithItsClassAndLaterOnesByIndex) {
    CRecipeBook first(7);
    CRecipeBook second(8);
    ArchiveWriter writer;
    writer.WriteObject(&first);
    // Marks where the second book starts. That book is the same class, so it must begin with the
    // short class tag and not a second descriptor.
    const std::size_t firstEnd = writer.Bytes().size();
    writer.WriteObject(&second);
    writer.WriteObject(&first);
    writer.WriteObject(nullptr);

    const std::string& bytes = writer.Bytes();
    EXPECT_EQ(bytes.substr(0, 17), Bytes({0xFF, 0xFF, 0x90, 0x01, 11, 0}) + "CRecipeBook");
    EXPECT_EQ(bytes.substr(firstEnd, 2), Bytes({0x01, 0x80}));
    // The last four bytes are the back-reference to the first book followed by the null tag.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), Bytes({0x02, 0x00, 0x00, 0x00}));
}

TEST(ArchiveWriter, UsesTheLongTagFormBeyondIndex7FFE) {
    std::vector<ArchiveNote> lines(0x4000);
    ArchiveWriter writer;
    for (const ArchiveNote& line : lines) {
        writer.WriteObject(&line);
    }
    // Indices so far: the class 1, the lines 2 to 0x4001. Now references.
    std::vector<ArchiveNote> more(0x4000);
    for (const ArchiveNote& line : more) {
        writer.WriteObject(&line);
    }
    const std::size_t before = writer.Bytes().size();
    writer.WriteObject(&more.back());
    EXPECT_EQ(writer.Bytes().substr(before), Bytes({0xFF, 0x7F, 0x01, 0x80, 0x00, 0x00}));
    const std::size_t newOne = writer.Bytes().size();
    ArchiveNote last;
    writer.WriteObject(&last);
    // The class keeps its small index, so its tag stays one word.
    EXPECT_EQ(writer.Bytes().substr(newOne, 2), Bytes({0x01, 0x80}));

    std::istringstream in(writer.Bytes());
    ArchiveReader reader(in);
    reader.Register(ArchiveNote::s_class);
    std::vector<std::unique_ptr<ArchiveNote>> read;
    // Reads back all 0x8000 notes as new objects. The long-form reference must then resolve to the
    // last of them, and the final note must still be readable as new.
    for (std::size_t i = 0; i < 0x8000; ++i) {
        read.push_back(reader.ReadNew<ArchiveNote>(ArchiveNote::s_class));
    }
    EXPECT_EQ(reader.ReadObject().object, read.back().get());
    EXPECT_NE(reader.ReadNew<ArchiveNote>(ArchiveNote::s_class), nullptr);
}
