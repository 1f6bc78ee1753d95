// The Palm desktop's users and their folders, found in a configured data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class Profile;

// The Palm desktop software keeps one folder per handheld user below its
// data folder, each with an "Install" folder whose databases go to the
// handheld at the next synchronisation and a "Backup" folder with what came
// back from it. No Palm desktop exists on Linux, so its data folder is a
// setting ("PalmDesktopPath"); without one there are no users and every
// folder falls back to the current directory.
class PalmDesktop {
public:
    static constexpr const char* kNoUser = "< none >";
    static constexpr const char* kInstall = "Install";
    static constexpr const char* kBackup = "Backup";
    static constexpr const char* kDataFolderKey = "PalmDesktopPath";

    explicit PalmDesktop(Profile& profile) : m_profile(profile) {}

    std::filesystem::path DataFolder() const;
    void SetDataFolder(const std::filesystem::path& folder);

    // The users found below the data folder, by name: a sub-folder holding an
    // "Install" or "Backup" folder. None without a data folder.
    std::vector<std::string> Users() const;
    // "< none >" followed by every user, as the wizards' combo lists them.
    std::vector<std::string> ListPalmUsers() const;
    // The entry of that list to select for the saved user: the saved one
    // when there are users and it is among them, otherwise "< none >".
    static std::size_t PreselectedUser(const std::vector<std::string>& list, std::string_view savedUser);
    // The first user with a name, or none: the import's user when none was chosen.
    std::string FirstUser() const;

    // The user's sub-folder ("Install" or "Backup"), or the current
    // directory for "< none >", an empty name or a user not found.
    std::filesystem::path PalmUserFolder(std::string_view user, std::string_view sub) const;

private:
    Profile& m_profile;
};
