// The ".sbi" file of the inventory: banner, counters, the categories with their items, and the options.
#pragma once

#include "core/shopping/CInvCat.h"
#include "core/shopping/InventoryOptions.h"
#include "core/shopping/ListFileHeader.h"
#include "core/shopping/ShoppingListFile.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The ".sbi" file of the inventory: the version banner, the change counters
// (from version 3.0 on), column names nobody reads, the categories with
// their items, the current category and the options.
class InventoryFile {
public:
    static constexpr const char* kFileName = "SavorbridgeInventory.sbi";
    static constexpr std::int32_t kColumnCount = 7;

    struct Contents {
        ListFileHeader header;
        std::vector<std::unique_ptr<CInvCat>> categories;
        std::int32_t currentCategory = 0;
        InventoryOptions options;
        // The options were read: the file reached its end whole.
        bool hasOptions = false;
        // The file ended or broke early: the categories and items before are kept.
        bool damaged = false;
    };

    // Throws NotAListFileError for a foreign or newer file, FileError when it
    // cannot be opened.
    static Contents Load(const std::filesystem::path& path);
    static Contents Load(std::istream& in, const std::filesystem::path& path);

    static std::string ToBytes(const SyncPair& counters, std::span<const std::unique_ptr<CInvCat>> categories,
                               std::int32_t currentCategory, const InventoryOptions& options);
};
