// Reading a file whole, and writing one whole through a temporary file renamed over the target.
#include "core/platform/AtomicFile.h"

#include "core/platform/AtomicFileWriter.h"
#include "core/platform/FileError.h"

#include <algorithm>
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

void AtomicFile::ReadLines(const std::filesystem::path& path, std::uint64_t from, std::uint64_t to,
                           const std::function<void(std::string_view)>& take, std::size_t pieceBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError(path, Describe(path, "open"));
    }
    in.seekg(static_cast<std::streamoff>(from));
    std::string buffer;
    std::size_t kept = 0;
    for (std::uint64_t left = to > from ? to - from : 0; left > 0;) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(pieceBytes, left));
        buffer.resize(kept + wanted);
        in.read(buffer.data() + kept, static_cast<std::streamsize>(wanted));
        if (in.bad()) {
            throw FileError(path, Describe(path, "read"));
        }
        const auto got = static_cast<std::size_t>(in.gcount());
        left = got < wanted ? 0 : left - got;
        const std::size_t end = kept + got;
        // A line longer than a piece is kept whole: the buffer grows for it.
        const std::size_t lastLf = std::string_view(buffer.data(), end).rfind('\n');
        const std::size_t cut = left == 0 ? end : (lastLf == std::string_view::npos ? 0 : lastLf + 1);
        if (cut > 0) {
            take(std::string_view(buffer.data(), cut));
        }
        kept = end - cut;
        std::memmove(buffer.data(), buffer.data() + cut, kept);
    }
}
