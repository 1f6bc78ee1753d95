// Importing a recipe text file into the open books of the workspace: the target book, merging, the report.
#pragma once

#include "core/importing/ImportReport.h"
#include "core/importing/ImportSource.h"
#include "core/importing/RecipeImport.h"

#include <filesystem>
#include <optional>

class CRecipeBook;
class CSBDocBase;
class CSettings;
class DuplicateResolver;
class ImportTargetChooser;
class UserPrompts;

// Imports recipe text files into the workspace, as Open does for every file
// that is not a book and as the import wizard does for a text file.
//
// A file of another program's recipes goes to a book named after the file
// (its path the file's with ".rcp"); when that book is open already, or its
// file exists, the recipes go into it, so importing a file twice never makes
// two books of one file. A file of the program's own text with a "BOOK"
// block makes a new book. Any other file goes to the target book
// (ImportTargetBook). Recipes the book holds already are resolved by the
// DuplicateResolver.
class TextImport {
public:
    static constexpr int kNeedBookMessage = 523;
    static constexpr int kImportedFrom = 568;

    struct Services {
        CSBDocBase& doc;
        CSettings& settings;
        UserPrompts& prompts;
        ImportTargetChooser& chooser;
        DuplicateResolver& resolver;
    };

    explicit TextImport(Services services) : m_services(services) {}

    void SetProgress(RecipeImport::Progress progress) { m_progress = std::move(progress); }

    // The report when the file was read to its end or the user stopped the
    // import; none when the file could not be used or no book was chosen
    // (the user is told why, and the books are unchanged).
    std::optional<ImportReport> ImportTextFile(const std::filesystem::path& path);
    // The book that receives imported recipes: the current book, the only
    // open book, the book the user chooses, or a new book the user makes;
    // none when the user cancels. It becomes the current book.
    CRecipeBook* ImportTargetBook();

    // The book a file of another program's recipes makes: its path and title.
    static std::filesystem::path BookPathFor(const std::filesystem::path& path);
    static std::string BookTitleFor(const std::filesystem::path& bookPath);

private:
    // The book the recipes go to and whether it was made for this import.
    struct Target {
        CRecipeBook* book = nullptr;
        bool made = false;
    };

    Target TargetFor(const std::filesystem::path& path, const ImportSource::Loaded& loaded);
    Target BookForFile(const std::filesystem::path& path, RecipeTextFormat format);
    Target NewBook(const std::string& title, const std::string& text, const std::filesystem::path& path);
    CRecipeChapter* ChapterIn(const CRecipeBook& book) const;
    void Finish(const Target& target, const std::filesystem::path& path, const ImportSource::Loaded& loaded);

    Services m_services;
    RecipeImport::Progress m_progress;
};
