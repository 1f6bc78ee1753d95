// The start shared by the shopping-list and inventory files: the version banner and, from 3.0 on, the change counters.
#pragma once

#include "core/model/SyncPair.h"

#include <filesystem>
#include <fstream>

class ArchiveReader;

// The start of a ".sbs" or ".sbi" file: the version banner, then from
// version 3.0 on the change counters.
struct ListFileHeader {
    static constexpr int kFirstVersionWithCounters = 300;

    int fileVersion = 0;
    SyncPair counters;
    bool hasCounters = false;

    // Throws FileError when the file cannot be opened.
    static std::ifstream Open(const std::filesystem::path& path);
    // Reads the banner; throws NotAListFileError for a foreign or newer file.
    static ListFileHeader ReadBanner(ArchiveReader& reader, const std::filesystem::path& path);
    // Reads the counters when the version has them; throws ArchiveError at damage.
    void ReadCounters(ArchiveReader& reader);
};
