// The open books of the workspace: reading, writing, finding, adding and saving them.
#pragma once

#include "core/app/BookFileVersions.h"
#include "core/app/WorkspaceFiles.h"
#include "core/exporting/ExportProgress.h"
#include "core/model/CRecipeBook.h"
#include "core/model/RecipeBookFile.h"
#include "core/platform/UserPrompts.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BookChecklist;
class RecoveryStore;
class CSettings;
class ObserverSlot;
class UnitTables;
struct ExportOptions;
class UserPrompts;

class WorkspaceBooks {
public:
    // The buttons of every question about unsaved changes.
    static inline const PromptLabels kSaveLabels{"Save", "Don't Save", "Cancel"};

    using List = std::vector<std::unique_ptr<CRecipeBook>>;

    // What Save As offers to write: a recipe book, or a handheld's database of it.
    enum class SaveAsTarget { BookFile, HandheldFile };

    static constexpr int kDefaultExtension = 514;
    static constexpr int kBookFilter = 515;
    static constexpr int kImportFilter = 517;
    static constexpr int kSameFileNameMessage = 519;
    static constexpr int kCheckBooksTitle = 520;
    static constexpr const char* kCannotCreate = "The file '%s' could not be opened.\nUnable to create the file.";
    static constexpr const char* kChangedOnDiskQuestion =
        "The recipe book file '%s' was changed by another program after Savorbridge read it.\n"
        "Saving over it loses those changes.\n\n"
        "Overwrite the file, save the book under another name, or cancel?";
    static inline const PromptLabels kChangedOnDiskLabels{"Overwrite", "Save As...", "Cancel"};

    WorkspaceBooks(CSettings& settings, UserPrompts& prompts, BookChecklist& checklist, const ObserverSlot& observer);
    WorkspaceBooks(const WorkspaceBooks&) = delete;
    WorkspaceBooks& operator=(const WorkspaceBooks&) = delete;

    // Tests read pre-2.51 books without the pause that keeps clock ids apart.
    void SetReadOptions(RecipeBookFile::ReadOptions options) { m_readOptions = std::move(options); }
    // Where the reading of a book file reports how far it has come.
    void SetReadProgress(std::function<void(std::uint64_t done, std::uint64_t total)> progress) {
        m_readOptions.progress = std::move(progress);
    }

    // What Save As to another format converts amounts with and reports its
    // progress to.
    void SetExportUnits(const UnitTables* units) { m_exportUnits = units; }
    void SetExportProgress(ExportProgress::Callback progress) { m_exportProgress = std::move(progress); }

    // Writes the marked nodes of books as the options say; tells the user of
    // a file that cannot be written. True when the export was written.
    bool ExportRecipes(const std::vector<CRecipeBook*>& books, const ExportOptions& options);

    // Where a saved book's recovery copy is dropped; none keeps no copies.
    void SetRecovery(RecoveryStore* recovery) { m_recovery = recovery; }
    // A book file or an export is being written: no recovery copy now.
    bool Saving() const { return m_saving > 0; }

    const List& All() const { return m_books; }
    // A book read for the caller, not added; the user is told what went wrong.
    std::unique_ptr<CRecipeBook> ReadBookFile(const std::filesystem::path& path);
    // A book read and added to the open books, unless the same book is open
    // already; the panes are not told of it yet.
    CRecipeBook* AddBookFile(const std::filesystem::path& path);
    // Writes to the book's own path when none is given; tells the user of a failure.
    bool WriteBookFile(CRecipeBook& book, const std::optional<std::filesystem::path>& path = std::nullopt);
    CRecipeBook* FindBookByPath(const std::filesystem::path& path) const;
    CRecipeBook* FindBookByPathIgnoringCase(const std::filesystem::path& path) const;
    CRecipeBook* FindBookById(std::uint32_t id) const;
    CRecipeBook* FindBookByTitle(const std::string& title) const;
    CRecipeBook& NewBook(const CRecipeObj& pattern, const std::filesystem::path& path);
    CRecipeBook& AppendBook(std::unique_ptr<CRecipeBook> book);
    // A book restored from its recovery copy: its file, as it is now, is the
    // version a later save must not overwrite unasked.
    CRecipeBook& AppendRestoredBook(std::unique_ptr<CRecipeBook> book);
    std::unique_ptr<CRecipeBook> RemoveBook(const CRecipeBook& book);
    bool IsOpen(const CRecipeBook* book) const;
    bool AnyBookModified() const;
    // Tells the panes of a book that just joined: its recipes, its favourites, then the book.
    void AnnounceBook(CRecipeBook& book);

    // The Open command's files, books and text files to import: asked for
    // again while a chosen book is one of the open books; none when the user
    // cancelled.
    std::vector<std::filesystem::path> ChooseFilesToOpen();
    // The file-dialog filter of the files an import reads: recipe text (CSV is a list format) and saved web pages.
    static std::string TextImportFilter();
    // Save and Save As; false when the user cancelled or a chosen book was not saved.
    bool SaveBooks();
    bool SaveBooksAs(SaveAsTarget target = SaveAsTarget::BookFile);
    // Asked before a book closes, saving it first when the user wants; false keeps it open.
    bool AgreeToClose(CRecipeBook& book);
    // The open books without unsaved changes whose files another program
    // changed since, and that the user has not been offered to reload yet.
    std::vector<CRecipeBook*> BooksToOfferForReload() const;
    void ReloadOffered(const CRecipeBook& book) { m_versions.ReloadOffered(book); }

private:
    // Whether every chosen book is saved under a name the user picks, or only
    // the books that have no file yet.
    enum class Naming { OwnNames, ChosenNames };

    RecipeBookFile::Loaded LoadBook(const std::filesystem::path& path);
    RecipeBookFile::Loaded LoadHandheldBook(const std::filesystem::path& path);
    bool SaveChosenBooks(Naming naming, SaveAsTarget target);
    std::optional<std::vector<bool>> ChooseBooksToSave(Naming naming);
    bool SaveBookAs(CRecipeBook& book, SaveAsTarget target);
    bool SaveToOwnFile(CRecipeBook& book);
    bool ExportBookAs(CRecipeBook& book, const std::filesystem::path& path);
    std::vector<CRecipeBook*> OpenBooks() const;

    CSettings& m_settings;
    UserPrompts& m_prompts;
    BookChecklist& m_checklist;
    const ObserverSlot& m_observer;
    WorkspaceFiles m_files;
    BookFileVersions m_versions;
    RecipeBookFile::ReadOptions m_readOptions;
    const UnitTables* m_exportUnits = nullptr;
    ExportProgress::Callback m_exportProgress;
    RecoveryStore* m_recovery = nullptr;
    int m_saving = 0;
    List m_books;
};
