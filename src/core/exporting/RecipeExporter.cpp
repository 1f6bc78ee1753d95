// Dispatching a recipe export by the destination's kind, and the rich-text and recipe-text documents.
#include "core/exporting/RecipeExporter.h"

#include "core/exporting/ExportFileSet.h"
#include "core/exporting/ExportMarks.h"
#include "core/exporting/ExportOptions.h"
#include "core/exporting/ExportProgress.h"
#include "core/exporting/ExportWalk.h"
#include "core/exporting/FileKind.h"
#include "core/exporting/HtmlExport.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/io/MasterCookWriter.h"
#include "core/io/MealMasterWriter.h"
#include "core/io/RecipeTextWriter.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/RecipeNutrients.h"
#include "core/quantities/UnitTables.h"
#include "core/render/CRtfWriter.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace {

// Every kind other than Book or Chapter is written as a recipe. ingredientForm is
// options.textLayout, passed through unchanged.
void WriteTextBlock(std::string& out, const CRecipeObj& node, int ingredientForm) {
    switch (node.Kind()) {
    case NodeKind::Book:
        RecipeTextWriter::WriteBookBlock(out, static_cast<const CRecipeBook&>(node));
        break;
    case NodeKind::Chapter:
        RecipeTextWriter::WriteChapterBlock(out, static_cast<const CRecipeChapter&>(node));
        break;
    default:
        RecipeTextWriter::WriteRecipeBlock(out, static_cast<const CRecipe&>(node), ingredientForm);
    }
}

// Visits the marked nodes in walk order under the "Exporting recipes" caption.
template <class Write>
void ForEachMarked(const std::vector<CRecipeBook*>& books, ExportProgress& progress, Write write) {
    // The total counts marked recipes only, and Step is called only for recipes. Books and
    // chapters are written, but they do not advance the bar.
    progress.Begin(ExportProgress::kExporting, ExportWalk::MarkedRecipeCount(books));
    for (const CRecipeObj* node : ExportWalk::MarkedNodes(books)) {
        write(*node);
        if (node->Kind() == NodeKind::Recipe) {
            progress.Step();
        }
    }
}

// The handheld shows the nutrients the desktop worked out: the servings and
// the recipe's table, filled from its linked ingredients when still empty
// (the table is a cache, so filling it changes nothing the user sees). With
// the nutrition part off the field stays empty.
std::string HandheldNutrientText(const CRecipe& recipe) {
    // There may be no database at all, or one that is not available; either way the handheld field
    // is left empty.
    Nutrient::Database* database = Nutrient::Database::Global();
    if (database == nullptr || !database->IsAvailable()) {
        return {};
    }
    // The cast is needed because filling the recipe's empty nutrient table writes to the recipe.
    return Nutrient::RecipeNutrients::Text(const_cast<CRecipe&>(recipe), *database);
}

} // namespace

RecipeExporter::Outcome RecipeExporter::ExportRecipes(const std::vector<CRecipeBook*>& books,
                                                      const ExportOptions& options, ExportProgress& progress) const {
    // The kind is worked out once and handed to Build.
    const int kind = FileKind(options.path);
    // The handheld book writes and commits its own file set, so it returns here without the shared
    // set below.
    if ((kind & kKindPalm) != 0) {
        try {
            return HandheldBook(books, options, progress);
        } catch (const ExportCancelled&) {
            return Outcome::Cancelled;
        }
    }
    ExportFileSet files;
    // Cancelling throws out of Build before Commit, so none of the queued files are written.
    try {
        Build(kind, books, options, progress, files);
    } catch (const ExportCancelled&) {
        return Outcome::Cancelled;
    }
    files.Commit();
    return Outcome::Written;
}

