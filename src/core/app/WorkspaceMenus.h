// The menus of the workspace: their file, their ids and counters, and their items' links to the open recipes.
#pragma once

#include "core/app/DataFile.h"
#include "core/app/WorkspaceFiles.h"
#include "core/menus/CSBMenu.h"
#include "core/model/SyncPair.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CRecipe;
class CRecipeBook;
class CSettings;
class DisplayHistory;
class ObserverSlot;
class UserPrompts;
class WorkspaceBooks;

class WorkspaceMenus {
public:
    using List = std::vector<std::unique_ptr<CSBMenu>>;

    static constexpr int kNotValidMessage = 273;
    // Menus made on a handheld carry this bit above the desktop's ids.
    static constexpr std::int32_t kHandheldMenuId = 0x10000;
    static constexpr const char* kCutWarning = "Some menu items were truncated to conserve memory on the Palm device.";

    WorkspaceMenus(const CSettings& settings, UserPrompts& prompts, const ObserverSlot& observer,
                   const WorkspaceBooks& books, DisplayHistory& history);
    WorkspaceMenus(const WorkspaceMenus&) = delete;
    WorkspaceMenus& operator=(const WorkspaceMenus&) = delete;

    const List& All() const { return m_menus; }
    CSBMenu& AddMenu(std::unique_ptr<CSBMenu> menu);
    std::unique_ptr<CSBMenu> RemoveMenu(const CSBMenu& menu);
    void DeleteMenu(const CSBMenu& menu) { RemoveMenu(menu); }
    void DeleteAllMenus();
    CSBMenu* FindMenu(std::int32_t id) const;
    std::vector<CSBMenu*> MenusForDate(const std::chrono::year_month_day& date) const;
    const SyncPair& MenuCounters() const { return m_menuCounters; }
    bool MenusModified() const { return m_menusModified; }
    void SetMenusModified() { m_menusModified = true; }
    void ClearMenusModified() { m_menusModified = false; }
    // The user changed menus in place: they are written at exit and count as
    // changed for the next synchronisation.
    void MenusEdited() {
        m_menuCounters.Touch();
        m_menusModified = true;
    }
    std::int32_t LastMenuId() const { return m_lastMenuId; }
    // Before the menus are written for a handheld: what it receives counts as
    // synchronised, and the menu file is written again with the new counters.
    void SynchroniseForHandheld() {
        if (m_menuCounters.MarkSynchronised()) {
            m_menusModified = true;
        }
    }
    // An undo puts back the menus as they were: they take the place of the
    // open ones and link to the open recipes. The last id handed out stays.
    void PutBackMenus(List menus);

    // Reads the menus of a file into the workspace; false when the file could
    // not be read whole, and the user is told.
    bool LoadMenuFile(const std::filesystem::path& path);
    // As LoadMenuFile, for a file read again: a menu with an id already open
    // merges into it when their rules are equal, otherwise it takes a new id.
    bool MergeMenuFile(const std::filesystem::path& path);
    // The menus of a file take the place of the open ones, which stay as
    // they are when the file cannot be read whole.
    bool ReplaceWithMenuFile(const std::filesystem::path& path);
    // Writes the menus when they changed, and clears the mark.
    bool SaveMenuFile(const std::filesystem::path& path);
    // Writes the menus whether they changed or not, and leaves the mark as it is.
    bool SaveMenuFileCopy(const std::filesystem::path& path);
    std::filesystem::path MenuFilePath() const;
    // The menu file as a move of the data folder handles it.
    DataFile AsDataFile();
    // The change counters stored in a side-data file, for synchronisation.
    std::optional<SyncPair> ReadFileCounters(const std::filesystem::path& path) const;

    // Links every menu item to its recipe among the open books.
    void ResolveAllMenus();
    // The items of a recipe that goes away keep its title and book; true when any did.
    bool UnlinkRecipe(const CRecipe& recipe);
    bool UnlinkRecipesOf(const CRecipeBook& book);
    // After a recipe moved or changed: the number of meals with a changed item.
    int RefreshRecipe(CRecipe& recipe);

private:
    // Whether menus read from a file join the open ones as they are, or merge by id.
    enum class Reading { AsRead, MergingById };

    bool ReadMenuFile(const std::filesystem::path& path, Reading reading);
    bool ReadHandheldMenus(const std::filesystem::path& path, Reading reading);
    bool FinishReading(const std::filesystem::path& path, bool damaged);
    void AddLoadedMenu(std::unique_ptr<CSBMenu> menu, Reading reading);
    void RaiseLastMenuId(std::int32_t id);
    bool WriteMenuFile(const std::filesystem::path& path);
    // The menu file's bytes, or the handheld's menu database for a ".pdb" path.
    // Sets cut when a text had to be cut to the handheld's fields.
    std::string MenuFileBytes(const std::filesystem::path& path, bool& cut) const;
    void SetAsideDamagedMenuFile(const std::filesystem::path& path);
    bool MergeAndSaveMenuFile(const std::filesystem::path& path);
    bool OpenMenuFileOfFolder(const std::filesystem::path& path);

    const CSettings& m_settings;
    const ObserverSlot& m_observer;
    const WorkspaceBooks& m_books;
    DisplayHistory& m_history;
    WorkspaceFiles m_files;
    List m_menus;
    SyncPair m_menuCounters;
    bool m_menusModified = false;
    std::int32_t m_lastMenuId = 0;
    // A menu file that could not be read whole: it is kept aside before it is written.
    std::optional<std::filesystem::path> m_damagedMenuFile;
};
