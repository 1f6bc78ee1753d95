// A file written piece by piece beside its target and renamed over it only on commit.
#pragma once

#include "core/platform/FileStamp.h"

#include <filesystem>
#include <optional>
#include <string_view>

// A file written piece by piece into a temporary file beside the target and
// renamed over it by Commit once every byte is on disk. Destroying the writer
// without a commit removes the temporary file and leaves the target alone.
// A target that is a symbolic link stays one: the file it leads to is the one
// replaced. The new file keeps the permission bits, and where the process may,
// the owner and group of the file it replaces.
class AtomicFileWriter {
public:
    // Throws FileError.
    explicit AtomicFileWriter(const std::filesystem::path& target);
    ~AtomicFileWriter();

    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Throws FileError.
    void Append(std::string_view bytes);
    // Puts every byte on disk and closes the temporary file, so that Commit
    // is left with the rename alone: a set of files can be made complete
    // before the first of them replaces its target. Throws FileError.
    void Finish();
    // Finishes the file when that is not done yet, then renames it over the
    // target. Throws FileError.
    void Commit();
    // The stamp the file carries in its place once committed: taken from the
    // open file, so another program's write right after the rename is not
    // mistaken for ours. None before Finish.
    const std::optional<FileStamp>& Written() const { return m_written; }

private:
    void Discard();

    // The path as the caller named it, for messages.
    std::filesystem::path m_target;
    // The file really replaced, at the end of any symbolic links.
    std::filesystem::path m_destination;
    std::filesystem::path m_temporary;
    std::optional<FileStamp> m_written;
    int m_fd = -1;
    // The temporary file is complete and closed, waiting for its rename.
    bool m_finished = false;
};
