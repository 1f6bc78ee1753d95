// The books the user opened or saved last, newest first, kept in the profile for the File menu.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

class Profile;

// The books the user opened or saved last, newest first and each once, kept
// in the profile so that the File menu offers them again after a restart.
class RecentBooks {
public:
    static constexpr std::size_t kCount = 4;
    static constexpr const char* kSection = "Recent File List";

    void Add(const std::filesystem::path& path);
    void Remove(const std::filesystem::path& path);
    const std::vector<std::filesystem::path>& Paths() const { return m_paths; }

    void Load(const Profile& profile);
    void Save(Profile& profile) const;

private:
    std::vector<std::filesystem::path> m_paths;
};
