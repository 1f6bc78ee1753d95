// Moving a damaged file aside under the first free name beside it.
#include "core/platform/DamagedFile.h"

#include "core/platform/FileError.h"

#include <string>
#include <system_error>

namespace {

// Appended to the full file name, so "book.rcp" is kept aside as "book.rcp.damaged" and its
// extension no longer identifies it as a book.
constexpr const char* kDamagedSuffix = ".damaged";

} // namespace

std::filesystem::path DamagedFile::AsidePath(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path aside = path;
    aside += kDamagedSuffix;
    // The first name tried has no number, then 1, 2 and so on: with "book.rcp.damaged" and
    // "book.rcp.damaged1" both taken, the result is "book.rcp.damaged2". When existence cannot be
    // checked, exists reports false and the search stops at the current name.
    for (int n = 1; std::filesystem::exists(aside, error); ++n) {
        aside = path;
        aside += kDamagedSuffix + std::to_string(n);
    }
    return aside;
}

void DamagedFile::KeepAside(const std::filesystem::path& path) {
    std::error_code error;
    // A file that is not there, or whose presence cannot be checked, is left alone without an
    // error.
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    std::filesystem::rename(path, AsidePath(path), error);
    if (error) {
        throw FileError(path, "cannot keep the unreadable file aside");
    }
}
