// The workspace of the running program: its parts, and the work that takes more than one of them.
#pragma once

#include "core/app/DisplayHistory.h"
#include "core/app/ObserverSlot.h"
#include "core/app/RecoveryStore.h"
#include "core/app/WorkspaceBooks.h"
#include "core/app/WorkspaceEditing.h"
#include "core/app/WorkspaceMenus.h"
#include "core/app/WorkspaceObserver.h"
#include "core/app/WorkspaceUndo.h"
#include "core/model/TableQuantityRules.h"
#include "core/platform/UserPrompts.h"
#include "core/shopping/KitchenLists.h"

#include <filesystem>
#include <memory>
#include <vector>

class BookChecklist;
class CRecipeBook;
class CRecipeObj;
class CSettings;
class Profile;
class UnitTables;

// The workspace holds the open books, the display history, the menus with
// their file, and the current item with the editing of the books. Each is a
// part of its own; this front door hands them out and does what takes more
// than one: opening a book tells the menus, closing one makes the history,
// the menus and the selection let go of it. Everything the shell's document
// does that needs no window lives here.
class CSBDocBase {
public:
    struct Services {
        CSettings& settings;
        UserPrompts& prompts;
        BookChecklist& checklist;
        // Where the unit tables keep the user's unit choices; none in most tests.
        Profile* profile = nullptr;
    };

    static constexpr int kSaveBeforeExitMessage = 522;
    static constexpr const char* kImportNotReady = "Importing recipes from '%s' is not available here.";
    static constexpr const char* kMissingBookQuestion =
        "The recipe book '%s' was open when Savorbridge last closed, but its file is no longer there.\n\n"
        "Stop opening it at start?";
    static constexpr const char* kReloadQuestion =
        "The recipe book file '%s' was changed by another program.\n\nReload the book from its file?";
    static inline const PromptLabels kReloadLabels{"Reload", "Keep This Version", {}};
    static constexpr const char* kRestoreQuestion =
        "Savorbridge did not close properly. The recipe book '%s' (%s) had changes that were not saved.\n\n"
        "Restore the book with those changes? Later keeps them for the next start.";
    static constexpr const char* kNeverSaved = "never saved";
    static inline const PromptLabels kRestoreLabels{"Restore", "Discard Changes", "Later"};

    explicit CSBDocBase(Services services);
    virtual ~CSBDocBase();
    CSBDocBase(const CSBDocBase&) = delete;
    CSBDocBase& operator=(const CSBDocBase&) = delete;

    void SetObserver(WorkspaceObserver* observer) { m_observer.Set(observer); }
    const UnitTables& Units() const { return *m_units; }
    UnitTables& Units() { return *m_units; }

    WorkspaceBooks& Books() { return m_books; }
    const WorkspaceBooks& Books() const { return m_books; }
    DisplayHistory& History() { return m_history; }
    const DisplayHistory& History() const { return m_history; }
    WorkspaceMenus& Menus() { return m_menus; }
    const WorkspaceMenus& Menus() const { return m_menus; }
    WorkspaceEditing& Editing() { return m_editing; }
    const WorkspaceEditing& Editing() const { return m_editing; }
    KitchenLists& Lists() { return m_lists; }
    const KitchenLists& Lists() const { return m_lists; }
    WorkspaceUndo& Undo() { return m_undo; }
    const WorkspaceUndo& Undo() const { return m_undo; }

    // A book read and added to the workspace, unless the same book is open already.
    CRecipeBook* ReadBookIntoWorkspace(const std::filesystem::path& path);
    // A book that just joined the workspace: the panes hear of it and the menus link to its recipes.
    void RegisterBook(CRecipeBook& book);
    // A chapter or recipe an import just put into an open book: the panes
    // hear of it, and the book's history keeps it.
    void AnnounceImported(CRecipeObj& object);
    // A recipe of an open book that an import merged a read one into; before
    // is its content as it was (NodeContentCommand::Capture).
    void AnnounceMerged(CRecipe& recipe, NodeContentCommand::Content before);
    // Closes the book: its menu items unlink, the history and the selection
    // forget it, and it is destroyed.
    void DeleteBook(const CRecipeBook& book);

    // Opens a book for the user and lists it for the next start; none when
    // the file is open already.
    CRecipeBook* OpenBookFile(const std::filesystem::path& path);
    // As OpenBookFile, but an open book of the same file is closed and read again.
    CRecipeBook* ReopenBookFile(const std::filesystem::path& path);
    void OpenStartupBooks();
    // The Open command: asks for files until none is one of the open books;
    // books are opened, every other file is imported.
    void OpenCommand();
    // Imports recipe text files into the open books (the shell runs the
    // import with its dialogs); here the user is told it cannot be done.
    virtual void ImportTextFiles(const std::vector<std::filesystem::path>& paths);
    // Offers to read again each book without unsaved changes whose file
    // another program changed; asked when the window comes back to the user.
    void OfferToReloadChangedBooks();
    // Recovery copies of the books with unsaved changes, from now on kept in
    // the data folder for this run of the program; what earlier runs that
    // ended abnormally left behind.
    std::vector<RecoveryStore::Leftover> StartRecovery(const Clock& clock, int run);
    // The timer's call: copies of the modified books when they are due,
    // never while a book or an export is being written.
    void KeepRecoveryCopies();
    // Asks about each leftover: restored into the workspace, its changes
    // discarded, or kept for the next start.
    void OfferLeftovers(const std::vector<RecoveryStore::Leftover>& leftovers);
    // The program ends as the user asked: this run's copies go.
    void EndRecovery();

    // Asked before the program closes; false keeps it open.
    bool CanCloseFrame();

    // Deletes a chapter or recipe, or closes a book (its file stays), after
    // asking the user; false when nothing was deleted.
    bool DeleteObject(CRecipeObj& object);

protected:
    UserPrompts& Prompts() { return m_services.prompts; }
    CSettings& Settings() { return m_services.settings; }

private:
    CRecipeBook* OpenAndListBookFile(const std::filesystem::path& path);
    void OfferToForgetMissingBook(const std::string& path);
    bool CloseBookForUser(CRecipeBook& book);
    void RestoreLeftover(const RecoveryStore::Leftover& leftover);

    Services m_services;
    std::unique_ptr<UnitTables> m_units;
    TableQuantityRules m_quantityRules;
    ObserverSlot m_observer;
    // Before the books, which drop their copies through it.
    std::unique_ptr<RecoveryStore> m_recovery;
    // The parts go in reverse order: the selection, the menus and the history
    // let go of their pointers before the books they point into.
    WorkspaceBooks m_books;
    DisplayHistory m_history;
    WorkspaceMenus m_menus;
    WorkspaceEditing m_editing;
    KitchenLists m_lists;
    // Last: its steps point at the books, and the editing records into it.
    WorkspaceUndo m_undo;
};
