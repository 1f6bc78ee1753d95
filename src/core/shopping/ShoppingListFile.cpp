// Reading and writing shopping-list files, keeping the rows before any damage.
#include "core/shopping/ShoppingListFile.h"

#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/VersionBanner.h"

namespace {

// Rows of old files with no columns hold no bytes at all, so nothing in the
// file bounds their count; past this many the count is taken for damage.
constexpr std::int32_t kMostRowsWithoutBytes = 1000;

ShoppingListFile::StoredRow ReadRow(ArchiveReader& reader, int fileVersion, std::int32_t columnCount) {
    ShoppingListFile::StoredRow stored;
    if (fileVersion >= ShoppingListFile::kFirstVersionWithBoughtFlags) {
        stored.bought = reader.ReadBool();
    }
    // Columns beyond the five this program has are read past, not kept.
    for (std::int32_t column = 0; column < columnCount; ++column) {
        std::string text = reader.ReadString();
        if (static_cast<std::size_t>(column) < ShoppingRow::kColumnCount) {
            stored.row.cells[static_cast<std::size_t>(column)] = std::move(text);
        }
    }
    if (fileVersion >= ShoppingListFile::kFirstVersionWithCounters) {
        stored.row.inventory = reader.ReadBool();
    }
    return stored;
}

// The counts are the file's word, not ours: rows are read one by one until
// the count or the damage, so a wild count costs nothing.
void ReadRows(ArchiveReader& reader, ShoppingListFile::Contents& contents) {
    contents.storedRowCount = reader.ReadInt();
    const std::int32_t columnCount = reader.ReadInt();
    if (contents.storedRowCount < 0 || columnCount < 0) {
        throw ArchiveError(ArchiveError::Kind::BadIndex, "negative row or column count");
    }
    const bool rowsHoldBytes =
        columnCount > 0 || contents.header.fileVersion >= ShoppingListFile::kFirstVersionWithBoughtFlags;
    if (!rowsHoldBytes && contents.storedRowCount > kMostRowsWithoutBytes) {
        throw ArchiveError(ArchiveError::Kind::BadIndex, "more empty rows than a list holds");
    }
    for (std::int32_t row = 0; row < contents.storedRowCount; ++row) {
        contents.rows.push_back(ReadRow(reader, contents.header.fileVersion, columnCount));
    }
}

} // namespace

ShoppingListFile::Contents ShoppingListFile::Load(const std::filesystem::path& path) {
    std::ifstream in = ListFileHeader::Open(path);
    return Load(in, path);
}

ShoppingListFile::Contents ShoppingListFile::Load(std::istream& in, const std::filesystem::path& path) {
    ArchiveReader reader(in);
    Contents contents;
    contents.header = ListFileHeader::ReadBanner(reader, path);
    try {
        contents.header.ReadCounters(reader);
        ReadRows(reader, contents);
    } catch (const ArchiveError&) {
        contents.damaged = true;
    }
    return contents;
}

std::string ShoppingListFile::ToBytes(const SyncPair& counters, const std::vector<ShoppingRow>& rows) {
    ArchiveWriter writer;
    writer.WriteString(VersionBanner::Current());
    writer.WriteDword(counters.current);
    writer.WriteDword(counters.synchronised);
    writer.WriteInt(static_cast<std::int32_t>(rows.size()));
    writer.WriteInt(static_cast<std::int32_t>(ShoppingRow::kColumnCount));
    for (const ShoppingRow& row : rows) {
        writer.WriteBool(false);
        for (const std::string& cell : row.cells) {
            writer.WriteString(cell);
        }
        writer.WriteBool(row.inventory);
    }
    return writer.TakeBytes();
}
