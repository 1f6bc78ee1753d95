// Reads a file to import: any recipe text format, a ".txr" recipe or a saved web page, into a book of its own, with the
// stray lines.
#pragma once

#include "core/importing/ImportReport.h"
#include "core/io/RecipeTextHeader.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class CRecipeBook;
class UnitTables;

// Reads a file that is to be imported into a book of its own, before any of
// it goes into the user's books: a file that cannot be used changes nothing.
class ImportSource {
public:
    enum class Problem { None, CannotOpen, Empty, NotText, NoRecipes };

    struct Loaded {
        Problem problem = Problem::None;
        std::unique_ptr<CRecipeBook> book;
        // The file, the lines it could not place; the counts of placing come later.
        ImportReport report;
        // The format of the file's first recipe: a file of another program's
        // recipes makes a book of its own. None for a ".txr" file.
        std::optional<RecipeTextFormat> firstFormat;
        // A "BOOK" block named the book the file holds.
        bool namesBook = false;
    };

    static Loaded Read(const std::filesystem::path& path, const UnitTables& units);
    // What the user is told, naming the file.
    static std::string Message(Problem problem, const std::filesystem::path& path);
    static bool IsSingleRecipeFile(const std::filesystem::path& path);
    // A saved web page (".html", ".htm"), read for its structured recipe data.
    static bool IsWebPage(const std::filesystem::path& path);

private:
    static void ReadRecipeText(std::string_view text, const UnitTables& units, Loaded& loaded);
    static void ReadWebPage(std::string_view html, const UnitTables& units, Loaded& loaded);
};
