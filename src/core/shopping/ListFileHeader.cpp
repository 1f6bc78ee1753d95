// Opening a list file and reading its banner and change counters.
#include "core/shopping/ListFileHeader.h"

#include "core/model/ArchiveReader.h"
#include "core/model/VersionBanner.h"
#include "core/shopping/ShoppingListFile.h"

std::ifstream ListFileHeader::Open(const std::filesystem::path& path) {
    // Binary mode makes the bytes arrive exactly as stored, with no newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError(path, "cannot open the file");
    }
    return in;
}

ListFileHeader ListFileHeader::ReadBanner(ArchiveReader& reader, const std::filesystem::path& path) {
    // A banner that ReadKnown does not accept becomes NotAListFileError. A file that cannot be
    // opened at all fails earlier, in Open.
    const auto version = VersionBanner::ReadKnown(reader);
    if (!version) {
        throw NotAListFileError(path, "not a Savorbridge list file");
    }
    ListFileHeader header;
    header.fileVersion = *version;
    return header;
}

void ListFileHeader::ReadCounters(ArchiveReader& reader) {
    // A file before version 300 has no counters. hasCounters then stays false and counters keep
    // their default values.
    if (fileVersion < kFirstVersionWithCounters) {
        return;
    }
    // The two values are read in file order: the current counter first, then the synchronised one.
    counters.current = reader.ReadDword();
    counters.synchronised = reader.ReadDword();
    hasCounters = true;
}
