// Recovery copies of the books with unsaved changes, for the next start after a crash.
#pragma once

#include "core/platform/Clock.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CRecipeBook;

// Keeps a copy of each book with unsaved changes in the data folder, written
// atomically and at most every few minutes, so that a crash costs the user
// no more than those minutes. Each running copy of the program keeps its
// copies in a folder named after its process; the folder is removed on a
// clean exit, so one left behind by a process that is gone marks an abnormal
// end and its copies are offered at the next start. Another copy of the
// program still running keeps its own. The books' own files are never
// touched here.
class RecoveryStore {
public:
    // A copy left by a run that ended abnormally.
    struct Leftover {
        std::filesystem::path copy;
        // The book's own file; empty for a book never saved.
        std::filesystem::path book;
        std::string title;
    };

    // Often enough to lose little, seldom enough that a large book's copy
    // does not keep the disk busy while the user types.
    static constexpr std::time_t kInterval = 3 * 60;
    static constexpr const char* kFolderName = "Recovery";

    // The run is the process id of this copy of the program.
    RecoveryStore(const std::filesystem::path& dataFolder, const Clock& clock, int run);

    // At start: the copies of earlier runs that ended abnormally, leaving out
    // (and removing) those whose book file was saved after the copy was made.
    std::vector<Leftover> Start();
    // The program ends as the user asked: every book was saved or
    // deliberately not saved, so none of this run's copies is wanted.
    void CleanExit();

    // Writes a copy of each book with unsaved changes, when the interval has
    // passed since the last copies; true when the copies were made.
    bool KeepModified(const std::vector<CRecipeBook*>& books);
    // The book was saved, or closed without saving as the user chose.
    void Discard(const CRecipeBook& book);

    // The book as its copy holds it, under its own file's path and marked
    // modified, since its changes are still unsaved; none when unreadable.
    static std::unique_ptr<CRecipeBook> Restore(const Leftover& leftover);
    // A restored book's copy becomes this run's copy of it, so that a second
    // crash before its next copy still finds it.
    void Adopt(const Leftover& leftover, const CRecipeBook& book);
    // The user refused the leftover: its copy goes.
    static void Remove(const Leftover& leftover);

private:
    void MakeRunFolder() const;
    std::filesystem::path CopyPath(const CRecipeBook& book) const;
    void CollectLeftovers(const std::filesystem::path& runFolder, std::vector<Leftover>& leftovers) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_runFolder;
    const Clock& m_clock;
    std::optional<std::time_t> m_lastCopies;
};
