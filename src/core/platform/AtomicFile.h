// Whole-file reads, and writes that never cost the user the previous copy of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

// Whole-file reads and writes. Writing goes to a temporary file beside the
// target that is renamed over it only once every byte is on disk, so a failed
// save never costs the user the previous copy.
class AtomicFile {
public:
    // Throws FileError.
    static void Write(const std::filesystem::path& target, std::string_view bytes);

    // Throws FileError when the file cannot be opened or read.
    static std::string Read(const std::filesystem::path& path);

    static constexpr std::uint64_t kToEnd = std::numeric_limits<std::uint64_t>::max();
    static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

    // Bytes from to to (kToEnd: the end of the file) handed to take in
    // pieces of whole lines: each ends just after an LF, only the last may
    // end elsewhere. One buffer of about pieceBytes is used throughout, so a
    // large file never sits in memory whole and no fresh memory is touched
    // for it. Throws FileError when the file cannot be opened or read.
    static void ReadLines(const std::filesystem::path& path, std::uint64_t from, std::uint64_t to,
                          const std::function<void(std::string_view)>& take, std::size_t pieceBytes = kPieceBytes);
};
