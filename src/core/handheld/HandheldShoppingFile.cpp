// The handheld's shopping list database: "Savorbridge Shopping List", one record per row.
#include "core/handheld/HandheldShoppingFile.h"

#include "core/handheld/BigEndianReader.h"
#include "core/handheld/BigEndianWriter.h"

#include <algorithm>

namespace {

// The kind byte at the head of each row record. FromDatabase skips it without checking it.
constexpr std::uint8_t kRowKind = 9;
// Flag bits in the record's second byte. The desktop writes only the inventory bit.
constexpr std::uint8_t kBoughtFlag = 1;
constexpr std::uint8_t kInventoryFlag = 2;
// The field size of each cell in order: 20 for the amount, 42 for the item, and 100 for each of
// the three free texts.
constexpr std::array<std::size_t, HandheldShoppingFile::kCellCount> kFieldSizes = {
    HandheldShoppingFile::kAmountSize, HandheldShoppingFile::kItemSize, HandheldShoppingFile::kTextSize,
    HandheldShoppingFile::kTextSize, HandheldShoppingFile::kTextSize};

// The handheld reads the number of free-text columns after Item and the
// sizes it lays its fields out by from the block, then the row count.
std::string AppBlock(std::size_t rows) {
    BigEndianWriter out;
    out.U8(3);
    out.U8(HandheldShoppingFile::kAmountSize);
    out.U8(HandheldShoppingFile::kItemSize);
    out.U8(HandheldShoppingFile::kTextSize);
    // The row count is capped at 65535, which makes the block 6 bytes in all.
    out.U16(static_cast<std::uint16_t>(std::min<std::size_t>(rows, 0xFFFF)));
    return out.Take();
}

} // namespace

HandheldShoppingFile::Written HandheldShoppingFile::ToDatabase(const SyncPair& counters, std::span<const Row> rows,
                                                               std::int64_t createdAt) {
    Written written;
    written.database = PalmDatabase::Create(kName, kType, kVersion, createdAt, counters);
    PalmDatabase& database = written.database;
    database.appInfo = AppBlock(rows.size());
    for (const Row& row : rows) {
        BigEndianWriter out;
        out.U8(kRowKind);
        // Bought is never written, so a row sent to the handheld always starts unbought.
        out.U8(row.inventory ? kInventoryFlag : 0);
        for (std::size_t cell = 0; cell < kCellCount; ++cell) {
            // Each cell is cut to its own size. The Text call comes before "|| truncated", so
            // every cell is still written after one was cut.
            written.truncated = out.Text(row.cells[cell], kFieldSizes[cell]) || written.truncated;
        }
        // Unique ids count the rows from 1.
        database.records.push_back({out.Take(), 0, static_cast<std::uint32_t>(database.records.size() + 1)});
    }
    return written;
}

HandheldShoppingFile::Contents HandheldShoppingFile::FromDatabase(const PalmDatabase& database,
                                                                  const std::filesystem::path& path) {
    if (database.type != kType || database.version != kVersion) {
        throw NotAPalmDatabaseError(path, "not a shopping list database of version 3");
    }
    Contents contents;
    contents.counters = database.Counters();
    for (const PalmDatabase::Record& record : database.records) {
        BigEndianReader in(record.data);
        in.U8();
        const std::uint8_t flags = in.U8();
        // A record shorter than its kind and flag bytes marks the file damaged and stops reading.
        // The rows read before it are kept.
        if (in.Failed()) {
            contents.damaged = true;
            break;
        }
        Row row;
        row.bought = (flags & kBoughtFlag) != 0;
        row.inventory = (flags & kInventoryFlag) != 0;
        const std::vector<std::string> texts = in.Texts();
        // Up to five texts fill the cells in order. Missing cells stay empty and extra texts are
        // ignored.
        std::copy_n(texts.begin(), std::min(texts.size(), kCellCount), row.cells.begin());
        contents.rows.push_back(std::move(row));
    }
    return contents;
}

HandheldShoppingFile::Contents HandheldShoppingFile::Load(const std::filesystem::path& path) {
    return FromDatabase(PalmDatabase::Load(path), path);
}
