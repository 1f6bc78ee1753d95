// Reading and writing the shopping lists and the inventory in the data folder, keeping damaged files aside.
#include "core/shopping/KitchenLists.h"

#include "core/nutrition/Database.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/DamagedFile.h"
#include "core/platform/MessageText.h"
#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"
#include "core/settings/CSettings.h"
#include "core/shopping/InventoryFile.h"
#include "core/shopping/LinkedFoodCells.h"
#include "core/shopping/ListExport.h"
#include "core/shopping/ShoppingListFile.h"

#include <system_error>

KitchenLists::KitchenLists(const CSettings& settings, UserPrompts& prompts, const QuantityRules& rules)
    : m_settings(settings), m_prompts(prompts), m_current(rules), m_default(rules) {
    // Only the current list gets the food-cell filler. The lambda holds a reference to settings,
    // so the settings object must outlive these lists.
    m_current.SetFoodCells([&settings](ShoppingRow& row, std::int32_t link) {
        LinkedFoodCells::Fill(row, link, settings, Nutrient::Database::Global());
    });
}

std::filesystem::path KitchenLists::ShoppingListPath() const {
    // The data folder is read at each call, so a changed folder takes effect on the next load or
    // save.
    return std::filesystem::path(m_settings.m_dataStoragePath) / ShoppingListFile::kCurrentListName;
}

std::filesystem::path KitchenLists::DefaultListPath() const {
    return std::filesystem::path(m_settings.m_dataStoragePath) / ShoppingListFile::kDefaultListName;
}

std::filesystem::path KitchenLists::InventoryPath() const {
    return std::filesystem::path(m_settings.m_dataStoragePath) / InventoryFile::kFileName;
}

Inventory& KitchenLists::GetInventory() {
    if (!m_inventoryLoaded) {
        // The flag is set before reading, so a failed read is not retried. Defaults are added only
        // when the read leaves the inventory with no categories.
        m_inventoryLoaded = true;
        ReadInventory(InventoryPath());
        m_inventory.EnsureDefaultCategories();
    }
    return m_inventory;
}

void KitchenLists::LoadShoppingList() {
    m_currentLoaded = true;
    ReadList(m_current, ShoppingListPath());
}

void KitchenLists::LoadDefaultList() {
    m_defaultLoaded = true;
    ReadList(m_default, DefaultListPath());
}

void KitchenLists::EnsureListsLoaded() {
    if (!m_currentLoaded) {
        LoadShoppingList();
    }
    if (!m_defaultLoaded) {
        LoadDefaultList();
    }
}

bool KitchenLists::SaveShoppingList() {
    // The current list is written only when modified; the default list is rewritten on every save.
    return WriteList(m_current, ShoppingListPath(), Writing::WhenModified);
}

bool KitchenLists::SaveDefaultList() {
    return WriteList(m_default, DefaultListPath(), Writing::Always);
}

bool KitchenLists::SaveInventory() {
    // An inventory never loaded is skipped, so the file on disk is not replaced with an empty
    // inventory.
    if (!m_inventoryLoaded || !m_inventory.Modified()) {
        return true;
    }
    return WriteInventory(InventoryPath());
}

bool KitchenLists::WriteInventory(const std::filesystem::path& path) {
    const bool written = WriteFile(path, InventoryFile::ToBytes(m_inventory.Sync(), m_inventory.AllCategories(),
                                                                m_inventory.CurrentCategory(), m_inventory.Options()));
    if (written) {
        // The modified flag is cleared only after a successful write, so a failed write is tried
        // again at the next save.
        m_inventory.ClearModified();
    }
    return written;
}

bool KitchenLists::SaveAll() {
    // Both saves run even when the first fails, because each result is held before they are
    // combined.
    const bool list = SaveShoppingList();
    const bool inventory = SaveInventory();
    return list && inventory;
}

void KitchenLists::InsertDefaultItems() {
    for (const ShoppingRow& row : m_default.AllRows()) {
        // Default rows are merged into the current list rather than appended as copies.
        m_current.AddMergingRow(row);
    }
}

bool KitchenLists::ExportList(const ExportOptions& options) {
    return Export([&] { ListExport(m_settings).ExportList(m_current, options); });
}

bool KitchenLists::ExportInventory(const ExportOptions& options) {
    Inventory& inventory = GetInventory();
    return Export([&] { ListExport(m_settings).ExportInventory(inventory, options); });
}

bool KitchenLists::Export(const std::function<void()>& write) {
    try {
        write();
    } catch (const FileError& error) {
        Report(kCannotCreate, error.Path());
        return false;
    }
    return true;
}

bool KitchenLists::MergeListFile(ShoppingList& list, const std::filesystem::path& path) {
    auto contents = ReadSideFile<ShoppingListFile>(path);
    if (contents) {
        for (const auto& stored : contents->rows) {
            list.AddMergingRow(stored.row);
        }
        // The rows read before any damage are already merged when the damage is reported.
        if (contents->damaged) {
            ReportDamaged(path);
        }
    } else {
        // A missing or unreadable file is marked, so WriteFile keeps the old file aside before the
        // merged list replaces it.
        m_damagedFiles.insert(path);
    }
    // The list is always written back to the same path. The result is true only when the write
    // succeeded and the file was actually read.
    return WriteList(list, path, Writing::Always) && contents.has_value();
}

