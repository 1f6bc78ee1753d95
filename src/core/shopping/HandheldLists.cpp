// The shopping list and the inventory written for a handheld and read back from one.
#include "core/shopping/HandheldLists.h"

#include "core/exporting/FileKind.h"
#include "core/handheld/HandheldInventoryFile.h"
#include "core/handheld/HandheldShoppingFile.h"
#include "core/model/TextCompare.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/MessageText.h"
#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"
#include "core/shopping/InventoryFile.h"
#include "core/shopping/KitchenLists.h"
#include "core/shopping/ShoppingListFile.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {

// The message pattern Report fills with the file's path through FormatMessage.
constexpr const char* kCannotOpen = "The file '%s' could not be opened.";

// The choice between the handheld database format and the desktop file formats rests on FileKind's
// bits for the path.
bool IsPalm(const std::filesystem::path& path) {
    return (FileKind(path) & kKindPalm) != 0;
}

// Whole seconds since the system clock's epoch, given to the database writers as the time stamp.
std::int64_t Now() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// Writing for a handheld: what the handheld receives counts as synchronised.
template <class Data>
void Synchronise(Data& data) {
    // SetUnsaved is called only when MarkSynchronised reports a change, so an export that leaves
    // the counters as they were does not mark the data unsaved.
    if (data.Sync().MarkSynchronised()) {
        data.SetUnsaved();
    }
}

// After an import both sides hold the same data: the counters meet at the
// higher of the two, so neither side counts as changed on the next transfer.
void SettleWith(SyncPair& own, const SyncPair& stored) {
    // For example, own {current 5, synchronised 3} and stored {current 7, synchronised 4} become
    // {7, 4} before Settle.
    own.current = std::max(own.current, stored.current);
    own.synchronised = std::max(own.synchronised, stored.synchronised);
    own.Settle();
}

std::vector<HandheldShoppingFile::Row> HandheldRows(const ShoppingList& list) {
    std::vector<HandheldShoppingFile::Row> rows;
    for (const ShoppingRow& row : list.AllRows()) {
        // Every row goes out marked not bought; bought rows coming back are handled separately by
        // ImportList.
        rows.push_back({row.cells, row.inventory, false});
    }
    return rows;
}

std::vector<HandheldInventoryFile::Category> HandheldCategories(const Inventory& inventory) {
    std::vector<HandheldInventoryFile::Category> categories;
    for (const auto& category : inventory.AllCategories()) {
        HandheldInventoryFile::Category& written = categories.emplace_back();
        written.name = category->Name();
        for (const CInvItem& item : category->Items()) {
            written.items.push_back({item.name, item.onHand, item.goal, item.misc, item.aisle, item.cost, item.store});
        }
    }
    return categories;
}

// A result shared by both formats, so ImportList treats handheld and desktop files alike after
// reading.
struct ReadList {
    SyncPair counters;
    bool hasCounters = false;
    std::vector<ShoppingListFile::StoredRow> rows;
};

ReadList LoadRows(const std::filesystem::path& path) {
    ReadList read;
    if (IsPalm(path)) {
        HandheldShoppingFile::Contents contents = HandheldShoppingFile::Load(path);
        read.counters = contents.counters;
        // A handheld database always carries counters, while the desktop header says whether it
        // has them.
        read.hasCounters = true;
        for (HandheldShoppingFile::Row& row : contents.rows) {
            read.rows.push_back({ShoppingRow{std::move(row.cells), row.inventory}, row.bought});
        }
        return read;
    }
    ShoppingListFile::Contents contents = ShoppingListFile::Load(path);
    read.counters = contents.header.counters;
    read.hasCounters = contents.header.hasCounters;
    read.rows = std::move(contents.rows);
    return read;
}

