// The handheld's inventory database: "Savorbridge Inventory", a Palm category block and one record per item.
#include "core/handheld/HandheldInventoryFile.h"

#include "core/handheld/BigEndianReader.h"
#include "core/handheld/BigEndianWriter.h"
#include "core/model/TextCompare.h"

#include <algorithm>
#include <charconv>

namespace {

// The kind byte that opens every item record. FromDatabase skips it without looking at its value.
constexpr std::uint8_t kItemKind = 10;
// Masks the category slot in a record's attribute byte. ToDatabase stores slots 0 to 15 there, and
// they fit in these four low bits.
constexpr std::uint8_t kSlotBits = 0x0F;

// Parses a count that std::to_string wrote, and also takes a leading '+', which from_chars alone
// would refuse. Parsing stops at the first non-digit, so "12 cans" gives 12. Empty, non-numeric or
// out-of-range text leaves the value at 0, because from_chars stores no result on error.
std::int32_t Number(const std::string& text) {
    std::int32_t value = 0;
    const char* first = text.data();
    if (!text.empty() && text.front() == '+') {
        ++first;
    }
    std::from_chars(first, text.data() + text.size(), value);
    return value;
}

// Builds the 276-byte category block: a zero 16-bit word, sixteen 16-byte name fields, sixteen id
// bytes, then a last-id byte and a zero byte. That is 2 + 256 + 16 + 2 bytes.
std::string CategoryBlock(const std::vector<const HandheldInventoryFile::Category*>& written, std::size_t total) {
    BigEndianWriter out;
    out.U16(0);
    for (std::size_t slot = 0; slot < HandheldInventoryFile::kCategorySlots; ++slot) {
        BigEndianWriter name;
        if (slot < written.size()) {
            name.Text(written[slot]->name, HandheldInventoryFile::kCategoryNameSize);
        }
        // Each name field is padded with zeros to 16 bytes, so an unused slot is all zeros.
        out.Bytes(name.Data());
        out.Zeros(HandheldInventoryFile::kCategoryNameSize - name.Size());
    }
    for (std::size_t slot = 0; slot < HandheldInventoryFile::kCategorySlots; ++slot) {
        // Used slots get ids 0x80, 0x81 and so on in slot order. Unused slots get 0.
        out.U8(slot < written.size() ? static_cast<std::uint8_t>(HandheldInventoryFile::kFirstCategoryId + slot) : 0);
    }
    // The last id counts every category passed in, not only the sixteen written. With 20
    // categories it is 0x80 + 20 = 0x94. The count is capped at 0x7F, so the byte never passes
    // 0xFF.
    out.U8(static_cast<std::uint8_t>(HandheldInventoryFile::kFirstCategoryId + std::min<std::size_t>(total, 0x7F)));
    out.U8(0);
    return out.Take();
}

// Writes one item: the kind byte, the name, the two counts as decimal text, then misc, aisle, cost
// and store, each capped at kTextSize. It returns whether any of them was cut. Each Text call
// comes before "|| cut", so every field is still written after an earlier one was cut.
bool ItemRecord(BigEndianWriter& out, const HandheldInventoryFile::Item& item) {
    constexpr std::size_t size = HandheldInventoryFile::kTextSize;
    out.U8(kItemKind);
    bool cut = out.Text(item.name, size);
    cut = out.Text(std::to_string(item.onHand), size) || cut;
    cut = out.Text(std::to_string(item.goal), size) || cut;
    for (const std::string* text : {&item.misc, &item.aisle, &item.cost, &item.store}) {
        cut = out.Text(*text, size) || cut;
    }
    return cut;
}

// Reads the sixteen slot names back, taking the first text of each 16-byte field. If the block is
// too short for all sixteen fields, the reader fails and the result is empty rather than a partial
// list.
std::vector<std::string> SlotNames(std::string_view block) {
    BigEndianReader in(block);
    // Skips the leading 16-bit word.
    in.U16();
    std::vector<std::string> names;
    for (std::size_t slot = 0; slot < HandheldInventoryFile::kCategorySlots; ++slot) {
        BigEndianReader name(in.Bytes(HandheldInventoryFile::kCategoryNameSize));
        const std::vector<std::string> texts = name.Texts();
        names.push_back(texts.empty() ? std::string() : texts.front());
    }
    return in.Failed() ? std::vector<std::string>() : names;
}

} // namespace

