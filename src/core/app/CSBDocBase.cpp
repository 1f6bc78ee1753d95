// The workspace of the running program: its parts, and the work that takes more than one of them.
#include "core/app/CSBDocBase.h"

#include "core/model/CRecipe.h"
#include "core/platform/MessageText.h"
#include "core/platform/StringTable.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"

CSBDocBase::CSBDocBase(Services services)
    : m_services(services), m_units(services.profile != nullptr ? std::make_unique<UnitTables>(*services.profile)
                                                                : std::make_unique<UnitTables>()),
      m_quantityRules(*m_units), m_books(services.settings, services.prompts, services.checklist, m_observer),
      m_menus(services.settings, services.prompts, m_observer, m_books, m_history),
      m_editing(services.prompts, m_observer, m_books, m_history, m_menus, m_undo),
      m_lists(services.settings, services.prompts, m_quantityRules),
      m_undo(services.settings, m_observer, m_books, m_editing, m_menus, m_lists) {
    m_books.SetExportUnits(m_units.get());
}

CSBDocBase::~CSBDocBase() = default;

CRecipeBook* CSBDocBase::ReadBookIntoWorkspace(const std::filesystem::path& path) {
    CRecipeBook* book = m_books.AddBookFile(path);
    if (book != nullptr) {
        RegisterBook(*book);
    }
    return book;
}

void CSBDocBase::RegisterBook(CRecipeBook& book) {
    m_books.AnnounceBook(book);
    m_menus.ResolveAllMenus();
}

// The import has made its change already; the book as it stood before is
// unknown here, so the step counts the book as changed before it unless the
// import's scope began the step earlier.
void CSBDocBase::AnnounceImported(CRecipeObj& object) {
    m_undo.RecordInsert(object, UndoCommand::Describe("Import", object));
    m_observer->ObjectAdded(object);
    if (auto* recipe = dynamic_cast<CRecipe*>(&object)) {
        m_observer->RecipeAnnounced(*recipe);
    }
}

void CSBDocBase::AnnounceMerged(CRecipe& recipe, NodeContentCommand::Content before) {
    m_undo.RecordChange(recipe, UndoCommand::Describe("Merge", recipe), std::move(before),
                        UndoHistory::BookState::Of(*recipe.Book()));
    m_observer->ObjectChanged(recipe);
}

void CSBDocBase::DeleteBook(const CRecipeBook& book) {
    if (!m_books.IsOpen(&book)) {
        return;
    }
    m_observer->BookAboutToClose(const_cast<CRecipeBook&>(book));
    m_editing.ForgetSelection(book);
    const bool menusChanged = m_menus.UnlinkRecipesOf(book);
    m_history.ForgetBook(book);
    m_undo.ForgetBook(book);
    if (m_recovery != nullptr) {
        // Closed: saved already, or its changes deliberately not saved.
        m_recovery->Discard(book);
    }
    m_books.RemoveBook(book);
    if (menusChanged) {
        m_observer->MenusChanged();
    }
}

// A book named relative to the working folder (the command line) is the same
// book as the start-up list's full path; comparing them as written would
// open it twice and complain that it is already open.
CRecipeBook* CSBDocBase::OpenBookFile(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error).lexically_normal();
    if (error) {
        full = path;
    }
    if (m_books.FindBookByPathIgnoringCase(full) != nullptr) {
        return nullptr;
    }
    return OpenAndListBookFile(full);
}

CRecipeBook* CSBDocBase::ReopenBookFile(const std::filesystem::path& path) {
    if (const CRecipeBook* open = m_books.FindBookByPathIgnoringCase(path)) {
        DeleteBook(*open);
    }
    return OpenAndListBookFile(path);
}

void CSBDocBase::OfferToReloadChangedBooks() {
    for (CRecipeBook* book : m_books.BooksToOfferForReload()) {
        m_books.ReloadOffered(*book);
        const PromptAnswer answer = Prompts().AskCarefully(FormatMessage(kReloadQuestion, {book->Path().string()}),
                                                           PromptButtons::YesNo, PromptIcon::Question, kReloadLabels);
        if (answer == PromptAnswer::Yes) {
            const std::filesystem::path path = book->Path();
            ReopenBookFile(path);
        }
    }
}

CRecipeBook* CSBDocBase::OpenAndListBookFile(const std::filesystem::path& path) {
    CRecipeBook* book = ReadBookIntoWorkspace(path);
    // A book read from a handheld's database has no book file yet: it joins
    // the list when it is first saved, not as the database to read again.
    if (book != nullptr && book->Path() == path) {
        Settings().SetBook(path.string(), 1);
    }
    return book;
}

