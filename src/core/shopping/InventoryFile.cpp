// Reading and writing the inventory file, keeping the categories and items before any damage.
#include "core/shopping/InventoryFile.h"

#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/VersionBanner.h"

namespace {

std::int32_t ReadCount(ArchiveReader& reader) {
    const std::int32_t count = reader.ReadInt();
    // A negative count becomes an ArchiveError, so Load marks the file damaged instead of running
    // a loop with a bogus bound.
    if (count < 0) {
        throw ArchiveError(ArchiveError::Kind::BadIndex, "negative count");
    }
    return count;
}

CInvItem ReadItem(ArchiveReader& reader) {
    // The fields must be read in exactly the order WriteItem writes them.
    CInvItem item;
    reader.ReadInt(); // the field count, always 7 and never needed
    item.name = reader.ReadString();
    item.onHand = reader.ReadInt();
    item.goal = reader.ReadInt();
    item.misc = reader.ReadString();
    item.aisle = reader.ReadString();
    item.cost = reader.ReadString();
    item.store = reader.ReadString();
    // Skips the trailing integer that WriteItem writes as 0.
    reader.ReadInt();
    return item;
}

// Each item is added as soon as it is read, so damage inside a category
// keeps the items before it.
void ReadCategories(ArchiveReader& reader, InventoryFile::Contents& contents) {
    const std::int32_t count = ReadCount(reader);
    for (std::int32_t i = 0; i < count; ++i) {
        auto& category = *contents.categories.emplace_back(std::make_unique<CInvCat>(reader.ReadString()));
        const std::int32_t items = ReadCount(reader);
        for (std::int32_t j = 0; j < items; ++j) {
            category.AddItem(ReadItem(reader));
        }
        // Skips the trailing 0 that ToBytes writes after each category's items.
        reader.ReadInt();
    }
}

void ReadOptions(ArchiveReader& reader, InventoryFile::Contents& contents) {
    // The current category is read here, before the option fields, matching its place in ToBytes.
    contents.currentCategory = reader.ReadInt();
    InventoryOptions& options = contents.options;
    options.showExtraColumns = reader.ReadBool();
    options.addWhenUsing = reader.ReadBool();
    options.removeWhenAdding = reader.ReadBool();
    options.transferWithShoppingList = reader.ReadBool();
    options.useForWhatCanIMake = reader.ReadBool();
    options.replenishFactor = reader.ReadInt();
    options.lowStockPercent = reader.ReadInt();
    options.lowStockColor = reader.ReadInt();
    // This is set only after every option field is read. A break inside the options leaves it
    // false, even though earlier fields may already hold read values.
    contents.hasOptions = true;
    // The final 0 is read after hasOptions is set, so a file cut just before it comes back damaged
    // but with its options.
    reader.ReadInt();
}

void WriteItem(ArchiveWriter& writer, const CInvItem& item) {
    // The field count is written first, as ReadItem expects, although ReadItem skips it.
    writer.WriteInt(InventoryFile::kColumnCount);
    writer.WriteString(item.name);
    writer.WriteInt(item.onHand);
    writer.WriteInt(item.goal);
    writer.WriteString(item.misc);
    writer.WriteString(item.aisle);
    writer.WriteString(item.cost);
    writer.WriteString(item.store);
    writer.WriteInt(0);
}

void WriteOptions(ArchiveWriter& writer, const InventoryOptions& options) {
    writer.WriteBool(options.showExtraColumns);
    writer.WriteBool(options.addWhenUsing);
    writer.WriteBool(options.removeWhenAdding);
    writer.WriteBool(options.transferWithShoppingList);
    writer.WriteBool(options.useForWhatCanIMake);
    writer.WriteInt(options.replenishFactor);
    writer.WriteInt(options.lowStockPercent);
    writer.WriteInt(options.lowStockColor);
}

} // namespace

InventoryFile::Contents InventoryFile::Load(const std::filesystem::path& path) {
    std::ifstream in = ListFileHeader::Open(path);
    return Load(in, path);
}

InventoryFile::Contents InventoryFile::Load(std::istream& in, const std::filesystem::path& path) {
    ArchiveReader reader(in);
    Contents contents;
    // The banner is read outside the try block, so its errors reach the caller rather than marking
    // the contents damaged.
    contents.header = ListFileHeader::ReadBanner(reader, path);
    try {
        contents.header.ReadCounters(reader);
        // The column names are written for the handheld's sake and never read back.
        const std::int32_t columns = ReadCount(reader);
        for (std::int32_t i = 0; i < columns; ++i) {
            reader.ReadString();
        }
        ReadCategories(reader, contents);
        ReadOptions(reader, contents);
    } catch (const ArchiveError&) {
        // Reading stops at the first ArchiveError, and contents keeps everything added so far.
        contents.damaged = true;
    }
    return contents;
}

std::string InventoryFile::ToBytes(const SyncPair& counters, std::span<const std::unique_ptr<CInvCat>> categories,
                                   std::int32_t currentCategory, const InventoryOptions& options) {
    ArchiveWriter writer;
    // The current banner is always written, whatever banner the file was read with.
    writer.WriteString(VersionBanner::Current());
    // Current is written before synchronised; the header's ReadCounters reads these two values
    // back.
    writer.WriteDword(counters.current);
    writer.WriteDword(counters.synchronised);
    writer.WriteInt(kColumnCount);
    for (std::int32_t i = 0; i < kColumnCount; ++i) {
        // These are placeholder names; Load skips every one of them.
        writer.WriteString("column");
    }
    writer.WriteInt(static_cast<std::int32_t>(categories.size()));
    for (const auto& category : categories) {
        writer.WriteString(category->Name());
        writer.WriteInt(static_cast<std::int32_t>(category->Items().size()));
        for (const CInvItem& item : category->Items()) {
            WriteItem(writer, item);
        }
        writer.WriteInt(0);
    }
    writer.WriteInt(currentCategory);
    WriteOptions(writer, options);
    // This closing 0 is the one ReadOptions skips last.
    writer.WriteInt(0);
    return writer.TakeBytes();
}
