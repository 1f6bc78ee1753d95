// The text files a grid's list is saved to and read back from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whether a list written to a file that exists takes its place or follows
// what it holds.
enum class GridFileWrite { Replace, Append };

// The bytes of the grid's list files. What the lines hold is GridTextFormat's
// business; this is only about getting the text in and out.
class GridListFile {
public:
    // The file's text as UTF-8, without a byte order mark; nothing when the
    // file cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // False when the file could not be written; the previous file is then
    // left as it was.
    static bool Write(const std::filesystem::path& path, std::string_view text, GridFileWrite mode);
};