bool KitchenLists::OpenListFile(ShoppingList& list, const std::filesystem::path& path) {
    // ReadList fails only for a file that exists but could not be read. That file is then kept
    // aside and overwritten with the list as it stands.
    if (ReadList(list, path)) {
        return true;
    }
    m_damagedFiles.insert(path);
    WriteList(list, path, Writing::Always);
    return false;
}

bool KitchenLists::MergeInventoryFile(const std::filesystem::path& path) {
    Inventory& inventory = GetInventory();
    auto contents = ReadSideFile<InventoryFile>(path);
    if (contents) {
        inventory.Read(std::move(contents->categories), Inventory::Reading::AddingUnique);
        if (contents->damaged) {
            ReportDamaged(path);
        }
    } else {
        m_damagedFiles.insert(path);
    }
    return WriteInventory(path) && contents.has_value();
}

bool KitchenLists::OpenInventoryFile(const std::filesystem::path& path) {
    // Loading the inventory from its own file first prevents a later lazy load from overwriting
    // what this call reads.
    GetInventory();
    if (ReadInventory(path)) {
        m_inventory.EnsureDefaultCategories();
        return true;
    }
    m_damagedFiles.insert(path);
    WriteInventory(path);
    return false;
}

bool KitchenLists::ReadList(ShoppingList& list, const std::filesystem::path& path) {
    std::error_code error;
    auto contents = ReadSideFile<ShoppingListFile>(path);
    if (!contents) {
        // The error_code form of exists does not throw. A missing file, or one whose existence
        // cannot be checked, counts as success with the list left unchanged.
        return !std::filesystem::exists(path, error);
    }
    ShoppingList::Rows rows;
    rows.reserve(contents->rows.size());
    for (auto& stored : contents->rows) {
        rows.push_back(std::move(stored.row));
    }
    // Without counters in the header, the list keeps its own counters.
    list.Replace(std::move(rows), contents->header.hasCounters ? contents->header.counters : list.Sync());
    if (contents->damaged) {
        ReportDamaged(path);
    }
    return true;
}

bool KitchenLists::WriteList(ShoppingList& list, const std::filesystem::path& path, Writing writing) {
    if (writing == Writing::WhenModified && !list.Modified()) {
        return true;
    }
    if (!WriteFile(path, ShoppingListFile::ToBytes(list.Sync(), list.AllRows()))) {
        return false;
    }
    list.ClearModified();
    return true;
}

bool KitchenLists::ReadInventory(const std::filesystem::path& path) {
    std::error_code error;
    auto contents = ReadSideFile<InventoryFile>(path);
    if (!contents) {
        return !std::filesystem::exists(path, error);
    }
    m_inventory.Read(std::move(contents->categories), Inventory::Reading::Replacing);
    // A file without counters leaves the inventory's own counters as they are.
    if (contents->header.hasCounters) {
        m_inventory.Sync() = contents->header.counters;
    }
    // The index is not checked here; ShowsAll treats any out-of-range value as "All".
    m_inventory.SetCurrentCategory(contents->currentCategory);
    m_inventory.SetOptions(contents->options);
    // SetOptions and the merging reads can mark the inventory modified. A freshly read inventory
    // must not count as an edit, or it would be rewritten at the next save.
    m_inventory.ClearModified();
    if (contents->damaged) {
        ReportDamaged(path);
    }
    return true;
}

// A missing file is no error; a foreign one is named to the user and kept
// aside, as is one that could be read only in part.
template <typename File>
std::optional<typename File::Contents> KitchenLists::ReadSideFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    try {
        return File::Load(path);
    } catch (const NotAListFileError&) {
        // Only a foreign file is marked for keeping aside; a file that merely failed to open is
        // not.
        m_damagedFiles.insert(path);
        Report(StringTable::Get(kNotValidMessage).c_str(), path);
    } catch (const FileError&) {
        Report("The file '%s' could not be opened.", path);
    }
    return std::nullopt;
}

bool KitchenLists::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    try {
        // erase returns 1 only when the path was marked. The damaged original is then kept aside
        // once, before AtomicFile replaces it.
        if (m_damagedFiles.erase(path) != 0) {
            DamagedFile::KeepAside(path);
        }
        AtomicFile::Write(path, bytes);
        return true;
    } catch (const FileError&) {
        Report(kCannotCreate, path);
        return false;
    }
}

void KitchenLists::ReportDamaged(const std::filesystem::path& path) {
    // The path is marked so the next write moves the damaged original to the aside path named in
    // the message.
    m_damagedFiles.insert(path);
    m_prompts.Message(FormatMessage(kDamagedMessage, {path.string(), DamagedFile::AsidePath(path).string()}),
                      PromptIcon::Warning);
}

void KitchenLists::Report(const char* text, const std::filesystem::path& path) {
    m_prompts.Message(FormatMessage(text, {path.string()}), PromptIcon::Error);
}
