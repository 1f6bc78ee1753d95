// The handheld's shopping list database: "Savorbridge Shopping List", one record per row.
#pragma once

#include "core/handheld/PalmDatabase.h"
#include "core/model/SyncPair.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// The handheld's shopping list database ("SBSL", version 3): the list's
// counters in the header, a 6-byte application block with the field sizes
// and the row count, and one record per row: its flags and its five cells.
class HandheldShoppingFile {
public:
    static constexpr const char* kName = "Savorbridge Shopping List";
    static constexpr const char* kType = "SBSL";
    static constexpr std::uint16_t kVersion = 3;
    static constexpr std::size_t kCellCount = 5;
    // The field sizes of "#", Item, and Aisle, Cost and Store.
    static constexpr std::size_t kAmountSize = 20;
    static constexpr std::size_t kItemSize = 42;
    static constexpr std::size_t kTextSize = 100;

    // A row as the handheld holds it. Bought is set on the handheld only: the
    // desktop never writes it.
    struct Row {
        std::array<std::string, kCellCount> cells;
        bool inventory = false;
        bool bought = false;

        bool operator==(const Row&) const = default;
    };

    struct Contents {
        SyncPair counters;
        std::vector<Row> rows;
        // A record too short to hold its flags: the rows before it are kept.
        bool damaged = false;
    };

    struct Written {
        PalmDatabase database;
        // A cell was cut to its field, or had characters the handheld cannot show.
        bool truncated = false;
    };

    static Written ToDatabase(const SyncPair& counters, std::span<const Row> rows, std::int64_t createdAt);
    // Throws NotAPalmDatabaseError when the database is not a version 3 shopping list.
    static Contents FromDatabase(const PalmDatabase& database, const std::filesystem::path& path);
    // Throws FileError or NotAPalmDatabaseError.
    static Contents Load(const std::filesystem::path& path);
};
