// The temporary file beside the target: writing, syncing and renaming it, or removing it when abandoned.
#include "core/platform/AtomicFileWriter.h"

#include "core/platform/FileError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Describe(const std::filesystem::path& path, const char* action) {
    return std::string("Cannot ") + action + " \"" + path.string() + "\": " + std::strerror(errno);
}

// Enough for any real chain of links; a loop of links stops here instead.
constexpr int kMaxLinks = 40;

// The file a save really replaces: a book kept as a link into a synced folder
// must stay a link, with the new content in the file it points to. Renaming
// over the link itself would leave the old content where the user keeps it.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    std::error_code error;
    for (int hop = 0; hop < kMaxLinks && std::filesystem::is_symlink(path, error); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Only root may give a file away, and a user may pick only one of their own
// groups: whether the new file could keep the replaced one's group.
bool KeepOwnerAndGroup(int fd, const struct stat& previous) {
    return ::fchown(fd, previous.st_uid, previous.st_gid) == 0 ||
           ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid) == 0;
}

// The new file keeps the owner, group and permission bits of the one it
// replaces, so a private book stays private. When the group cannot be kept,
// the file's group is the writer's own, a different set of people: it gets no
// more than everybody else may do, never the old group's rights.
void TakeOverOwnership(int fd, const struct stat& previous) {
    mode_t mode = previous.st_mode & 07777;
    if (!KeepOwnerAndGroup(fd, previous)) {
        mode = (mode & ~static_cast<mode_t>(S_IRWXG)) | ((mode & S_IRWXO) << 3);
    }
    ::fchmod(fd, mode);
}

// The temporary file, created with the mode of the file it is to replace.
int OpenTemporaryFor(const std::filesystem::path& temporary, const std::filesystem::path& destination) {
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    struct stat previous {};
    if (::stat(destination.c_str(), &previous) != 0) {
        // A new file: the usual mode, as the user's umask makes it.
        return ::open(temporary.c_str(), kCreate, 0666);
    }
    // Private until the replaced file's owner and mode are taken over, so
    // the new content of a private book is never readable by others.
    const int fd = ::open(temporary.c_str(), kCreate, 0600);
    if (fd >= 0) {
        TakeOverOwnership(fd, previous);
    }
    return fd;
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    std::random_device random;
    std::string name = ".";
    name.append(target.filename().string()).append(".").append(std::to_string(random() % 1000000)).append(".tmp");
    return target.parent_path() / name;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& target)
    : m_target(target), m_destination(FollowLinks(target)), m_temporary(TemporaryBeside(m_destination)) {
    std::error_code ignored;
    if (std::filesystem::is_symlink(m_destination, ignored)) {
        errno = ELOOP;
        throw FileError(m_target, Describe(m_target, "write"));
    }
    m_fd = OpenTemporaryFor(m_temporary, m_destination);
    if (m_fd < 0) {
        throw FileError(m_target, Describe(m_target, "write"));
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (m_fd >= 0) {
        Discard();
    } else if (m_finished) {
        ::unlink(m_temporary.c_str());
    }
}

void AtomicFileWriter::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            const FileError error(m_target, Describe(m_target, "write"));
            Discard();
            throw error;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void AtomicFileWriter::Finish() {
    if (m_finished) {
        return;
    }
    if (::fsync(m_fd) != 0) {
        const FileError error(m_target, Describe(m_target, "write"));
        Discard();
        throw error;
    }
    m_written = FileStamp::OfOpenFile(m_fd);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        const FileError error(m_target, Describe(m_target, "write"));
        ::unlink(m_temporary.c_str());
        throw error;
    }
    m_finished = true;
}

void AtomicFileWriter::Commit() {
    Finish();
    m_finished = false;
    if (std::rename(m_temporary.c_str(), m_destination.c_str()) != 0) {
        const FileError error(m_target, Describe(m_target, "write"));
        ::unlink(m_temporary.c_str());
        throw error;
    }
}

void AtomicFileWriter::Discard() {
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.c_str());
}
