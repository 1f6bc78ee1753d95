// Reads arbitrary records as the handheld's menu database. The menus that
// come back, damaged or not, must write, read and write again to the very
// same bytes.
#include "PalmRecordsInput.h"
#include "core/handheld/HandheldMenuFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string Write(const HandheldMenuFile::Contents& contents) {
    return HandheldMenuFile::ToDatabase(contents.counters, contents.menus, 0).database.ToBytes("fuzz.pdb");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto contents =
        HandheldMenuFile::FromDatabase(PalmRecordsInput(std::string_view(reinterpret_cast<const char*>(data), size),
                                                        HandheldMenuFile::kType, HandheldMenuFile::kVersion),
                                       "fuzz.pdb");
    const std::string written = Write(contents);
    const auto again = HandheldMenuFile::FromDatabase(PalmDatabase::FromBytes(written, "fuzz.pdb"), "fuzz.pdb");
    if (again.damaged || again.menus.size() != contents.menus.size() || Write(again) != written) {
        std::abort();
    }
    return 0;
}
