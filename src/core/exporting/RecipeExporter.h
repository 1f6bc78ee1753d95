// Exporting the marked recipes of the open books to one file of the kind its name says.
#pragma once

#include "core/settings/CSettings.h"

#include <filesystem>
#include <string>
#include <vector>

class CRecipeBook;
class ExportFileSet;
class ExportProgress;
class UnitTables;
struct ExportOptions;

// Writes the marked books, chapters and recipes of the open books to the
// options' path, in the format its name gives (FileKind): HTML, rich text
// (".rtf", and ".doc", which word processors open as rich text), Meal-Master
// (".mmf") or MasterCook (".mxp") text, the handheld's book database
// (".pdb"), or the program's own recipe text for every other name.
class RecipeExporter {
public:
    // WrittenWithCuts: a handheld database was written, but some texts had to
    // be cut to the handheld's fields and the user should hear of it.
    enum class Outcome { Written, WrittenWithCuts, Cancelled };

    RecipeExporter(const CSettings& settings, const UnitTables* units) : m_settings(settings), m_units(units) {}

    // Throws FileError naming the file that could not be written; then the
    // destination keeps what it held before.
    Outcome ExportRecipes(const std::vector<CRecipeBook*>& books, const ExportOptions& options,
                          ExportProgress& progress) const;

    // The recipe text or rich text the export writes, for the given nodes.
    std::string RichText(const std::vector<CRecipeBook*>& books, const ExportOptions& options,
                         ExportProgress& progress) const;
    std::string RecipeText(const std::vector<CRecipeBook*>& books, const ExportOptions& options,
                           ExportProgress& progress) const;

    enum class ExchangeFormat { None, MealMaster, MasterCook };
    static ExchangeFormat ExchangeFormatOf(const std::filesystem::path& path);
    std::string ExchangeRecipes(const std::vector<CRecipeBook*>& books, ExchangeFormat format,
                                ExportProgress& progress) const;

private:
    Outcome HandheldBook(const std::vector<CRecipeBook*>& books, const ExportOptions& options,
                         ExportProgress& progress) const;
    void Build(int kind, const std::vector<CRecipeBook*>& books, const ExportOptions& options, ExportProgress& progress,
               ExportFileSet& files) const;

    const CSettings& m_settings;
    const UnitTables* m_units;
};
