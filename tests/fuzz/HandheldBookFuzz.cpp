// Reads arbitrary records as the handheld's book database. The book that
// comes back, damaged or not, must write, read and write again to the very
// same bytes.
#include "PalmRecordsInput.h"
#include "core/handheld/HandheldBookReader.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/quantities/UnitTables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string Write(const CRecipeBook& book) {
    return HandheldBookWriter::ToDatabase(book, {}).database.ToBytes("fuzz.pdb");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const UnitTables units;
    const auto book =
        HandheldBookReader::FromDatabase(PalmRecordsInput(std::string_view(reinterpret_cast<const char*>(data), size),
                                                          HandheldBookWriter::kType, HandheldBookWriter::kVersion),
                                         units, "fuzz.pdb");
    const std::string written = Write(*book);
    const auto again =
        HandheldBookReader::FromDatabase(PalmDatabase::FromBytes(written, "fuzz.pdb"), units, "fuzz.pdb");
    if (again->LoadError() || Write(*again) != written) {
        std::abort();
    }
    return 0;
}
