// Reading and writing the menu file, keeping what comes before a damaged menu.
#include "core/menus/MenuFile.h"

#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/VersionBanner.h"

#include <fstream>

namespace {

int ReadFileVersion(ArchiveReader& reader, const std::filesystem::path& path) {
    // An unrecognised banner yields no version, and the file is rejected with its path rather than
    // read as a damaged menu file.
    if (const auto version = VersionBanner::ReadKnown(reader)) {
        return *version;
    }
    throw NotAMenuFileError(path, "not a Savorbridge menu file");
}

std::ifstream OpenForReading(const std::filesystem::path& path) {
    // Binary mode keeps the archive bytes unchanged on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError(path, "cannot open the file");
    }
    return in;
}

void ReadMenus(ArchiveReader& reader, MenuFile::Contents& contents) {
    const std::int32_t count = reader.ReadInt();
    // A negative count is reported as an archive error, which Load catches and turns into a
    // damaged file.
    if (count < 0) {
        throw ArchiveError(ArchiveError::Kind::BadIndex, "negative menu count");
    }
    for (std::int32_t i = 0; i < count; ++i) {
        auto menu = reader.ReadNew<CSBMenu>(CSBMenu::s_class);
        if (menu == nullptr) {
            throw ArchiveError(ArchiveError::Kind::BadIndex, "a menu is missing from the list");
        }
        // Menus read before a failure stay in the contents, so a damaged file still gives every
        // menu that comes before the damage.
        contents.menus.push_back(std::move(menu));
    }
}

} // namespace

MenuFile::Contents MenuFile::Load(const std::filesystem::path& path) {
    std::ifstream in = OpenForReading(path);
    return Load(in, path);
}

MenuFile::Contents MenuFile::Load(std::istream& in, const std::filesystem::path& path) {
    ArchiveReader reader(in);
    Contents contents;
    contents.fileVersion = ReadFileVersion(reader, path);
    // The version context and the menu class are set up before any menu is read, since the reader
    // needs both to build menus.
    reader.SetContext({contents.fileVersion});
    reader.Register(CSBMenu::s_class);
    try {
        // Older files have no counters or last menu id; those fields keep their defaults.
        if (contents.fileVersion >= kFirstVersionWithCounters) {
            contents.counters.current = reader.ReadDword();
            contents.counters.synchronised = reader.ReadDword();
            contents.lastMenuId = reader.ReadInt();
        }
        ReadMenus(reader, contents);
    } catch (const ArchiveError&) {
        contents.damaged = true;
    }
    return contents;
}

std::string MenuFile::ToBytes(const SyncPair& counters, std::int32_t lastMenuId,
                              std::span<const std::unique_ptr<CSBMenu>> menus) {
    ArchiveWriter writer;
    // The current banner and the counter fields are always written, so a file loaded from an older
    // version is saved in the newer layout.
    writer.WriteString(VersionBanner::Current());
    writer.WriteDword(counters.current);
    writer.WriteDword(counters.synchronised);
    writer.WriteInt(lastMenuId);
    writer.WriteInt(static_cast<std::int32_t>(menus.size()));
    for (const auto& menu : menus) {
        writer.WriteObject(menu.get());
    }
    return writer.TakeBytes();
}

MenuFile::Header MenuFile::ReadHeader(const std::filesystem::path& path) {
    std::ifstream in = OpenForReading(path);
    ArchiveReader reader(in);
    Header header;
    header.fileVersion = ReadFileVersion(reader, path);
    // Files older than the counters return with only their version filled in.
    if (header.fileVersion < kFirstVersionWithCounters) {
        return header;
    }
    try {
        header.counters.current = reader.ReadDword();
        header.counters.synchronised = reader.ReadDword();
        // Set only after both values are read, so a file cut short inside the counters reports
        // none.
        header.hasCounters = true;
    } catch (const ArchiveError&) {
    }
    return header;
}
