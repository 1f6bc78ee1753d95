// What tells one version of a file on disk from another without reading it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

struct stat;

// The identity of one version of a file: its device and inode, size and
// modification time. Every save of this program, and of most others, renames
// a new file into place, so even two saves within the same clock tick differ
// in their inode.
class FileStamp {
public:
    // None when the file is not there. Follows symbolic links.
    static std::optional<FileStamp> Of(const std::filesystem::path& path);
    // The file open as the descriptor.
    static std::optional<FileStamp> OfOpenFile(int fd);

    bool operator==(const FileStamp&) const = default;

private:
    static FileStamp FromInfo(const struct stat& info);

    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    std::int64_t m_size = 0;
    std::int64_t m_seconds = 0;
    std::int64_t m_nanoseconds = 0;
};
