// The menus of the workspace: their file, their ids and counters, and their items' links to the open recipes.
#include "core/app/WorkspaceMenus.h"

#include "core/app/DisplayHistory.h"
#include "core/app/ObserverSlot.h"
#include "core/app/WorkspaceBooks.h"
#include "core/handheld/HandheldMenuFile.h"
#include "core/menus/MenuFile.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/DamagedFile.h"
#include "core/platform/StringTable.h"
#include "core/settings/CSettings.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr const char* kDataLabel = "Menu Data";

} // namespace

WorkspaceMenus::WorkspaceMenus(const CSettings& settings, UserPrompts& prompts, const ObserverSlot& observer,
                               const WorkspaceBooks& books, DisplayHistory& history)
    : m_settings(settings), m_observer(observer), m_books(books), m_history(history), m_files(prompts) {}

CSBMenu& WorkspaceMenus::AddMenu(std::unique_ptr<CSBMenu> menu) {
    m_menuCounters.Touch();
    m_menusModified = true;
    menu->SetId(++m_lastMenuId);
    m_menus.push_back(std::move(menu));
    return *m_menus.back();
}

std::unique_ptr<CSBMenu> WorkspaceMenus::RemoveMenu(const CSBMenu& menu) {
    const auto found =
        std::find_if(m_menus.begin(), m_menus.end(), [&](const auto& own) { return own.get() == &menu; });
    if (found == m_menus.end()) {
        return nullptr;
    }
    m_menuCounters.Touch();
    m_menusModified = true;
    m_history.Forget(&menu);
    auto removed = std::move(*found);
    m_menus.erase(found);
    return removed;
}

void WorkspaceMenus::DeleteAllMenus() {
    for (const auto& menu : m_menus) {
        m_history.Forget(menu.get());
    }
    m_menus.clear();
}

void WorkspaceMenus::PutBackMenus(List menus) {
    DeleteAllMenus();
    m_menus = std::move(menus);
    for (const auto& menu : m_menus) {
        RaiseLastMenuId(menu->Id());
    }
    ResolveAllMenus();
    m_menuCounters.Touch();
    m_observer->MenusChanged();
}

CSBMenu* WorkspaceMenus::FindMenu(std::int32_t id) const {
    const auto found = std::find_if(m_menus.begin(), m_menus.end(), [&](const auto& menu) { return menu->Id() == id; });
    return found != m_menus.end() ? found->get() : nullptr;
}

std::vector<CSBMenu*> WorkspaceMenus::MenusForDate(const std::chrono::year_month_day& date) const {
    std::vector<CSBMenu*> matching;
    for (const auto& menu : m_menus) {
        if (menu->MatchesDate(date)) {
            matching.push_back(menu.get());
        }
    }
    return matching;
}

bool WorkspaceMenus::LoadMenuFile(const std::filesystem::path& path) {
    return ReadMenuFile(path, Reading::AsRead);
}

bool WorkspaceMenus::MergeMenuFile(const std::filesystem::path& path) {
    return ReadMenuFile(path, Reading::MergingById);
}

// The current menus go only once the file has been read whole: when it
// cannot be, they stay and are written at exit, an unreadable menu file of
// the data folder kept aside first.
bool WorkspaceMenus::ReplaceWithMenuFile(const std::filesystem::path& path) {
    List kept = std::move(m_menus);
    m_menus.clear();
    const SyncPair counters = m_menuCounters;
    if (!ReadMenuFile(path, Reading::AsRead)) {
        m_menus = std::move(kept);
        m_menuCounters = counters;
        ResolveAllMenus();
        m_menusModified = true;
        return false;
    }
    for (const auto& menu : kept) {
        m_history.Forget(menu.get());
    }
    m_menusModified = true;
    return true;
}

bool WorkspaceMenus::ReadMenuFile(const std::filesystem::path& path, Reading reading) {
    if (WorkspaceFiles::IsHandheldFile(path)) {
        return ReadHandheldMenus(path, reading);
    }
    MenuFile::Contents contents;
    try {
        contents = MenuFile::Load(path);
    } catch (const NotAMenuFileError&) {
        m_damagedMenuFile = path;
        m_files.ReportError(StringTable::Get(kNotValidMessage), path);
        return false;
    } catch (const FileError&) {
        m_damagedMenuFile = path;
        m_files.ReportError(WorkspaceFiles::kCannotOpen, path);
        return false;
    }
    if (contents.fileVersion >= MenuFile::kFirstVersionWithCounters) {
        m_menuCounters = contents.counters;
        RaiseLastMenuId(contents.lastMenuId);
    }
    for (auto& menu : contents.menus) {
        if (contents.fileVersion < MenuFile::kFirstVersionWithCounters) {
            menu->SetId(m_lastMenuId + 1);
        }
        AddLoadedMenu(std::move(menu), reading);
    }
    return FinishReading(path, contents.damaged);
}

// The handheld's menu database carries the counters and ids that the menu
// file does from version 3.0 on.
bool WorkspaceMenus::ReadHandheldMenus(const std::filesystem::path& path, Reading reading) {
    HandheldMenuFile::Contents contents;
    try {
        contents = HandheldMenuFile::Load(path);
    } catch (const NotAPalmDatabaseError&) {
        m_files.ReportError(StringTable::Get(kNotValidMessage), path);
        return false;
    } catch (const FileError&) {
        m_files.ReportError(WorkspaceFiles::kCannotOpen, path);
        return false;
    }
    m_menuCounters = contents.counters;
    RaiseLastMenuId(contents.lastMenuId);
    for (auto& menu : contents.menus) {
        AddLoadedMenu(std::move(menu), reading);
    }
    return FinishReading(path, contents.damaged);
}

