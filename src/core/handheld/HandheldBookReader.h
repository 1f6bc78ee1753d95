// Reading the handheld's book database back into a recipe book.
#pragma once

#include "core/handheld/PalmDatabase.h"
#include "core/model/CRecipeBook.h"

#include <filesystem>
#include <memory>

class UnitTables;

// Reads the handheld's book database ("SBBK", header version above 2) into a
// recipe book. Ids and change counters are kept as stored. A record that
// does not read whole ends the reading: the book keeps what came before it
// and carries the load-error mark, as a damaged book file does.
class HandheldBookReader {
public:
    static constexpr std::uint16_t kOldestVersion = 3;

    // Throws NotAPalmDatabaseError when the database is not a book database.
    static std::unique_ptr<CRecipeBook> FromDatabase(const PalmDatabase& database, const UnitTables& units,
                                                     const std::filesystem::path& path);
    // Throws FileError or NotAPalmDatabaseError.
    static std::unique_ptr<CRecipeBook> Load(const std::filesystem::path& path, const UnitTables& units);
};
