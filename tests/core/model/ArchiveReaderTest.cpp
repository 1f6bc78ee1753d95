// Tests of the archive reader: strings, primitives, schemas, object ownership and damaged streams.
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveClass.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "support/ArchiveNote.h"
#include "support/ByteString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Builds a class descriptor for the given name with the same head words the writer puts before
// CRecipeBook. The name length goes only in the low byte, so names longer than 255 characters
// cannot be built here.
std::string Descriptor(std::string_view name) {
    return Bytes({0xFF, 0xFF, 0x90, 0x01, static_cast<int>(name.size()), 0}) + std::string(name);
}

// One damaged stream: a label shown in failure messages, its bytes, and the error kind it must
// raise.
struct FailureCase {
    const char* what;
    std::string bytes;
    ArchiveError::Kind kind;
};

} // namespace

// The one-byte form, the wide form with a short length, and the wide form with the longer length
// field must all come back as the same UTF-8 text.
TEST(ArchiveReader, ReadsTheWideFormAsTheSameText) {
    const std::string eight = Bytes({4, 'c', 'a', 'f', 0xE9});
    const std::string wide = Bytes({0xFF, 0xFE, 0xFF, 4, 'c', 0, 'a', 0, 'f', 0, 0xE9, 0});
    const std::string wideLong = Bytes({0xFF, 0xFE, 0xFF, 0xFF, 4, 0, 'c', 0, 'a', 0, 'f', 0, 0xE9, 0});
    for (const std::string& bytes : {eight, wide, wideLong}) {
        std::istringstream in(bytes);
        ArchiveReader reader(in);
        EXPECT_EQ(reader.ReadString(), "caf\u00E9");
    }
}

// "unknown class" names a class no reader registers, while "wrong class" names a registered class
// other than the requested ArchiveNote. Both must give BadClass. Streams cut short must give
// EndOfFile and not a class or index error.
TEST(ArchiveReader, RejectsDamagedStreamsWithTheMatchingError) {
    const FailureCase cases[] = {
        {"unknown class", Descriptor("CNoSuchThing") + Bytes({0, 0, 0}), ArchiveError::Kind::BadClass},
        {"class name too long", Descriptor(std::string(64, 'C')), ArchiveError::Kind::BadClass},
        {"object index never assigned", Bytes({0x05, 0x00}), ArchiveError::Kind::BadIndex},
        {"class index never assigned", Bytes({0x03, 0x80}), ArchiveError::Kind::BadIndex},
        {"long object index never assigned", Bytes({0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}), ArchiveError::Kind::BadIndex},
        {"wrong class", Descriptor("CRecipe"), ArchiveError::Kind::BadClass},
        {"truncated descriptor", Bytes({0xFF, 0xFF, 0x90}), ArchiveError::Kind::EndOfFile},
        {"truncated fields", Descriptor("CNote") + Bytes({3, 'c', 'u'}), ArchiveError::Kind::EndOfFile},
    };
    // Each case gets a fresh reader with all three classes registered, so no state carries over
    // between cases.
    for (const FailureCase& c : cases) {
        std::istringstream in(c.bytes);
        ArchiveReader reader(in);
        reader.Register(ArchiveNote::s_class);
        reader.Register(CIngredient::s_class);
        reader.Register(CRecipe::s_class);
        try {
            reader.ReadObject(&ArchiveNote::s_class);
            // ADD_FAILURE is non-fatal, so a case that reads without error is reported by its
            // label and the remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.GetKind(), c.kind) << c.what;
        }
    }
}

TEST(ArchiveReader, RefusesToReadOnAfterAnError) {
    // Four bytes follow the bad two-byte tag, enough for an int. ReadInt must still throw, because
    // the reader stays failed after its first error.
    std::istringstream in(Bytes({0x05, 0x00, 0x01, 0x00, 0x00, 0x00}));
    ArchiveReader reader(in);
    EXPECT_THROW(reader.ReadObject(), ArchiveError);
    EXPECT_THROW(reader.ReadInt(), ArchiveError);
}

// The schema is handed out once per object and not once per class. The object read through its
// class tag gets 300 again on its first call, and -1 on the second.
TEST(ArchiveReader, HandsOutTheStoredSchemaOnceForEachObject) {
    struct Probe : ArchiveNote {
        void Load(ArchiveReader& archive) override {
            first = archive.GetObjectSchema();
            second = archive.GetObjectSchema();
        }
        int first = 0;
        int second = 0;
    };
    // The class is named "CNote", so the descriptor in the stream builds a Probe. ArchiveNote
    // itself is not registered on this reader.
    static const ArchiveClass probeClass("CNote", nullptr,
                                         [] { return std::unique_ptr<CObject>(std::make_unique<Probe>()); });
    std::istringstream in(Bytes({0xFF, 0xFF, 0x2C, 0x01, 5, 0}) + "CNote" + Bytes({0x01, 0x80}));
    ArchiveReader reader(in);
    reader.Register(probeClass);
    for (int i = 0; i < 2; ++i) {
        auto read = reader.ReadObject();
        const auto* probe = dynamic_cast<Probe*>(read.object);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->first, 300);
        EXPECT_EQ(probe->second, -1);
    }
}

