// A document small enough to keep whole in each step: the menus, the shopping list, the inventory.
#include "core/history/SnapshotDocument.h"

#include <functional>

std::uint64_t SnapshotDocument::EditStamp() const {
    return std::hash<std::string>{}(Bytes());
}
