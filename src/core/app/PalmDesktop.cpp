// The Palm desktop's users and their folders, found in a configured data folder.
#include "core/app/PalmDesktop.h"

#include "core/platform/Profile.h"

#include <algorithm>
#include <system_error>

namespace {

// The settings section the data folder key is read from and written to.
constexpr const char* kSection = "SettingsV4";

// Either sub-folder is enough to count as a user; a folder that cannot be checked counts as no
// user rather than throwing.
bool LooksLikeUser(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / PalmDesktop::kInstall, error) ||
           std::filesystem::is_directory(folder / PalmDesktop::kBackup, error);
}

// Falls back to "." when the current directory cannot be found, so callers always get a path.
std::filesystem::path CurrentDirectory() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

} // namespace

std::filesystem::path PalmDesktop::DataFolder() const {
    // A missing key gives an empty path, which every member below takes as no data folder.
    return m_profile.GetString(kSection, kDataFolderKey, "");
}

void PalmDesktop::SetDataFolder(const std::filesystem::path& folder) {
    m_profile.WriteString(kSection, kDataFolderKey, folder.string());
}

// Listed by name, so the combo reads the same from one run to the next
// whatever order the file system gives.
std::vector<std::string> PalmDesktop::Users() const {
    std::vector<std::string> users;
    const std::filesystem::path folder = DataFolder();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        return users;
    }
    // The loop stops at the first error of the iterator and keeps the users found before it;
    // increment with an error_code avoids throwing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (LooksLikeUser(entry->path())) {
            users.push_back(entry->path().filename().string());
        }
    }
    // The sort compares bytes, so upper-case names come before lower-case ones.
    std::sort(users.begin(), users.end());
    return users;
}

std::vector<std::string> PalmDesktop::ListPalmUsers() const {
    // "< none >" is always entry 0, which PreselectedUser falls back to.
    std::vector<std::string> list = {kNoUser};
    const std::vector<std::string> users = Users();
    list.insert(list.end(), users.begin(), users.end());
    return list;
}

std::size_t PalmDesktop::PreselectedUser(const std::vector<std::string>& list, std::string_view savedUser) {
    // With only "< none >" in the list or no saved user, entry 0 is chosen; for the list "< none
    // >", "alpha", "beta" and the saved "beta", the result is 2.
    if (list.size() < 2 || savedUser.empty()) {
        return 0;
    }
    const auto found = std::find(list.begin(), list.end(), savedUser);
    return found == list.end() ? 0 : static_cast<std::size_t>(found - list.begin());
}

std::string PalmDesktop::FirstUser() const {
    const std::vector<std::string> users = Users();
    // An empty string stands for no user.
    return users.empty() ? std::string() : users.front();
}

std::filesystem::path PalmDesktop::PalmUserFolder(std::string_view user, std::string_view sub) const {
    const std::filesystem::path folder = DataFolder();
    // Only the user folder is checked, not sub, so a user with just "Backup" still gets a path
    // ending in "Install" when that is asked for.
    if (user.empty() || user == kNoUser || folder.empty() || !LooksLikeUser(folder / user)) {
        return CurrentDirectory();
    }
    return folder / user / sub;
}