// A handheld database holds one book: the first marked one. Its marks are
// cleared once it is written, so the next export finds the next marked book.
RecipeExporter::Outcome RecipeExporter::HandheldBook(const std::vector<CRecipeBook*>& books,
                                                     const ExportOptions& options, ExportProgress& progress) const {
    // Each book is tested alone, so the first book in list order that holds any mark is chosen.
    const auto marked =
        std::find_if(books.begin(), books.end(), [](CRecipeBook* book) { return ExportMarks::AnyMarked({book}); });
    if (marked == books.end()) {
        // With nothing marked, no file is written and the export counts as cancelled.
        return Outcome::Cancelled;
    }
    CRecipeBook& book = **marked;
    progress.Begin(ExportProgress::kExporting, ExportWalk::MarkedRecipeCount({&book}));
    HandheldBookWriter::Options writing;
    // The writer asks about each node it may include; each marked recipe it is told about advances
    // the progress.
    writing.include = [&progress](const CRecipeObj& node) {
        const bool included = ExportMarks::IsMarked(node);
        if (included && node.Kind() == NodeKind::Recipe) {
            progress.Step();
        }
        return included;
    };
    writing.nutrientText = HandheldNutrientText;
    // The creation time is whole seconds since the system clock's epoch.
    writing.createdAt =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const HandheldBookWriter::Written written = HandheldBookWriter::ToDatabase(book, writing);
    ExportFileSet files;
    files.Add(options.path, written.database.ToBytes(options.path));
    files.Commit();
    // The marks are cleared only after Commit returns. If Commit throws, the marks stay, so a
    // retry picks the same book.
    ExportMarks::SetWithChildren(book, false);
    return written.truncated ? Outcome::WrittenWithCuts : Outcome::Written;
}

void RecipeExporter::Build(int kind, const std::vector<CRecipeBook*>& books, const ExportOptions& options,
                           ExportProgress& progress, ExportFileSet& files) const {
    // The checks run in a fixed order: HTML, rich text, exchange formats, then recipe text.
    // FileKind finds an extension anywhere in the name, but ExchangeFormatOf reads only the last
    // one. So "a.txt.mmf" is written as Meal-Master, while "a.mmf.txt" gets the recipe text.
    if ((kind & kKindHtml) != 0) {
        HtmlExport(m_settings, m_units).Build(books, options, progress, files);
        return;
    }
    if ((kind & kKindRichText) != 0) {
        files.Add(options.path, RichText(books, options, progress));
        return;
    }
    const ExchangeFormat exchange = ExchangeFormatOf(options.path);
    if (exchange != ExchangeFormat::None) {
        files.Add(options.path, ExchangeRecipes(books, exchange, progress));
        return;
    }
    files.Add(options.path, RecipeText(books, options, progress));
}

// Other programs' formats hold recipes only: the books and chapters around
// them are left out, their recipes written one after another.
std::string RecipeExporter::ExchangeRecipes(const std::vector<CRecipeBook*>& books, ExchangeFormat format,
                                            ExportProgress& progress) const {
    // A default table stands in when the exporter was built without units.
    const UnitTables fallback;
    const UnitTables& units = m_units != nullptr ? *m_units : fallback;
    const MealMasterWriter mealMaster(units);
    const MasterCookWriter masterCook(units);
    std::string out;
    ForEachMarked(books, progress, [&](const CRecipeObj& node) {
        // Books and chapters are still visited, which keeps walk order, but they write nothing.
        if (node.Kind() != NodeKind::Recipe) {
            return;
        }
        const auto& recipe = static_cast<const CRecipe&>(node);
        if (format == ExchangeFormat::MealMaster) {
            mealMaster.WriteRecipe(out, recipe);
        } else {
            masterCook.WriteRecipe(out, recipe);
        }
    });
    return out;
}

RecipeExporter::ExchangeFormat RecipeExporter::ExchangeFormatOf(const std::filesystem::path& path) {
    // Only the last extension, in lower case, is compared, so "Soup.MMF" is Meal-Master and
    // "Soup.mmf.bak" is None.
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".mmf") {
        return ExchangeFormat::MealMaster;
    }
    return extension == ".mxp" ? ExchangeFormat::MasterCook : ExchangeFormat::None;
}

std::string RecipeExporter::RichText(const std::vector<CRecipeBook*>& books, const ExportOptions& options,
                                     ExportProgress& progress) const {
    CRtfWriter writer(m_settings, m_units);
    writer.WriteHeader();
    // Each marked node becomes one section between the header and Close, laid out by
    // options.textLayout.
    ForEachMarked(books, progress, [&](const CRecipeObj& node) { writer.Section(node, options.textLayout); });
    writer.Close();
    return writer.Text() + "\n";
}

std::string RecipeExporter::RecipeText(const std::vector<CRecipeBook*>& books, const ExportOptions& options,
                                       ExportProgress& progress) const {
    std::string out;
    // Blocks are appended in walk order, so each recipe follows its book's and chapter's blocks.
    ForEachMarked(books, progress, [&](const CRecipeObj& node) { WriteTextBlock(out, node, options.textLayout); });
    return out;
}