TEST(ArchiveReader, DoesNotAllocateWhatADamagedLengthPromises) {
    // The length field promises far more than the two bytes that follow. The reader must throw
    // when the stream runs out instead of first reserving the promised size.
    std::istringstream in(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}));
    ArchiveReader reader(in);
    EXPECT_THROW(reader.ReadString(), ArchiveError);
}

TEST(ArchiveReader, ReadsPrimitivesLittleEndian) {
    ArchiveWriter writer;
    writer.WriteByte(0xAB);
    writer.WriteShort(-2);
    writer.WriteInt(-123456);
    writer.WriteDword(0xDEADBEEF);
    writer.WriteDouble(1.5);
    // Checking the first three bytes pins the byte order: the byte, then the short -2 written low
    // byte first.
    EXPECT_EQ(writer.Bytes().substr(0, 3), Bytes({0xAB, 0xFE, 0xFF}));
    std::istringstream in(writer.Bytes());
    ArchiveReader reader(in);
    EXPECT_EQ(reader.ReadByte(), 0xAB);
    EXPECT_EQ(reader.ReadShort(), -2);
    EXPECT_EQ(reader.ReadInt(), -123456);
    EXPECT_EQ(reader.ReadDword(), 0xDEADBEEFu);
    EXPECT_EQ(reader.ReadDouble(), 1.5);
    // Every written byte has been consumed, so one more byte read must throw.
    EXPECT_THROW(reader.ReadByte(), ArchiveError);
}

TEST(ArchiveReader, NeverHandsOutOneObjectToTwoOwners) {
    ArchiveNote first("salt");
    ArchiveNote second("pepper");
    ArchiveWriter writer;
    // Each note is written twice, so each second write is a back-reference.
    writer.WriteObject(&first);
    writer.WriteObject(&first);
    writer.WriteObject(&second);
    writer.WriteObject(&second);
    std::istringstream in(writer.Bytes());
    ArchiveReader reader(in);
    reader.Register(ArchiveNote::s_class);

    const auto owned = reader.ReadNew<ArchiveNote>(ArchiveNote::s_class);
    ASSERT_NE(owned, nullptr);
    // The second record is a reference to an object already owned, so ReadNew returns null rather
    // than making a second owner.
    EXPECT_EQ(reader.ReadNew<ArchiveNote>(ArchiveNote::s_class), nullptr);
    // A new object where only references belong has no owner: it is kept
    // aside, and later references to it lead nowhere.
    EXPECT_EQ(reader.ReadReference<ArchiveNote>(ArchiveNote::s_class), nullptr);
    EXPECT_EQ(reader.ReadReference<ArchiveNote>(ArchiveNote::s_class), nullptr);
}

// Lines of a recipe are read into their recipe, not as objects, yet they
// take their indices: objects after them must still be found by reference,
// and a reference to a line leads to no object.
TEST(ArchiveReader, CountsObjectsReadIntoTheirOwnerAndHandsNoneOfThemOut) {
    ArchiveNote note("after the lines");
    ArchiveWriter writer;
    for (const char* line : {"salt", "pepper"}) {
        writer.WriteFlatObject(CIngredient::s_class);
        writer.WriteString(line);
    }
    writer.WriteObject(&note);
    writer.WriteObject(&note);
    // Hand-written tag words, consumed in order by the last three calls below.
    writer.WriteWord(0x0002);
    writer.WriteWord(0x0003);
    writer.WriteWord(0x0002);
    std::istringstream in(writer.Bytes());
    ArchiveReader reader(in);
    reader.Register(CIngredient::s_class);
    reader.Register(ArchiveNote::s_class);

    for (const char* line : {"salt", "pepper"}) {
        ASSERT_TRUE(reader.ReadFlatObject(CIngredient::s_class));
        EXPECT_EQ(reader.ReadString(), line);
    }
    const auto read = reader.ReadNew<ArchiveNote>(ArchiveNote::s_class);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(reader.ReadReference<ArchiveNote>(ArchiveNote::s_class), read.get());
    EXPECT_EQ(reader.ReadReference<CIngredient>(CIngredient::s_class), nullptr);
    // For this tag, ReadFlatObject reports no line by returning false; asking for a flat
    // ArchiveNote at the next tag throws instead.
    EXPECT_FALSE(reader.ReadFlatObject(CIngredient::s_class));
    EXPECT_THROW(reader.ReadFlatObject(ArchiveNote::s_class), ArchiveError);

    // Where an object of its own is read, a line is no object at all.
    std::istringstream line(Descriptor("CIngredient"));
    ArchiveReader lineReader(line);
    lineReader.Register(CIngredient::s_class);
    // The class is registered, yet a full CIngredient descriptor read by ReadObject must throw.
    EXPECT_THROW(lineReader.ReadObject(), ArchiveError);
}
