// The handheld's menu database: "Savorbridge Menu", one record per menu.
#pragma once

#include "core/handheld/PalmDatabase.h"
#include "core/menus/CSBMenu.h"
#include "core/model/SyncPair.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

// The handheld's menu database ("SBMU", "Savorbridge Menu"): the menu
// counters in the header, a 4-byte application block with the menu count,
// and one record per menu with its rule and its meals, each meal's items
// grouped by kind.
class HandheldMenuFile {
public:
    static constexpr const char* kName = "Savorbridge Menu";
    static constexpr const char* kType = "SBMU";
    static constexpr std::uint16_t kVersion = 4;
    static constexpr std::uint16_t kOldestVersion = 3;
    static constexpr std::size_t kTextSize = 30;

    struct Contents {
        SyncPair counters;
        std::int32_t lastMenuId = 0;
        std::vector<std::unique_ptr<CSBMenu>> menus;
        // A record did not read whole: the menus before it are kept.
        bool damaged = false;
    };

    struct Written {
        PalmDatabase database;
        // A meal name or item text was cut to its field, or had characters the handheld cannot show.
        bool truncated = false;
    };

    static Written ToDatabase(const SyncPair& counters, std::span<const std::unique_ptr<CSBMenu>> menus,
                              std::int64_t createdAt);
    // Throws NotAPalmDatabaseError when the database is not a menu database.
    static Contents FromDatabase(const PalmDatabase& database, const std::filesystem::path& path);
    // Throws FileError or NotAPalmDatabaseError.
    static Contents Load(const std::filesystem::path& path);
};
