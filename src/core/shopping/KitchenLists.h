// The shopping list, the default shopping list and the inventory with their files in the data folder.
#pragma once

#include "core/shopping/Inventory.h"
#include "core/shopping/ShoppingList.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

class CSettings;
struct ExportOptions;
class QuantityRules;
class UserPrompts;

// The two shopping lists and the inventory of the running program, each with
// its fixed file in the data folder. The lists are read when they are first
// shown and written when they changed; a file that could not be read whole is
// reported once and moved aside before anything is written over it.
class KitchenLists {
public:
    static constexpr int kNotValidMessage = 273;
    static constexpr const char* kDamagedMessage =
        "The file '%s' is damaged. What could be read before the damage was kept.\n"
        "The damaged file will be kept beside it as '%s' when the list is next saved.";
    static constexpr const char* kCannotCreate = "The file '%s' could not be opened.\nUnable to create the file.";

    KitchenLists(const CSettings& settings, UserPrompts& prompts, const QuantityRules& rules);
    KitchenLists(const KitchenLists&) = delete;
    KitchenLists& operator=(const KitchenLists&) = delete;

    ShoppingList& Current() { return m_current; }
    const ShoppingList& Current() const { return m_current; }
    ShoppingList& Default() { return m_default; }
    const ShoppingList& Default() const { return m_default; }
    // Read from its file on first use; a new inventory gets the default categories.
    Inventory& GetInventory();

    std::filesystem::path ShoppingListPath() const;
    std::filesystem::path DefaultListPath() const;
    std::filesystem::path InventoryPath() const;

    // A missing file is an empty list, not an error.
    void LoadShoppingList();
    void LoadDefaultList();
    // Each list read from its file unless it was read before.
    void EnsureListsLoaded();
    // The current list is written only when it changed; false when it could not be.
    bool SaveShoppingList();
    // The default list is written whenever asked: the Options dialog was accepted.
    bool SaveDefaultList();
    // Written only when loaded and changed.
    bool SaveInventory();
    // At exit: whatever changed.
    bool SaveAll();

    // Insert Default Items: the default list's rows merged into the current list.
    void InsertDefaultItems();

    // The export wizard's files of the shopping list and the inventory; false,
    // after telling the user, when the file could not be written.
    bool ExportList(const ExportOptions& options);
    bool ExportInventory(const ExportOptions& options);

    // The data folder moves to where these files already are. Merging adds
    // the file's rows (or categories and items) to the list and writes the
    // result there; opening gives up the list for the file's. A file that
    // cannot be read is named to the user and kept beside its place, and the
    // list, unchanged, is written there instead: nothing is lost. False then.
    bool MergeListFile(ShoppingList& list, const std::filesystem::path& path);
    bool OpenListFile(ShoppingList& list, const std::filesystem::path& path);
    bool MergeInventoryFile(const std::filesystem::path& path);
    bool OpenInventoryFile(const std::filesystem::path& path);

private:
    enum class Writing { WhenModified, Always };

    // False when the file is there but could not be read.
    bool ReadList(ShoppingList& list, const std::filesystem::path& path);
    bool WriteList(ShoppingList& list, const std::filesystem::path& path, Writing writing);
    bool ReadInventory(const std::filesystem::path& path);
    bool WriteInventory(const std::filesystem::path& path);
    template <typename File>
    std::optional<typename File::Contents> ReadSideFile(const std::filesystem::path& path);
    bool WriteFile(const std::filesystem::path& path, const std::string& bytes);
    // Runs the export's writing; a file it could not write is named to the user.
    bool Export(const std::function<void()>& write);
    void ReportDamaged(const std::filesystem::path& path);
    void Report(const char* text, const std::filesystem::path& path);

    const CSettings& m_settings;
    UserPrompts& m_prompts;
    ShoppingList m_current;
    ShoppingList m_default;
    Inventory m_inventory;
    bool m_inventoryLoaded = false;
    bool m_currentLoaded = false;
    bool m_defaultLoaded = false;
    // Files that could not be read whole: each is moved aside before it is written.
    std::set<std::filesystem::path> m_damagedFiles;
};
