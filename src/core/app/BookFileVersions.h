// The version of each open book's file that the workspace last read or wrote.
#pragma once

#include "core/platform/FileStamp.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

class CRecipeBook;

// Remembers, for each open book, the stamp of its file as this program last
// read or wrote it, so that a change made since by another program (another
// running copy of this one, a sync client) is noticed before a save replaces
// it. A book saved under several names has a stamp for each; its own path's
// is the one that counts.
class BookFileVersions {
public:
    void Remember(const CRecipeBook& book, const std::filesystem::path& path, const std::optional<FileStamp>& stamp);
    void Forget(const CRecipeBook& book);

    // The book's file is there and is not the version last read or written.
    // A file that is gone is not a change: saving puts it back, nothing is lost.
    bool ChangedOnDisk(const CRecipeBook& book) const;
    // Changed on disk, and the user has not yet been offered this version:
    // a declined reload is not offered again until the file changes again.
    // A later save still asks, since the book still lacks the other change.
    bool NewlyChangedOnDisk(const CRecipeBook& book) const;
    void ReloadOffered(const CRecipeBook& book);

private:
    std::map<const CRecipeBook*, std::map<std::filesystem::path, FileStamp>> m_stamps;
    std::map<const CRecipeBook*, FileStamp> m_offered;
};