std::int32_t Count(const std::string& text) {
    std::int32_t count = 0;
    // The from_chars result is ignored: "3 cans" gives 3, and text that does not start with a
    // number, or that is out of range, leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

// Names are compared with EqualsNoCase, and the first match wins.
CInvCat* FindNoCase(Inventory& inventory, const std::string& name) {
    for (std::size_t i = 0; i < inventory.CategoryCount(); ++i) {
        if (EqualsNoCase(inventory.Category(i).Name(), name)) {
            return &inventory.Category(i);
        }
    }
    return nullptr;
}

// The block's categories are found by name (unique) or added, then each item
// goes to the category of its slot's name, or to the one at its slot's
// index, as the handheld's own reader places them.
void ReadHandheldInventory(Inventory& inventory, const HandheldInventoryFile::Contents& contents, bool merge) {
    // Without merge, the inventory is emptied only when the block names at least one category; a
    // block without slot names adds its items to the categories already present.
    if (!merge && !contents.slotNames.empty()) {
        inventory.Read({}, Inventory::Reading::Replacing);
    }
    for (const std::string& name : contents.slotNames) {
        // Empty slot names create no category. With merge, a name already present (ignoring case)
        // is not added again.
        if (!name.empty() && (!merge || FindNoCase(inventory, name) == nullptr)) {
            inventory.AddCategory(name);
        }
    }
    for (const HandheldInventoryFile::StoredItem& stored : contents.items) {
        CInvCat* category = nullptr;
        if (stored.slot < contents.slotNames.size() && !contents.slotNames[stored.slot].empty()) {
            category = FindNoCase(inventory, contents.slotNames[stored.slot]);
        }
        // When there are no categories at all, a new one is made. Later items that find no
        // category by name then fall back to index 0, which is that new category.
        if (category == nullptr && inventory.CategoryCount() == 0) {
            category = &inventory.AddCategory(Inventory::kNewCategoryName);
        }
        if (category == nullptr) {
            // The fallback is by index into the current categories, which when merging include
            // those already present: slot 4 with three categories lands in category 0.
            category = &inventory.Category(stored.slot < inventory.CategoryCount() ? stored.slot : 0);
        }
        const HandheldInventoryFile::Item& item = stored.item;
        const CInvItem read{item.name, item.onHand, item.goal, item.misc, item.aisle, item.cost, item.store};
        if (merge) {
            // Merging skips an item whose exact name is already in that category; replacing keeps
            // duplicates.
            category->AddUniqueItem(read);
        } else {
            category->AddItem(read);
        }
    }
}

} // namespace

bool HandheldLists::ExportList(const std::filesystem::path& path) {
    // Loaded first so that Current has a list to export.
    m_lists.EnsureListsLoaded();
    ShoppingList& list = m_lists.Current();
    // The counters are marked before the bytes are made, so the written file carries the
    // synchronised counters.
    Synchronise(list);
    if (!IsPalm(path)) {
        return Write(path, [&] { return ShoppingListFile::ToBytes(list.Sync(), list.AllRows()); });
    }
    const auto rows = HandheldRows(list);
    const HandheldShoppingFile::Written written = HandheldShoppingFile::ToDatabase(list.Sync(), rows, Now());
    // The cut warning is shown only after the database has been written.
    return WriteDatabase(path, written.database, written.truncated ? kListCutWarning : nullptr);
}

bool HandheldLists::ExportInventory(const std::filesystem::path& path) {
    Inventory& inventory = m_lists.GetInventory();
    Synchronise(inventory);
    if (!IsPalm(path)) {
        return Write(path, [&] {
            return InventoryFile::ToBytes(inventory.Sync(), inventory.AllCategories(), inventory.CurrentCategory(),
                                          inventory.Options());
        });
    }
    const auto categories = HandheldCategories(inventory);
    const HandheldInventoryFile::Written written =
        HandheldInventoryFile::ToDatabase(inventory.Sync(), categories, Now());
    return WriteDatabase(path, written.database, written.truncated ? kInventoryCutWarning : nullptr);
}

std::optional<HandheldLists::Stamp> HandheldLists::ReadListStamp(const std::filesystem::path& path) {
    m_lists.EnsureListsLoaded();
    // The Stamp pairs the list's own counters with those the file holds.
    return ReadStamp<ShoppingListFile>(m_lists.Current().Sync(), path);
}

std::optional<HandheldLists::Stamp> HandheldLists::ReadInventoryStamp(const std::filesystem::path& path) {
    return ReadStamp<InventoryFile>(m_lists.GetInventory().Sync(), path);
}

// A file without counters predates them: it counts as changed since the
// last synchronisation.
template <class File>
std::optional<HandheldLists::Stamp> HandheldLists::ReadStamp(const SyncPair& own, const std::filesystem::path& path) {
    try {
        if (IsPalm(path)) {
            return Stamp{own, PalmDatabase::LoadHeader(path).Counters()};
        }
        const ListFileHeader header = File::Load(path).header;
        // With own {current 4, synchronised 2}, a counterless file reads as {4, 3}.
        return Stamp{own, header.hasCounters ? header.counters : SyncPair{own.current, own.synchronised + 1}};
    } catch (const FileError& error) {
        ReportUnread(error);
        return std::nullopt;
    }
}

