// Reading a file whole, and writing one whole through a temporary file renamed over the target.
#include "core/platform/AtomicFile.h"

#include "core/platform/AtomicFileWriter.h"
#include "core/platform/FileError.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

constexpr std::size_t kRestChunk = 64 * 1024;

std::string Describe(const std::filesystem::path& path, const char* action) {
    return std::string("Cannot ") + action + " \"" + path.string() + "\": " + std::strerror(errno);
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes) {
    AtomicFileWriter file(target);
    file.Append(bytes);
    file.Commit();
}

// One read of the size the file has, into a string of that size: a string
// stream grew by copying, which cost an eighth of importing a large file. A
// file that grows meanwhile, or reports no size, is read on to its end.
std::string AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError(path, Describe(path, "open"));
    }
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    std::string content(sizeError ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    std::array<char, kRestChunk> chunk{};
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        content.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        throw FileError(path, Describe(path, "read"));
    }
    return content;
}
