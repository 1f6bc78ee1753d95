// A Palm database as read by Palm::PDB (Debian's libpalm-pdb-perl), a reader of the format written by others.
#pragma once

#include "core/handheld/PalmDatabase.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What Palm::PDB with Palm::Raw reads from a file: the header's name, type
// and creator, and the application block and every record as raw bytes.
struct IndependentPalmView {
    std::string name;
    std::string type;
    std::string creator;
    std::string appInfo;
    std::vector<std::string> records;
};

// False when perl or Palm::PDB is not installed; the tests skip then.
bool IndependentPalmReaderInstalled();
// The file as Palm::PDB reads it; none when the reader failed.
std::optional<IndependentPalmView> ReadWithIndependentReader(const std::filesystem::path& path);
// Checks that the independent reader sees the database's name, type,
// creator, block and records byte for byte (GoogleTest expectations).
void ExpectIndependentReaderAgrees(const std::filesystem::path& path, const PalmDatabase& database);