bool HandheldLists::ImportList(const std::filesystem::path& path, bool merge, bool addCheckedOff) {
    ReadList read;
    try {
        // The file is read before anything in the list changes, so an unreadable file leaves the
        // list untouched.
        read = LoadRows(path);
    } catch (const FileError& error) {
        ReportUnread(error);
        return false;
    }
    m_lists.EnsureListsLoaded();
    ShoppingList& list = m_lists.Current();
    if (!merge) {
        list.DeleteAll();
    }
    for (const ShoppingListFile::StoredRow& stored : read.rows) {
        // Unbought rows are merged or appended. Bought rows are never added; when addCheckedOff is
        // set, those tied to the inventory go to UseInventoryItem with the item cell and the
        // amount parsed by Count, and all other bought rows are dropped.
        if (!stored.bought && merge) {
            list.AddMergingRow(stored.row);
        } else if (!stored.bought) {
            list.AppendRow(stored.row);
        } else if (addCheckedOff && stored.row.inventory) {
            m_lists.GetInventory().UseInventoryItem(stored.row.Cell(ShoppingRow::Item),
                                                    Count(stored.row.Cell(ShoppingRow::Amount)));
        }
    }
    list.SetModified();
    // A file without counters settles the list against its own counters, so taking the maxima
    // changes nothing before Settle.
    SettleWith(list.Sync(), read.hasCounters ? read.counters : list.Sync());
    return true;
}

bool HandheldLists::ImportInventory(const std::filesystem::path& path, bool merge) {
    Inventory& inventory = m_lists.GetInventory();
    try {
        if (IsPalm(path)) {
            const HandheldInventoryFile::Contents contents = HandheldInventoryFile::Load(path);
            ReadHandheldInventory(inventory, contents, merge);
            inventory.SetModified();
            SettleWith(inventory.Sync(), contents.counters);
            return true;
        }
        InventoryFile::Contents contents = InventoryFile::Load(path);
        // AddingUnique is used when merging and Replacing otherwise; the handheld branch above
        // places items itself instead.
        inventory.Read(std::move(contents.categories),
                       merge ? Inventory::Reading::AddingUnique : Inventory::Reading::Replacing);
        inventory.SetModified();
        SettleWith(inventory.Sync(), contents.header.hasCounters ? contents.header.counters : inventory.Sync());
        return true;
    } catch (const FileError& error) {
        ReportUnread(error);
    }
    // Reached only after a FileError has been reported.
    return false;
}

// Making the bytes may fail too: a Palm database holds at most 65535 records.
bool HandheldLists::Write(const std::filesystem::path& path, const std::function<std::string()>& bytes) {
    try {
        // bytes() runs inside the try, so a FileError thrown while making the bytes is reported
        // with the same cannot-create message as a failed write.
        AtomicFile::Write(path, bytes());
    } catch (const FileError&) {
        Report(KitchenLists::kCannotCreate, path);
        return false;
    }
    return true;
}

// A text cut to its field is told once, after the file is written.
bool HandheldLists::WriteDatabase(const std::filesystem::path& path, const PalmDatabase& database,
                                  const char* cutWarning) {
    if (!Write(path, [&] { return database.ToBytes(path); })) {
        return false;
    }
    if (cutWarning != nullptr) {
        m_prompts.Message(cutWarning, PromptIcon::Warning);
    }
    return true;
}

void HandheldLists::ReportUnread(const FileError& error) {
    // Files recognised as not being a list or not a Palm database get the not-valid message; any
    // other FileError gets kCannotOpen.
    const bool foreign = dynamic_cast<const NotAListFileError*>(&error) != nullptr ||
                         dynamic_cast<const NotAPalmDatabaseError*>(&error) != nullptr;
    Report(foreign ? StringTable::Get(KitchenLists::kNotValidMessage).c_str() : kCannotOpen, error.Path());
}

void HandheldLists::Report(const char* text, const std::filesystem::path& path) {
    // Always shown with the error icon.
    m_prompts.Message(FormatMessage(text, {path.string()}), PromptIcon::Error);
}