// A name goes before the first name that compares equal or greater, as the
// handheld sorts its own category list.
std::vector<const HandheldInventoryFile::Category*>
HandheldInventoryFile::SortedCategories(std::span<const Category> categories) {
    // The result points into categories, so the span must outlive it. A name goes in ahead of
    // earlier names that compare equal: "b", "a", "B" sort as "a", "B", "b".
    std::vector<const Category*> sorted;
    for (const Category& category : categories) {
        const auto at = std::find_if(sorted.begin(), sorted.end(), [&](const Category* placed) {
            return CompareNoCase(placed->name, category.name) >= 0;
        });
        sorted.insert(at, &category);
    }
    return sorted;
}

HandheldInventoryFile::Written HandheldInventoryFile::ToDatabase(const SyncPair& counters,
                                                                 std::span<const Category> categories,
                                                                 std::int64_t createdAt) {
    Written written;
    written.database = PalmDatabase::Create(kName, kType, kVersion, createdAt, counters);
    PalmDatabase& database = written.database;
    std::vector<const Category*> sorted = SortedCategories(categories);
    // With more than sixteen categories, truncated is set and those after the sixteenth in sorted
    // order are dropped, along with their items.
    written.truncated = sorted.size() > kCategorySlots;
    sorted.resize(std::min(sorted.size(), kCategorySlots));
    // The block is built from the kept categories but gets the full count for its last id.
    database.appInfo = CategoryBlock(sorted, categories.size());
    for (std::size_t slot = 0; slot < sorted.size(); ++slot) {
        for (const Item& item : sorted[slot]->items) {
            BigEndianWriter out;
            written.truncated = ItemRecord(out, item) || written.truncated;
            // The record's attribute byte holds its category's position in sorted order. Unique
            // ids count the items from 1 across all categories.
            database.records.push_back(
                {out.Take(), static_cast<std::uint8_t>(slot), static_cast<std::uint32_t>(database.records.size() + 1)});
        }
    }
    return written;
}

// The texts after the count and the goal come back in the order they were
// written (misc, aisle, cost, store), so an item makes the round trip whole.
HandheldInventoryFile::Contents HandheldInventoryFile::FromDatabase(const PalmDatabase& database,
                                                                    const std::filesystem::path& path) {
    // Only this exact type and version are read.
    if (database.type != kType || database.version != kVersion) {
        throw NotAPalmDatabaseError(path, "not an inventory database of version 3");
    }
    Contents contents;
    contents.counters = database.Counters();
    // A database with no application block leaves slotNames empty instead of holding sixteen empty
    // names.
    if (!database.appInfo.empty()) {
        contents.slotNames = SlotNames(database.appInfo);
    }
    for (const PalmDatabase::Record& record : database.records) {
        BigEndianReader in(record.data);
        in.U8();
        // Only an empty record fails here, since the kind byte is the one byte every record needs.
        // Reading stops, and the items read before it are kept.
        if (in.Failed()) {
            contents.damaged = true;
            break;
        }
        std::vector<std::string> texts = in.Texts();
        // Missing texts are padded with empty strings, so a short record reads as an item with
        // empty fields and zero counts. Texts past the seventh are ignored.
        texts.resize(std::max<std::size_t>(texts.size(), 7));
        StoredItem stored;
        // Only the four low attribute bits give the slot. Higher bits are ignored.
        stored.slot = record.attributes & kSlotBits;
        stored.item = {texts[0], Number(texts[1]), Number(texts[2]), texts[3], texts[4], texts[5], texts[6]};
        contents.items.push_back(std::move(stored));
    }
    return contents;
}

HandheldInventoryFile::Contents HandheldInventoryFile::Load(const std::filesystem::path& path) {
    return FromDatabase(PalmDatabase::Load(path), path);
}
