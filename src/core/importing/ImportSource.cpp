// Reads a file to import: any recipe text format, a ".txr" recipe or a saved web page, into a book of its own, with the
// stray lines.
#include "core/importing/ImportSource.h"

#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextWalker.h"
#include "core/io/TextLineCursor.h"
#include "core/io/TxrRecipeReader.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"
#include "core/platform/MessageText.h"
#include "core/webpage/StructuredRecipeReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr const char* kCannotOpen = "The file '%s' could not be opened.";
constexpr const char* kEmpty = "The file '%s' is empty: there is nothing to import.";
constexpr const char* kNotText = "The file '%s' is not a text file.\nOnly recipe text files can be imported.";
constexpr const char* kNoRecipes = "No recipes were found in the file '%s'.\nNothing was imported.";

// Text files hold no NUL byte in any of the encodings the decoder reads; a
// picture, archive or book file is full of them.
bool LooksBinary(std::string_view bytes) {
    return std::memchr(bytes.data(), '\0', bytes.size()) != nullptr;
}

bool IsBlankText(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The format of the first recipe header before any book or chapter block.
std::optional<RecipeTextFormat> FirstFormat(std::string_view text) {
    TextLineCursor cursor(text);
    while (!cursor.AtEnd()) {
        const std::string_view line = cursor.Next();
        if (RecipeTextHeader::IsBookBlock(line) || RecipeTextHeader::IsChapterBlock(line)) {
            return RecipeTextFormat::Own;
        }
        if (const auto format = RecipeTextHeader::Detect(line)) {
            return format;
        }
    }
    return std::nullopt;
}

// Offsets become line numbers in one pass over the text; the walker keeps
// them in file order.
std::vector<ImportReport::Line> NumberedLines(std::string_view text,
                                              const std::vector<RecipeTextWalker::UnplacedLine>& lines) {
    std::vector<ImportReport::Line> numbered;
    std::size_t number = 1;
    std::size_t counted = 0;
    for (const auto& line : lines) {
        const std::size_t upTo = std::min(line.offset, text.size());
        number += static_cast<std::size_t>(std::count(text.begin() + counted, text.begin() + upTo, '\n'));
        counted = upTo;
        numbered.push_back({number, line.text});
    }
    return numbered;
}

std::string LowerExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

bool ImportSource::IsSingleRecipeFile(const std::filesystem::path& path) {
    return LowerExtension(path) == ".txr";
}

bool ImportSource::IsWebPage(const std::filesystem::path& path) {
    const std::string extension = LowerExtension(path);
    return extension == ".html" || extension == ".htm";
}

ImportSource::Loaded ImportSource::Read(const std::filesystem::path& path, const UnitTables& units) {
    Loaded loaded;
    loaded.report.file = path;
    std::string bytes;
    try {
        bytes = AtomicFile::Read(path);
    } catch (const FileError&) {
        loaded.problem = Problem::CannotOpen;
        return loaded;
    }
    if (IsBlankText(bytes)) {
        loaded.problem = Problem::Empty;
        return loaded;
    }
    if (LooksBinary(bytes)) {
        loaded.problem = Problem::NotText;
        return loaded;
    }
    std::string storage;
    const std::string_view text = RecipeTextDecoder::Decode(bytes, storage);
    loaded.book = std::make_unique<CRecipeBook>(0);
    // Only a "BOOK" block of the file gives it a title.
    loaded.book->SetTitle({});
    if (IsSingleRecipeFile(path)) {
        loaded.book->AddRecipe(TxrRecipeReader(units).Read(text));
    } else if (IsWebPage(path)) {
        ReadWebPage(text, units, loaded);
    } else {
        ReadRecipeText(text, units, loaded);
    }
    if (loaded.book->RecipeCount() == 0) {
        loaded.problem = Problem::NoRecipes;
    }
    return loaded;
}

void ImportSource::ReadRecipeText(std::string_view text, const UnitTables& units, Loaded& loaded) {
    const RecipeTextWalker::Result result = RecipeTextWalker(units).ReadIntoConcurrently(text, *loaded.book);
    loaded.report.unplacedCount = result.unplacedLines;
    loaded.report.unplaced = NumberedLines(text, result.unplaced);
    loaded.firstFormat = FirstFormat(text);
    loaded.namesBook = !loaded.book->Title().empty();
}

// A saved web page gives the recipes its structured data states; the page
// itself is never read as recipe text.
void ImportSource::ReadWebPage(std::string_view html, const UnitTables& units, Loaded& loaded) {
    for (auto& page : StructuredRecipeReader::Read(html, {}, units)) {
        loaded.book->AddRecipe(std::move(page.recipe));
    }
}

std::string ImportSource::Message(Problem problem, const std::filesystem::path& path) {
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::CannotOpen:
        return FormatMessage(kCannotOpen, {path.string()});
    case Problem::Empty:
        return FormatMessage(kEmpty, {path.string()});
    case Problem::NotText:
        return FormatMessage(kNotText, {path.string()});
    case Problem::NoRecipes:
        return FormatMessage(kNoRecipes, {path.string()});
    }
    return {};
}
