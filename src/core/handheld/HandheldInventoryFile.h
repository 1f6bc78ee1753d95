// The handheld's inventory database: "Savorbridge Inventory", a Palm category block and one record per item.
#pragma once

#include "core/handheld/PalmDatabase.h"
#include "core/model/SyncPair.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// The handheld's inventory database ("SBIN", version 3): the inventory's
// counters in the header, the standard Palm category block of 276 bytes, and
// one record per item, its category's slot in the record attributes. The
// handheld has sixteen category slots: the categories sorted by name without
// regard to case fill them, and the items of any further category stay on
// the desktop.
class HandheldInventoryFile {
public:
    static constexpr const char* kName = "Savorbridge Inventory";
    static constexpr const char* kType = "SBIN";
    static constexpr std::uint16_t kVersion = 3;
    static constexpr std::size_t kCategorySlots = 16;
    static constexpr std::size_t kCategoryNameSize = 16;
    static constexpr std::size_t kAppBlockSize = 276;
    static constexpr std::size_t kTextSize = 500;
    static constexpr std::uint8_t kFirstCategoryId = 0x80;

    struct Item {
        std::string name;
        std::int32_t onHand = 0;
        std::int32_t goal = 0;
        std::string misc;
        std::string aisle;
        std::string cost;
        std::string store;

        bool operator==(const Item&) const = default;
    };

    struct Category {
        std::string name;
        std::vector<Item> items;
    };

    // An item as read, with the category slot of its record (0 to 15).
    struct StoredItem {
        std::size_t slot = 0;
        Item item;
    };

    struct Contents {
        SyncPair counters;
        // The names of the sixteen slots, empty where a slot is unused; no
        // names at all when the file has no category block.
        std::vector<std::string> slotNames;
        std::vector<StoredItem> items;
        // A record without its kind: the items before it are kept.
        bool damaged = false;
    };

    struct Written {
        PalmDatabase database;
        // A text was cut to its field, or had characters the handheld cannot
        // show, or categories beyond the sixteenth were left out.
        bool truncated = false;
    };

    static Written ToDatabase(const SyncPair& counters, std::span<const Category> categories, std::int64_t createdAt);
    // Throws NotAPalmDatabaseError when the database is not a version 3 inventory.
    static Contents FromDatabase(const PalmDatabase& database, const std::filesystem::path& path);
    // Throws FileError or NotAPalmDatabaseError.
    static Contents Load(const std::filesystem::path& path);
    // The order the categories take on the handheld: by name without regard to case.
    static std::vector<const Category*> SortedCategories(std::span<const Category> categories);
};
