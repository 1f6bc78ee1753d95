// Keeping a file that could not be read whole beside its place before a new one is written there.
#pragma once

#include <filesystem>

// A side-data file that could not be read whole is still the user's: before
// the part we understood is written in its place, it moves beside it under a
// name of its own ("….damaged", "….damaged1", …).
class DamagedFile {
public:
    // The first free name beside the file.
    static std::filesystem::path AsidePath(const std::filesystem::path& path);
    // Moves the file there, when it exists; throws FileError when it cannot.
    static void KeepAside(const std::filesystem::path& path);
};
