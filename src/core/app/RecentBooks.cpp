// Keeping the recent books in order, and reading and writing them as File1 to File4 of the profile.
#include "core/app/RecentBooks.h"

#include "core/platform/Profile.h"

#include <algorithm>
#include <string>

namespace {

std::string Key(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

} // namespace

void RecentBooks::Add(const std::filesystem::path& path) {
    if (path.empty()) {
        return;
    }
    Remove(path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > kCount) {
        m_paths.resize(kCount);
    }
}

void RecentBooks::Remove(const std::filesystem::path& path) {
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
}

// A hand-edited profile may hold gaps or repeats; the list keeps neither.
void RecentBooks::Load(const Profile& profile) {
    m_paths.clear();
    for (std::size_t i = kCount; i-- > 0;) {
        Add(profile.GetString(kSection, Key(i), ""));
    }
}

void RecentBooks::Save(Profile& profile) const {
    for (std::size_t i = 0; i < kCount; ++i) {
        profile.WriteString(kSection, Key(i), i < m_paths.size() ? m_paths[i].string() : std::string());
    }
}
