// Taking the stamp of a file on disk or of an open one.
#include "core/platform/FileStamp.h"

#include <sys/stat.h>

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& path) {
    struct stat info {};
    // stat follows symbolic links. Any failure yields none, not only a missing file.
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FromInfo(info);
}

std::optional<FileStamp> FileStamp::OfOpenFile(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return std::nullopt;
    }
    return FromInfo(info);
}

FileStamp FileStamp::FromInfo(const struct stat& info) {
    FileStamp stamp;
    stamp.m_device = info.st_dev;
    stamp.m_inode = info.st_ino;
    stamp.m_size = info.st_size;
    // The modification time is kept to the nanosecond, so that writes within the same second can
    // still differ.
    stamp.m_seconds = info.st_mtim.tv_sec;
    stamp.m_nanoseconds = info.st_mtim.tv_nsec;
    return stamp;
}
