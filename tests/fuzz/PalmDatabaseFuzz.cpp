// Reads arbitrary bytes as a Palm database. What reads must write and read
// again to the very same header, block and records.
#include "core/handheld/PalmDatabase.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    PalmDatabase database;
    try {
        database = PalmDatabase::FromBytes(bytes, "fuzz.pdb");
    } catch (const NotAPalmDatabaseError&) {
        return 0;
    }
    // The sort block is not kept: the program never writes one.
    database.sortInfoOffset = 0;
    const std::string written = database.ToBytes("fuzz.pdb");
    const PalmDatabase again = PalmDatabase::FromBytes(written, "fuzz.pdb");
    if (again.records != database.records || again.appInfo != database.appInfo ||
        again.ToBytes("fuzz.pdb") != written) {
        std::abort();
    }
    return 0;
}
