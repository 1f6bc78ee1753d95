// Writing, finding, restoring and removing the recovery copies of books with unsaved changes.
#include "core/app/RecoveryStore.h"

#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/platform/AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <functional>

namespace {

namespace fs = std::filesystem;

constexpr const char* kCopyExtension = ".rcp";
// Beside each copy, the path of the book it stands for.
constexpr const char* kPathExtension = ".path";

fs::path PathFileOf(fs::path copy) {
    return copy.replace_extension(kPathExtension);
}

bool IsCopy(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) && entry.path().extension() == kCopyExtension;
}

// A run folder whose process still lives belongs to a copy of the program
// that is running now; its copies are not leftovers.
bool RunIsGone(const fs::path& runFolder) {
    const std::string name = runFolder.filename().string();
    int pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end != name.data() + name.size() || pid <= 0) {
        return false;
    }
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

std::string ReadOrEmpty(const fs::path& path) {
    try {
        return AtomicFile::Read(path);
    } catch (const FileError&) {
        return {};
    }
}

// The book's file was saved after the copy was made: the copy is older than
// what the user kept, and offering it could only undo work.
bool BookIsNewer(const fs::path& book, const fs::path& copy) {
    std::error_code error;
    const auto bookTime = fs::last_write_time(book, error);
    if (error) {
        return false;
    }
    const auto copyTime = fs::last_write_time(copy, error);
    return !error && bookTime > copyTime;
}

} // namespace

RecoveryStore::RecoveryStore(const std::filesystem::path& dataFolder, const Clock& clock, int run)
    : m_folder(dataFolder / kFolderName), m_runFolder(m_folder / std::to_string(run)), m_clock(clock) {}

std::vector<RecoveryStore::Leftover> RecoveryStore::Start() {
    std::vector<Leftover> leftovers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_folder, error)) {
        if (entry.path() != m_runFolder && entry.is_directory(error) && RunIsGone(entry.path())) {
            CollectLeftovers(entry.path(), leftovers);
        }
    }
    return leftovers;
}

void RecoveryStore::CollectLeftovers(const std::filesystem::path& runFolder, std::vector<Leftover>& leftovers) const {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(runFolder, error)) {
        if (!IsCopy(entry)) {
            continue;
        }
        Leftover leftover{entry.path(), ReadOrEmpty(PathFileOf(entry.path())), {}};
        const auto book = BookIsNewer(leftover.book, leftover.copy) ? nullptr : Restore(leftover);
        if (book == nullptr) {
            Remove(leftover);
            continue;
        }
        leftover.title = book->Title();
        leftovers.push_back(std::move(leftover));
    }
    // Empty once every copy in it was restored, refused or outdated.
    fs::remove(runFolder, error);
}

void RecoveryStore::CleanExit() {
    std::error_code error;
    fs::remove_all(m_runFolder, error);
}

bool RecoveryStore::KeepModified(const std::vector<CRecipeBook*>& books) {
    const std::time_t now = m_clock.Now();
    if (m_lastCopies && now - *m_lastCopies < kInterval) {
        return false;
    }
    m_lastCopies = now;
    MakeRunFolder();
    for (const CRecipeBook* book : books) {
        if (!book->Modified()) {
            continue;
        }
        const fs::path copy = CopyPath(*book);
        try {
            AtomicFile::Write(PathFileOf(copy), book->Path().string());
            AtomicFile::Write(copy, RecipeBookFile::ToBytes(*book, {}));
        } catch (const FileError&) {
            // A copy that cannot be written leaves the previous one: recovery
            // is a help on top of saving, whose errors the user is told of.
        }
    }
    return true;
}

void RecoveryStore::Discard(const CRecipeBook& book) {
    Remove({CopyPath(book), book.Path(), {}});
}

std::unique_ptr<CRecipeBook> RecoveryStore::Restore(const Leftover& leftover) {
    std::unique_ptr<CRecipeBook> book;
    try {
        book = RecipeBookFile::Load(leftover.copy, {nullptr}).book;
    } catch (const FileError&) {
        return nullptr;
    }
    book->SetPath(leftover.book);
    book->SetModified(true);
    return book;
}

void RecoveryStore::Adopt(const Leftover& leftover, const CRecipeBook& book) {
    MakeRunFolder();
    std::error_code error;
    const fs::path copy = CopyPath(book);
    fs::rename(PathFileOf(leftover.copy), PathFileOf(copy), error);
    fs::rename(leftover.copy, copy, error);
    fs::remove(leftover.copy.parent_path(), error);
}

void RecoveryStore::Remove(const Leftover& leftover) {
    std::error_code error;
    fs::remove(leftover.copy, error);
    fs::remove(PathFileOf(leftover.copy), error);
    fs::remove(leftover.copy.parent_path(), error);
}

// The copies are of books the user may keep private: whatever the data
// folder allows, only the user may look into the recovery folder.
void RecoveryStore::MakeRunFolder() const {
    std::error_code error;
    fs::create_directories(m_runFolder, error);
    fs::permissions(m_folder, fs::perms::owner_all, error);
}

// One copy per book: named after its file, or after its id while it has none.
fs::path RecoveryStore::CopyPath(const CRecipeBook& book) const {
    char name[40];
    if (book.Path().empty()) {
        std::snprintf(name, sizeof name, "new-%08x", static_cast<unsigned>(book.Id()));
    } else {
        std::snprintf(name, sizeof name, "%016zx", std::hash<std::string>{}(book.Path().string()));
    }
    return m_runFolder / (std::string(name) + kCopyExtension);
}
