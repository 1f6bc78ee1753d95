// Remembering the stamps of the open books' files and comparing them with the disk.
#include "core/app/BookFileVersions.h"

#include "core/model/CRecipeBook.h"

// Without a stamp the earlier entry stays as it was. Otherwise the stamp for this path of this
// book replaces any earlier one.
void BookFileVersions::Remember(const CRecipeBook& book, const std::filesystem::path& path,
                                const std::optional<FileStamp>& stamp) {
    if (stamp) {
        m_stamps[&book].insert_or_assign(path, *stamp);
    }
}

// Clears both maps, so a later book at the same address starts with no history.
void BookFileVersions::Forget(const CRecipeBook& book) {
    m_stamps.erase(&book);
    m_offered.erase(&book);
}

// Only the stamp for the book's current path counts. An unknown book or path gives false, and so
// does a file that cannot be stamped now.
bool BookFileVersions::ChangedOnDisk(const CRecipeBook& book) const {
    const auto paths = m_stamps.find(&book);
    if (paths == m_stamps.end()) {
        return false;
    }
    const auto known = paths->second.find(book.Path());
    if (known == paths->second.end()) {
        return false;
    }
    const std::optional<FileStamp> now = FileStamp::Of(book.Path());
    return now && *now != known->second;
}

bool BookFileVersions::NewlyChangedOnDisk(const CRecipeBook& book) const {
    if (!ChangedOnDisk(book)) {
        return false;
    }
    const auto offered = m_offered.find(&book);
    // A reload offered for this exact stamp stays quiet; a newer stamp makes the change count as
    // new again.
    return offered == m_offered.end() || FileStamp::Of(book.Path()) != offered->second;
}

// Records the file's present stamp as offered. When the file cannot be stamped, nothing is
// recorded.
void BookFileVersions::ReloadOffered(const CRecipeBook& book) {
    if (const std::optional<FileStamp> now = FileStamp::Of(book.Path())) {
        m_offered.insert_or_assign(&book, *now);
    }
}
