// Reading and writing the text files of a grid's list.
#include "core/grid/GridListFile.h"

#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"
#include "core/platform/TextCodec.h"

#include <system_error>

// Lists written by older versions and by other programs are Windows-1252; a
// file that is valid UTF-8 is taken as such (a Windows-1252 text with accents
// practically never is).
std::optional<std::string> GridListFile::Read(const std::filesystem::path& path) {
    std::string bytes;
    try {
        bytes = AtomicFile::Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.erase(0, kByteOrderMark.size());
    }
    return TextCodec::IsValidUtf8(bytes) ? bytes : TextCodec::Windows1252ToUtf8(bytes);
}

bool GridListFile::Write(const std::filesystem::path& path, std::string_view text, GridFileWrite mode) {
    try {
        std::string bytes;
        std::error_code error;
        if (mode == GridFileWrite::Append && std::filesystem::exists(path, error)) {
            bytes = AtomicFile::Read(path);
        }
        bytes += text;
        AtomicFile::Write(path, bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}