// The menus read are linked to the open recipes; a file that broke off is
// reported, and kept aside before anything is written over it.
bool WorkspaceMenus::FinishReading(const std::filesystem::path& path, bool damaged) {
    ResolveAllMenus();
    if (damaged) {
        m_damagedMenuFile = path;
        m_files.ReportError(StringTable::Get(kNotValidMessage), path);
    }
    return !damaged;
}

void WorkspaceMenus::AddLoadedMenu(std::unique_ptr<CSBMenu> menu, Reading reading) {
    if (reading == Reading::MergingById) {
        if (CSBMenu* existing = FindMenu(menu->Id())) {
            // The merged items live only in memory until the file is written again.
            m_menusModified = true;
            if (existing->MergeFrom(*menu, m_books.All())) {
                return;
            }
            menu->SetId(m_lastMenuId + 1);
        }
    }
    RaiseLastMenuId(menu->Id());
    m_menus.push_back(std::move(menu));
}

void WorkspaceMenus::RaiseLastMenuId(std::int32_t id) {
    const std::int32_t desktopId = id > kHandheldMenuId ? id - kHandheldMenuId : id;
    m_lastMenuId = std::max(m_lastMenuId, desktopId);
}

bool WorkspaceMenus::SaveMenuFile(const std::filesystem::path& path) {
    if (!m_menusModified) {
        return true;
    }
    if (!WriteMenuFile(path)) {
        return false;
    }
    m_menusModified = false;
    return true;
}

bool WorkspaceMenus::SaveMenuFileCopy(const std::filesystem::path& path) {
    return WriteMenuFile(path);
}

bool WorkspaceMenus::WriteMenuFile(const std::filesystem::path& path) {
    bool cut = false;
    try {
        if (m_damagedMenuFile && *m_damagedMenuFile == path) {
            SetAsideDamagedMenuFile(path);
        }
        AtomicFile::Write(path, MenuFileBytes(path, cut));
    } catch (const FileError&) {
        m_files.ReportError(WorkspaceFiles::kCannotWrite, path);
        return false;
    }
    if (cut) {
        m_files.Warn(kCutWarning);
    }
    return true;
}

std::string WorkspaceMenus::MenuFileBytes(const std::filesystem::path& path, bool& cut) const {
    if (!WorkspaceFiles::IsHandheldFile(path)) {
        return MenuFile::ToBytes(m_menuCounters, m_lastMenuId, m_menus);
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    HandheldMenuFile::Written written = HandheldMenuFile::ToDatabase(
        m_menuCounters, m_menus, std::chrono::duration_cast<std::chrono::seconds>(now).count());
    cut = written.truncated;
    return written.database.ToBytes(path);
}

// What could not be read is still the user's: it moves beside the new file
// under a name of its own instead of being replaced by the part we understood.
void WorkspaceMenus::SetAsideDamagedMenuFile(const std::filesystem::path& path) {
    DamagedFile::KeepAside(path);
    m_damagedMenuFile.reset();
}

std::filesystem::path WorkspaceMenus::MenuFilePath() const {
    return std::filesystem::path(m_settings.m_dataStoragePath) / MenuFile::kFileName;
}

DataFile WorkspaceMenus::AsDataFile() {
    return {MenuFile::kFileName,
            kDataLabel,
            [this] { return !m_menus.empty(); },
            [this] { return MenuFile::ToBytes(m_menuCounters, m_lastMenuId, m_menus); },
            [this](const std::filesystem::path& path) { return MergeAndSaveMenuFile(path); },
            [this](const std::filesystem::path& path) { return OpenMenuFileOfFolder(path); }};
}

// The menus opened from the new data folder are already where they are kept:
// there is nothing to write back unless the file could not be read.
bool WorkspaceMenus::OpenMenuFileOfFolder(const std::filesystem::path& path) {
    if (!ReplaceWithMenuFile(path)) {
        return false;
    }
    m_menusModified = false;
    return true;
}

// A file that breaks part way still gives what it held before the damage; the
// combined menus are written over it, the damaged file kept aside first.
bool WorkspaceMenus::MergeAndSaveMenuFile(const std::filesystem::path& path) {
    const bool read = MergeMenuFile(path);
    return SaveMenuFileCopy(path) && read;
}

std::optional<SyncPair> WorkspaceMenus::ReadFileCounters(const std::filesystem::path& path) const {
    try {
        if (WorkspaceFiles::IsHandheldFile(path)) {
            return PalmDatabase::LoadHeader(path).Counters();
        }
        const MenuFile::Header header = MenuFile::ReadHeader(path);
        if (header.hasCounters) {
            return header.counters;
        }
        // Older files carry no counters: they count as changed since the last synchronisation.
        return SyncPair{0, m_menuCounters.synchronised + 1};
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void WorkspaceMenus::ResolveAllMenus() {
    for (const auto& menu : m_menus) {
        menu->Resolve(m_books.All());
    }
    m_observer->MenusChanged();
}

bool WorkspaceMenus::UnlinkRecipe(const CRecipe& recipe) {
    bool changed = false;
    for (const auto& menu : m_menus) {
        changed = menu->Unlink(recipe) || changed;
    }
    return changed;
}

bool WorkspaceMenus::UnlinkRecipesOf(const CRecipeBook& book) {
    bool changed = false;
    for (const auto& recipe : book.Recipes()) {
        changed = UnlinkRecipe(*recipe) || changed;
    }
    for (const auto& chapter : book.Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            changed = UnlinkRecipe(*recipe) || changed;
        }
    }
    return changed;
}

int WorkspaceMenus::RefreshRecipe(CRecipe& recipe) {
    int changedMeals = 0;
    for (const auto& menu : m_menus) {
        changedMeals += menu->Refresh(recipe);
    }
    return changedMeals;
}
