// Fuzz input read as the records of a Palm database, each behind a one-byte length.
#pragma once

#include "core/handheld/PalmDatabase.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// The records of a database of the given type, each behind a one-byte length,
// so that the fuzzer works on a record layout rather than on the container.
inline PalmDatabase PalmRecordsInput(std::string_view bytes, const char* type, std::uint16_t version) {
    PalmDatabase database;
    database.type = type;
    database.version = version;
    while (!bytes.empty()) {
        const std::size_t size = std::min<std::size_t>(static_cast<unsigned char>(bytes[0]), bytes.size() - 1);
        database.records.push_back({std::string(bytes.substr(1, size)), 0, 0});
        bytes.remove_prefix(size + 1);
    }
    return database;
}
