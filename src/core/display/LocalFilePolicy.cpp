// Allowing a local file by normalised path when it is a picture on show or lies in an allowed folder.
#include "core/display/LocalFilePolicy.h"

#include <algorithm>

std::filesystem::path LocalFilePolicy::Normal(const std::filesystem::path& path) {
    return path.lexically_normal();
}

void LocalFilePolicy::AllowFolder(const std::filesystem::path& folder) {
    m_folders.push_back(Normal(folder / ""));
}

void LocalFilePolicy::SetAllowedFiles(std::vector<std::filesystem::path> files) {
    for (auto& file : files) {
        file = Normal(file);
    }
    m_files = std::move(files);
}

bool LocalFilePolicy::Allows(const std::filesystem::path& file) const {
    if (!file.is_absolute()) {
        return false;
    }
    const std::filesystem::path normal = Normal(file);
    if (std::find(m_files.begin(), m_files.end(), normal) != m_files.end()) {
        return true;
    }
    const std::string text = normal.string();
    return std::any_of(m_folders.begin(), m_folders.end(),
                       [&](const std::filesystem::path& folder) { return text.starts_with(folder.string()); });
}
