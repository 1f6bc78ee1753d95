// The ".sbs" file of a shopping list: banner, counters, and the rows with their cells and flags.
#pragma once

#include "core/platform/FileError.h"
#include "core/shopping/ListFileHeader.h"
#include "core/shopping/ShoppingRow.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

// The file does not start with a banner this program knows.
class NotAListFileError : public FileError {
public:
    using FileError::FileError;
};

// The ".sbs" file of the shopping list and of the default list: the version
// banner, the change counters (from version 3.0 on), the row and column
// counts, then per row the bought flag (from 2.0 on), the cells and the
// inventory flag (from 3.0 on).
class ShoppingListFile {
public:
    static constexpr const char* kCurrentListName = "SavorbridgeShoppingList.sbs";
    static constexpr const char* kDefaultListName = "SavorbridgeDefaultShoppingList.sbs";
    static constexpr int kFirstVersionWithBoughtFlags = 200;
    static constexpr int kFirstVersionWithCounters = ListFileHeader::kFirstVersionWithCounters;

    // A row as stored: bought is set for rows checked off on a handheld.
    struct StoredRow {
        ShoppingRow row;
        bool bought = false;
    };

    struct Contents {
        ListFileHeader header;
        // The count the file claims; the rows are those actually read.
        std::int32_t storedRowCount = 0;
        std::vector<StoredRow> rows;
        // The file ended or broke before its last row: the rows before are kept.
        bool damaged = false;
    };

    // Throws NotAListFileError for a foreign or newer file, FileError when it
    // cannot be opened.
    static Contents Load(const std::filesystem::path& path);
    static Contents Load(std::istream& in, const std::filesystem::path& path);

    static std::string ToBytes(const SyncPair& counters, const std::vector<ShoppingRow>& rows);
};
