// A Palm OS database file (".pdb"): its 78-byte header, application block and records.
#pragma once

#include "core/model/SyncPair.h"
#include "core/platform/FileError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The file is not a Palm database, or its header, record list or offsets
// contradict its size. The text says what is wrong, for the user.
class NotAPalmDatabaseError : public FileError {
public:
    using FileError::FileError;
};

// A Palm OS database file as the handheld companion reads and writes it: a
// 78-byte header, a list of record entries, two bytes of gap, the
// application block and the records, every number big-endian. Offsets and
// counts read from a file are checked against its real size before use.
class PalmDatabase {
public:
    struct Record {
        std::string data;
        std::uint8_t attributes = 0;
        std::uint32_t uniqueId = 0; // 24 bits in the file

        bool operator==(const Record&) const = default;
    };

    static constexpr std::size_t kHeaderSize = 78;
    static constexpr std::size_t kEntrySize = 8;
    static constexpr std::size_t kGapSize = 2;
    static constexpr std::size_t kNameSize = 32;
    // The record list's count is 16 bits, and the handheld's records are
    // limited to 64 KB.
    static constexpr std::size_t kMostRecords = 0xFFFF;
    static constexpr std::size_t kLargestRecord = 0xFFFF;
    // Palm dates count seconds from 1 January 1904.
    static constexpr std::uint32_t kSecondsFrom1904To1970 = 2082844800U;
    static constexpr const char* kCreator = "SBRK";

    std::string name; // UTF-8 in memory, at most 31 Windows-1252 bytes in the file
    std::uint16_t attributes = 0;
    std::uint16_t version = 0;
    std::uint32_t creationDate = 0;
    std::uint32_t modificationDate = 0;
    std::uint32_t backupDate = 0;
    std::uint32_t modificationNumber = 0;
    std::uint32_t sortInfoOffset = 0; // as read; always written as 0
    std::string type = "\0\0\0\0";
    std::string creator = kCreator;
    std::uint32_t uniqueIdSeed = 0;
    std::uint32_t nextRecordList = 0;
    std::string appInfo;
    std::vector<Record> records;

    // A new database of this program, made at the given Unix time, with the
    // data's counters in its header.
    static PalmDatabase Create(std::string name, std::string type, std::uint16_t version, std::int64_t createdAt,
                               const SyncPair& counters);

    // The data's change counters ride in the modification date and number.
    SyncPair Counters() const { return {modificationDate, modificationNumber}; }
    void SetCounters(const SyncPair& counters);
    // The creation date of a database made at the given Unix time.
    void SetCreated(std::int64_t unixSeconds);

    // Throws NotAPalmDatabaseError naming the first thing that does not add up.
    static PalmDatabase FromBytes(std::string_view bytes, const std::filesystem::path& path);
    // Only the header: enough to check a file before an import. Throws as FromBytes.
    static PalmDatabase HeaderFromBytes(std::string_view bytes, const std::filesystem::path& path);
    // Throws FileError, or NotAPalmDatabaseError for more records or larger
    // ones than the format can hold.
    std::string ToBytes(const std::filesystem::path& path) const;

    // Throw FileError (NotAPalmDatabaseError for a file that is not sound).
    static PalmDatabase Load(const std::filesystem::path& path);
    static PalmDatabase LoadHeader(const std::filesystem::path& path);
    // Replaces the file only once the new one is complete.
    void Save(const std::filesystem::path& path) const;

private:
    void ReadRecords(std::string_view bytes, const std::vector<std::uint32_t>& offsets,
                     const std::filesystem::path& path);
    void ReadAppInfo(std::string_view bytes, std::uint32_t appInfoOffset, const std::vector<std::uint32_t>& offsets,
                     const std::filesystem::path& path);
};
