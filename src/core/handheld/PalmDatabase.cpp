// A Palm OS database file (".pdb"): its 78-byte header, application block and records.
#include "core/handheld/PalmDatabase.h"

#include "core/handheld/BigEndianReader.h"
#include "core/handheld/BigEndianWriter.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/TextCodec.h"

#include <string>
#include <utility>

namespace {

// Appends the number in parentheses, as in "problem (3)".
std::string Describe(const char* problem, std::size_t value) {
    return std::string(problem) + " (" + std::to_string(value) + ")";
}

// Never returns: every refusal throws, naming the path and the problem.
[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& problem) {
    throw NotAPalmDatabaseError(path, "not a sound Palm database: " + problem);
}

std::string NameFromField(std::string_view field) {
    // The name field runs to its first NUL, or is taken whole if it has none, and is converted
    // from Windows-1252 to UTF-8.
    return TextCodec::Windows1252ToUtf8(field.substr(0, field.find('\0')));
}

// Reads the header fields in file order; the caller has checked the size.
PalmDatabase ReadHeader(BigEndianReader& in) {
    PalmDatabase database;
    database.name = NameFromField(in.Bytes(PalmDatabase::kNameSize));
    database.attributes = in.U16();
    database.version = in.U16();
    database.creationDate = in.U32();
    database.modificationDate = in.U32();
    database.backupDate = in.U32();
    database.modificationNumber = in.U32();
    return database;
}

} // namespace

PalmDatabase PalmDatabase::Create(std::string name, std::string type, std::uint16_t version, std::int64_t createdAt,
                                  const SyncPair& counters) {
    PalmDatabase database;
    database.name = std::move(name);
    database.type = std::move(type);
    database.version = version;
    // The creation time is converted from Unix seconds. The counters go into the modification date
    // and modification number fields.
    database.SetCreated(createdAt);
    database.SetCounters(counters);
    return database;
}

void PalmDatabase::SetCounters(const SyncPair& counters) {
    // A SyncPair travels in two header fields: current in the modification date, synchronised in
    // the modification number.
    modificationDate = counters.current;
    modificationNumber = counters.synchronised;
}

void PalmDatabase::SetCreated(std::int64_t unixSeconds) {
    // Palm dates count seconds from 1904, so the Unix time is shifted by the gap between the two
    // epochs and stored in 32 bits.
    creationDate = static_cast<std::uint32_t>(unixSeconds + kSecondsFrom1904To1970);
}

// Reads only the header. The size check comes first, so no field is read past the end. The record
// list is left to FromBytes.
PalmDatabase PalmDatabase::HeaderFromBytes(std::string_view bytes, const std::filesystem::path& path) {
    if (bytes.size() < kHeaderSize) {
        Refuse(path, Describe("the file is shorter than a database header, bytes", bytes.size()));
    }
    BigEndianReader in(bytes);
    PalmDatabase database = ReadHeader(in);
    in.U32(); // application-info offset, checked by FromBytes
    database.sortInfoOffset = in.U32();
    database.type = std::string(in.Bytes(4));
    database.creator = std::string(in.Bytes(4));
    database.uniqueIdSeed = in.U32();
    database.nextRecordList = in.U32();
    return database;
}

PalmDatabase PalmDatabase::FromBytes(std::string_view bytes, const std::filesystem::path& path) {
    PalmDatabase database = HeaderFromBytes(bytes, path);
    BigEndianReader in(bytes);
    // A second reader picks out the application-block offset at byte 52. After that the position
    // is 56, so 78 - 2 - 56 = 20 bytes are skipped to reach the record count in the header's last
    // two bytes.
    in.Skip(52);
    const std::uint32_t appInfoOffset = in.U32();
    in.Skip(kHeaderSize - 2 - in.Position());
    const std::size_t count = in.U16();
    // The whole list of count entries must fit in the file before any entry is read.
    if (kHeaderSize + count * kEntrySize > bytes.size()) {
        Refuse(path, Describe("the record list runs past the end of the file, records", count));
    }
    std::vector<std::uint32_t> offsets;
    offsets.reserve(count);
    database.records.resize(count);
    for (Record& record : database.records) {
        offsets.push_back(in.U32());
        record.attributes = in.U8();
        // Each entry holds an offset, an attribute byte, and a 24-bit unique id built from one
        // high byte and a 16-bit low part.
        record.uniqueId = (std::uint32_t{in.U8()} << 16) | in.U16();
    }
    // Records are read first because the application block's end may fall back to the first
    // record's offset.
    database.ReadRecords(bytes, offsets, path);
    database.ReadAppInfo(bytes, appInfoOffset, offsets, path);
    return database;
}