void CSBDocBase::OpenStartupBooks() {
    if (Settings().m_openBooksOnStartUp == 0) {
        return;
    }
    // Reading may not change the list, but a copy keeps the loop safe if it does.
    const std::vector<CSettings::KnownBook> known = Settings().m_books;
    for (const CSettings::KnownBook& entry : known) {
        if (entry.flag != 1) {
            continue;
        }
        if (!std::filesystem::exists(entry.path)) {
            OfferToForgetMissingBook(entry.path);
            continue;
        }
        ReadBookIntoWorkspace(entry.path);
    }
}

// A book moved or deleted outside the program would otherwise be reported at
// every start from then on.
void CSBDocBase::OfferToForgetMissingBook(const std::string& path) {
    if (Prompts().Ask(FormatMessage(kMissingBookQuestion, {path}), PromptButtons::YesNo, PromptIcon::Question) ==
        PromptAnswer::Yes) {
        Settings().RemoveBook(path);
    }
}

void CSBDocBase::OpenCommand() {
    std::vector<std::filesystem::path> imports;
    for (const auto& path : m_books.ChooseFilesToOpen()) {
        if (WorkspaceFiles::IsBookFile(path)) {
            OpenBookFile(path);
        } else {
            imports.push_back(path);
        }
    }
    if (!imports.empty()) {
        ImportTextFiles(imports);
    }
}

void CSBDocBase::ImportTextFiles(const std::vector<std::filesystem::path>& paths) {
    for (const auto& path : paths) {
        Prompts().Message(FormatMessage(kImportNotReady, {path.string()}), PromptIcon::Information);
    }
}

std::vector<RecoveryStore::Leftover> CSBDocBase::StartRecovery(const Clock& clock, int run) {
    m_recovery = std::make_unique<RecoveryStore>(Settings().m_dataStoragePath, clock, run);
    m_books.SetRecovery(m_recovery.get());
    return m_recovery->Start();
}

void CSBDocBase::KeepRecoveryCopies() {
    if (m_recovery == nullptr || m_books.Saving()) {
        return;
    }
    std::vector<CRecipeBook*> books;
    for (const auto& book : m_books.All()) {
        books.push_back(book.get());
    }
    m_recovery->KeepModified(books);
}

void CSBDocBase::OfferLeftovers(const std::vector<RecoveryStore::Leftover>& leftovers) {
    for (const RecoveryStore::Leftover& leftover : leftovers) {
        const std::string file = leftover.book.empty() ? kNeverSaved : leftover.book.string();
        const PromptAnswer answer =
            Prompts().AskCarefully(FormatMessage(kRestoreQuestion, {leftover.title, file}), PromptButtons::YesNoCancel,
                                   PromptIcon::Warning, kRestoreLabels);
        if (answer == PromptAnswer::Yes) {
            RestoreLeftover(leftover);
        } else if (answer == PromptAnswer::No) {
            RecoveryStore::Remove(leftover);
        }
    }
}

// The restored book takes the place of its file's book if start-up opened
// it: that one is the older version, without the unsaved changes.
void CSBDocBase::RestoreLeftover(const RecoveryStore::Leftover& leftover) {
    std::unique_ptr<CRecipeBook> book = RecoveryStore::Restore(leftover);
    if (book == nullptr || m_recovery == nullptr) {
        return;
    }
    if (const CRecipeBook* open = book->Path().empty() ? nullptr : m_books.FindBookByPath(book->Path())) {
        DeleteBook(*open);
    }
    CRecipeBook& added = m_books.AppendRestoredBook(std::move(book));
    m_recovery->Adopt(leftover, added);
    RegisterBook(added);
}

void CSBDocBase::EndRecovery() {
    if (m_recovery != nullptr) {
        m_recovery->CleanExit();
    }
}

bool CSBDocBase::CanCloseFrame() {
    if (m_books.AnyBookModified()) {
        const PromptAnswer answer =
            Prompts().AskCarefully(StringTable::Get(kSaveBeforeExitMessage), PromptButtons::YesNoCancel,
                                   PromptIcon::Question, WorkspaceBooks::kSaveLabels);
        if (answer == PromptAnswer::Cancel) {
            return false;
        }
        // A book the user chose to save but that was not saved keeps the program open.
        if (answer == PromptAnswer::Yes && !m_books.SaveBooks()) {
            return false;
        }
    }
    m_lists.SaveShoppingList();
    m_menus.SaveMenuFile(m_menus.MenuFilePath());
    m_lists.SaveInventory();
    return true;
}

bool CSBDocBase::DeleteObject(CRecipeObj& object) {
    auto* book = dynamic_cast<CRecipeBook*>(&object);
    return book != nullptr ? CloseBookForUser(*book) : m_editing.DeleteItem(object);
}

bool CSBDocBase::CloseBookForUser(CRecipeBook& book) {
    if (!m_books.IsOpen(&book) || !m_books.AgreeToClose(book)) {
        return false;
    }
    const std::string path = book.Path().string();
    DeleteBook(book);
    if (!path.empty()) {
        Settings().RemoveBook(path);
    }
    return true;
}
