// Finding the program and data folders from the executable and XDG, and seeding the data folder.
#include "core/platform/AppFolders.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

fs::path AppFolders::ProgramFolderFor(const fs::path& exePath) {
    // The prefix is two levels above the executable: /usr/bin/savorbridge gives /usr, so
    // /usr/share/savorbridge is tried first.
    const fs::path prefix = exePath.parent_path().parent_path();
    fs::path installed = prefix / "share" / "savorbridge";
    std::error_code error;
    // An error while checking counts as "not a directory", so the build-tree folder is used.
    if (fs::is_directory(installed, error)) {
        return installed;
    }
    return prefix / "data";
}

fs::path AppFolders::ExecutablePath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    // An empty path stands for failure, for example where /proc is not mounted.
    return error ? fs::path() : self;
}

fs::path AppFolders::DefaultDataFolder() {
    // XDG_DATA_HOME is used only when it is absolute; a relative or empty value falls through to
    // HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "Savorbridge";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the folder goes under the system temporary directory.
    const fs::path base = home != nullptr && *home != '\0' ? fs::path(home) : fs::temp_directory_path();
    return base / ".local" / "share" / "Savorbridge";
}

bool AppFolders::EnsureFolder(const fs::path& folder) {
    std::error_code error;
    // The creation error is ignored: the folder counts as ensured if it is a directory afterwards,
    // which includes one that already existed.
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

void AppFolders::CopyMissingFiles(const fs::path& from, const fs::path& to,
                                  std::initializer_list<std::string_view> names) {
    for (const auto name : names) {
        std::error_code error;
        const fs::path target = to / name;
        // If the existence check itself fails, exists returns false and the copy is tried anyway.
        // Copy errors are dropped.
        if (!fs::exists(target, error)) {
            fs::copy_file(from / name, target, error);
        }
    }
}