// A record runs from its offset to the next record's, the last one to the
// end of the file. Offsets that go backwards would make records overlap, and
// an offset inside the header or the record list would hand header bytes out
// as data: both are refused.
void PalmDatabase::ReadRecords(std::string_view bytes, const std::vector<std::uint32_t>& offsets,
                               const std::filesystem::path& path) {
    const std::size_t listEnd = kHeaderSize + offsets.size() * kEntrySize;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::size_t begin = offsets[i];
        // With offsets {120, 170} and a 200-byte file, record 0 is bytes 120 to 169 and record 1
        // is bytes 170 to 199. An offset equal to the file size gives an empty record.
        const std::size_t end = i + 1 < offsets.size() ? offsets[i + 1] : bytes.size();
        if (begin < listEnd || begin > bytes.size()) {
            Refuse(path, Describe("a record starts outside the data, record", i));
        }
        if (end < begin || end > bytes.size()) {
            Refuse(path, Describe("records overlap or run past the end, record", i));
        }
        if (end - begin > kLargestRecord) {
            Refuse(path, Describe("a record is larger than 64 KB, record", i));
        }
        records[i].data = std::string(bytes.substr(begin, end - begin));
    }
}

// The application block runs to the sort block, else to the first record,
// else to the end of the file.
void PalmDatabase::ReadAppInfo(std::string_view bytes, std::uint32_t appInfoOffset,
                               const std::vector<std::uint32_t>& offsets, const std::filesystem::path& path) {
    // Offset 0 means there is no block, and appInfo is left untouched.
    if (appInfoOffset == 0) {
        return;
    }
    const std::size_t listEnd = kHeaderSize + offsets.size() * kEntrySize;
    std::size_t end = bytes.size();
    if (sortInfoOffset != 0) {
        end = sortInfoOffset;
    } else if (!offsets.empty()) {
        end = offsets.front();
    }
    // The block may be empty, with its offset equal to its end, but it must start after the record
    // list and end inside the file.
    if (appInfoOffset < listEnd || appInfoOffset > end || end > bytes.size()) {
        Refuse(path, Describe("the application block lies outside the data, offset", appInfoOffset));
    }
    appInfo = std::string(bytes.substr(appInfoOffset, end - appInfoOffset));
}

std::string PalmDatabase::ToBytes(const std::filesystem::path& path) const {
    // The count has to fit the 16-bit field written below.
    if (records.size() > kMostRecords) {
        throw NotAPalmDatabaseError(path, Describe("more records than a Palm database can hold", records.size()));
    }
    BigEndianWriter out;
    bool changed = false;
    // The name is converted to Windows-1252 and cut to one byte less than its field, so the zero
    // padding always leaves at least one NUL. Whether the conversion changed any characters is not
    // used here.
    std::string nameBytes = BigEndianWriter::Windows1252(name, changed).substr(0, kNameSize - 1);
    out.Bytes(nameBytes);
    out.Zeros(kNameSize - nameBytes.size());
    out.U16(attributes);
    out.U16(version);
    out.U32(creationDate);
    out.U32(modificationDate);
    out.U32(backupDate);
    out.U32(modificationNumber);
    // When present, the application block sits after the record list and a zero gap. Its offset is
    // written as 0 when the block is empty.
    const std::size_t listEnd = kHeaderSize + records.size() * kEntrySize + kGapSize;
    out.U32(appInfo.empty() ? 0 : static_cast<std::uint32_t>(listEnd));
    // The sort-block offset is written as 0.
    out.U32(0);
    // Type and creator are padded with NULs or cut to exactly 4 bytes.
    out.Bytes((type + std::string(4, '\0')).substr(0, 4));
    out.Bytes((creator + std::string(4, '\0')).substr(0, 4));
    out.U32(uniqueIdSeed);
    // The next-record-list field is written as 0.
    out.U32(0);
    out.U16(static_cast<std::uint16_t>(records.size()));
    // Offsets are assigned back to back after the block. For example, records of 10 and 20 bytes
    // after a 4-byte block get listEnd + 4 and listEnd + 14.
    std::size_t offset = listEnd + appInfo.size();
    for (const Record& record : records) {
        // An oversized record throws before any bytes are returned.
        if (record.data.size() > kLargestRecord) {
            throw NotAPalmDatabaseError(path, Describe("a record is larger than 64 KB", record.data.size()));
        }
        out.U32(static_cast<std::uint32_t>(offset));
        out.U8(record.attributes);
        // Only the low 24 bits of the unique id are stored.
        out.U8(static_cast<std::uint8_t>(record.uniqueId >> 16));
        out.U16(static_cast<std::uint16_t>(record.uniqueId));
        offset += record.data.size();
    }
    // The gap is followed by the application block and then every record's data, in the order the
    // offsets above assumed.
    out.Zeros(kGapSize);
    out.Bytes(appInfo);
    for (const Record& record : records) {
        out.Bytes(record.data);
    }
    return out.Take();
}

PalmDatabase PalmDatabase::Load(const std::filesystem::path& path) {
    return FromBytes(AtomicFile::Read(path), path);
}

PalmDatabase PalmDatabase::LoadHeader(const std::filesystem::path& path) {
    // Reads the whole file but parses and checks only the header, so a file with a broken record
    // list still yields its header.
    return HeaderFromBytes(AtomicFile::Read(path), path);
}

void PalmDatabase::Save(const std::filesystem::path& path) const {
    // The bytes are built before AtomicFile::Write is called, so a database that ToBytes refuses
    // never reaches the file.
    AtomicFile::Write(path, ToBytes(path));
}
