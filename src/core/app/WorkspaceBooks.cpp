// The open books of the workspace: reading, writing, finding, adding and saving them.
#include "core/app/WorkspaceBooks.h"

#include "core/app/BookChecklist.h"
#include "core/app/ObserverSlot.h"
#include "core/app/RecoveryStore.h"
#include "core/exporting/ExportMarks.h"
#include "core/exporting/ExportOptions.h"
#include "core/exporting/RecipeExporter.h"
#include "core/handheld/HandheldBookReader.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/model/VersionBanner.h"
#include "core/platform/MessageText.h"
#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kCloseBookQuestion = "Close the recipe book '%s'?\nIts file is kept and can be opened again.";
const PromptLabels kCloseLabels{"Close", "Cancel", {}};
constexpr const char* kSaveBeforeCloseQuestion =
    "The recipe book '%s' has changes that are not saved.\nDo you want to save them before closing it?";

bool SamePathIgnoringCase(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::string x = a.string();
    const std::string y = b.string();
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](unsigned char p, unsigned char q) { return std::tolower(p) == std::tolower(q); });
}

// "Recipe Book (.rcp)|*.rcp||" as the file dialog's "Recipe Book (.rcp) (*.rcp)".
std::string DialogFilter(const std::string& table) {
    std::string filter;
    std::size_t from = 0;
    while (from < table.size()) {
        const std::size_t bar = table.find('|', from);
        const std::size_t end = bar == std::string::npos ? std::string::npos : table.find('|', bar + 1);
        if (bar == std::string::npos || bar == from) {
            break;
        }
        std::string patterns = table.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        filter += (filter.empty() ? "" : ";;") + table.substr(from, bar - from) + " (" + patterns + ")";
        from = end == std::string::npos ? table.size() : end + 1;
    }
    return filter;
}

// The import filter offers the text formats only: CSV is a list format.
std::string WithoutCsv(std::string filter) {
    for (const std::string part : {", .csv", ";*.csv"}) {
        for (std::size_t at = filter.find(part); at != std::string::npos; at = filter.find(part)) {
            filter.erase(at, part.size());
        }
    }
    return filter;
}

std::filesystem::path SuggestedName(const CRecipeBook& book, WorkspaceBooks::SaveAsTarget target) {
    std::filesystem::path suggested = book.Path();
    if (suggested.empty()) {
        std::string title = book.Title();
        std::replace(title.begin(), title.end(), '/', '_');
        suggested = title + WorkspaceFiles::kBookExtension;
    }
    if (target == WorkspaceBooks::SaveAsTarget::HandheldFile) {
        suggested.replace_extension(WorkspaceFiles::kHandheldExtension);
    }
    return suggested;
}

// Counts a save under way for as long as it runs, however it ends. The
// export's progress lets the window handle events, timers among them.
class SavingScope {
public:
    explicit SavingScope(int& saving) : m_saving(saving) { ++m_saving; }
    ~SavingScope() { --m_saving; }
    SavingScope(const SavingScope&) = delete;
    SavingScope& operator=(const SavingScope&) = delete;

private:
    int& m_saving;
};

} // namespace

WorkspaceBooks::WorkspaceBooks(CSettings& settings, UserPrompts& prompts, BookChecklist& checklist,
                               const ObserverSlot& observer)
    : m_settings(settings), m_prompts(prompts), m_checklist(checklist), m_observer(observer), m_files(prompts) {}

RecipeBookFile::Loaded WorkspaceBooks::LoadBook(const std::filesystem::path& path) {
    if (WorkspaceFiles::IsHandheldFile(path)) {
        return LoadHandheldBook(path);
    }
    try {
        return RecipeBookFile::Open(path, m_prompts, m_readOptions);
    } catch (const FileError&) {
        m_files.ReportError(WorkspaceFiles::kCannotOpen, path);
    }
    return {};
}

// A handheld's book database reads into a book whose file is the database's
// name with ".rcp". That book exists in no book file yet, so it counts as
// modified; and a book file of that name already on disk is another version,
// which a save must not replace unasked.
RecipeBookFile::Loaded WorkspaceBooks::LoadHandheldBook(const std::filesystem::path& path) {
    RecipeBookFile::Loaded loaded;
    try {
        const UnitTables ownUnits;
        loaded.book = HandheldBookReader::Load(path, m_exportUnits != nullptr ? *m_exportUnits : ownUnits);
    } catch (const NotAPalmDatabaseError&) {
        m_files.ReportError(StringTable::Get(RecipeBookFile::kNotValidMessage), path);
        return {};
    } catch (const FileError&) {
        m_files.ReportError(WorkspaceFiles::kCannotOpen, path);
        return {};
    }
    loaded.fileVersion = VersionBanner::kCurrentVersion;
    loaded.book->SetModified(true);
    if (loaded.book->LoadError()) {
        m_prompts.Message(
            FormatMessage(StringTable::Get(RecipeBookFile::kRecoveredMessage), {loaded.book->Title(), path.string()}),
            PromptIcon::Error);
    }
    return loaded;
}

std::unique_ptr<CRecipeBook> WorkspaceBooks::ReadBookFile(const std::filesystem::path& path) {
    return LoadBook(path).book;
}

CRecipeBook* WorkspaceBooks::AddBookFile(const std::filesystem::path& path) {
    // Taken before reading: a change made while the book is read then counts
    // as a change on disk, never the other way round.
    const std::optional<FileStamp> stamp = FileStamp::Of(path);
    RecipeBookFile::Loaded loaded = LoadBook(path);
    if (loaded.book == nullptr) {
        return nullptr;
    }
    if (RecipeBookFile::FindIdentical(*loaded.book, loaded.fileVersion, OpenBooks()) != nullptr) {
        m_prompts.Message(RecipeBookFile::kIdenticalBookMessage, PromptIcon::Error);
        return nullptr;
    }
    if (RecipeBookFile::NeedsUpgrade(loaded.fileVersion)) {
        loaded.book->SetModified(true);
    }
    CRecipeBook& added = AppendBook(std::move(loaded.book));
    m_versions.Remember(added, added.Path(), stamp);
    return &added;
}

bool WorkspaceBooks::WriteBookFile(CRecipeBook& book, const std::optional<std::filesystem::path>& path) {
    const std::filesystem::path target = path.value_or(book.Path());
    if (WorkspaceFiles::IsHandheldFile(target)) {
        return ExportBookAs(book, target);
    }
    try {
        const SavingScope saving(m_saving);
        m_versions.Remember(book, target, RecipeBookFile::Save(book, target, {}));
    } catch (const FileError&) {
        m_files.ReportError(WorkspaceFiles::kCannotWrite, target);
        return false;
    }
    if (m_recovery != nullptr) {
        m_recovery->Discard(book);
    }
    if (target == book.Path()) {
        // A book enters the list of books opened at start once it has a file:
        // remembering a new book before its first save would make every later
        // start complain about a file that never existed.
        m_settings.SetBook(target.string(), 1);
        m_observer->BookWritten(book);
    }
    return true;
}

CRecipeBook* WorkspaceBooks::FindBookByPath(const std::filesystem::path& path) const {
    const auto found =
        std::find_if(m_books.begin(), m_books.end(), [&](const auto& book) { return book->Path() == path; });
    return found != m_books.end() ? found->get() : nullptr;
}

CRecipeBook* WorkspaceBooks::FindBookByPathIgnoringCase(const std::filesystem::path& path) const {
    const auto found = std::find_if(m_books.begin(), m_books.end(),
                                    [&](const auto& book) { return SamePathIgnoringCase(book->Path(), path); });
    return found != m_books.end() ? found->get() : nullptr;
}

CRecipeBook* WorkspaceBooks::FindBookById(std::uint32_t id) const {
    const auto found = std::find_if(m_books.begin(), m_books.end(), [&](const auto& book) { return book->Id() == id; });
    return found != m_books.end() ? found->get() : nullptr;
}

CRecipeBook* WorkspaceBooks::FindBookByTitle(const std::string& title) const {
    const auto found =
        std::find_if(m_books.begin(), m_books.end(), [&](const auto& book) { return book->Title() == title; });
    return found != m_books.end() ? found->get() : nullptr;
}

CRecipeBook& WorkspaceBooks::NewBook(const CRecipeObj& pattern, const std::filesystem::path& path) {
    auto book = std::make_unique<CRecipeBook>();
    book->SetTitle(pattern.Title());
    book->SetText(pattern.Text());
    book->SetPath(path);
    book->SetModified(true);
    return AppendBook(std::move(book));
}

CRecipeBook& WorkspaceBooks::AppendBook(std::unique_ptr<CRecipeBook> book) {
    m_books.push_back(std::move(book));
    return *m_books.back();
}

CRecipeBook& WorkspaceBooks::AppendRestoredBook(std::unique_ptr<CRecipeBook> book) {
    CRecipeBook& added = AppendBook(std::move(book));
    m_versions.Remember(added, added.Path(), FileStamp::Of(added.Path()));
    return added;
}

std::unique_ptr<CRecipeBook> WorkspaceBooks::RemoveBook(const CRecipeBook& book) {
    const auto found =
        std::find_if(m_books.begin(), m_books.end(), [&](const auto& open) { return open.get() == &book; });
    if (found == m_books.end()) {
        return nullptr;
    }
    auto removed = std::move(*found);
    m_books.erase(found);
    m_versions.Forget(book);
    return removed;
}

bool WorkspaceBooks::IsOpen(const CRecipeBook* book) const {
    return std::any_of(m_books.begin(), m_books.end(), [&](const auto& open) { return open.get() == book; });
}

bool WorkspaceBooks::AnyBookModified() const {
    return std::any_of(m_books.begin(), m_books.end(), [](const auto& book) { return book->Modified(); });
}

void WorkspaceBooks::AnnounceBook(CRecipeBook& book) {
    m_observer->RecipeCountAnnounced(book.RecipeCount());
    for (const auto& recipe : book.Recipes()) {
        m_observer->RecipeAnnounced(*recipe);
    }
    for (const auto& chapter : book.Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            m_observer->RecipeAnnounced(*recipe);
        }
    }
    for (CRecipe* favourite : book.Favourites()) {
        m_observer->FavouriteAnnounced(*favourite);
    }
    m_observer->BookOpened(book);
}

std::vector<std::filesystem::path> WorkspaceBooks::ChooseFilesToOpen() {
    const std::string filter = DialogFilter(StringTable::Get(kBookFilter)) + ";;" + TextImportFilter();
    for (;;) {
        const auto chosen = m_prompts.ChooseFilesToOpen("Open", {filter}, {}, true);
        const bool bookOpen = std::any_of(chosen.begin(), chosen.end(), [this](const auto& path) {
            return WorkspaceFiles::IsBookFile(path) && FindBookByPathIgnoringCase(path) != nullptr;
        });
        if (!bookOpen) {
            return chosen;
        }
        m_prompts.Message(StringTable::Get(kSameFileNameMessage), PromptIcon::Warning);
    }
}

// Saved web pages import too, for the recipe their structured data states.
std::string WorkspaceBooks::TextImportFilter() {
    return DialogFilter(WithoutCsv(StringTable::Get(kImportFilter))) + ";;Saved Web Pages (*.html *.htm)";
}

bool WorkspaceBooks::SaveBooks() {
    return SaveChosenBooks(Naming::OwnNames, SaveAsTarget::BookFile);
}

bool WorkspaceBooks::SaveBooksAs(SaveAsTarget target) {
    return SaveChosenBooks(Naming::ChosenNames, target);
}

bool WorkspaceBooks::SaveChosenBooks(Naming naming, SaveAsTarget target) {
    if (m_books.empty()) {
        return true;
    }
    const std::optional<std::vector<bool>> ticked = ChooseBooksToSave(naming);
    if (!ticked) {
        return false;
    }
    // The list is copied: saving may hand a book to a pane that changes the list.
    const std::vector<CRecipeBook*> books = OpenBooks();
    bool chooseName = naming == Naming::ChosenNames;
    bool allSaved = true;
    for (std::size_t i = 0; i < books.size(); ++i) {
        if (!(*ticked)[i]) {
            continue;
        }
        // A new book has no file yet; from it on every book is saved under a chosen name.
        chooseName = chooseName || books[i]->Path().empty();
        const bool saved = chooseName ? SaveBookAs(*books[i], target) : SaveToOwnFile(*books[i]);
        allSaved = allSaved && saved;
    }
    return allSaved;
}

// With more than one book open the user ticks the books to save; none when
// the user cancels.
std::optional<std::vector<bool>> WorkspaceBooks::ChooseBooksToSave(Naming naming) {
    std::vector<std::string> titles;
    std::vector<bool> ticked;
    for (const auto& book : m_books) {
        titles.push_back(book->Title());
        ticked.push_back(naming == Naming::ChosenNames || book->Modified());
    }
    if (m_books.size() < 2) {
        return ticked;
    }
    auto chosen = m_checklist.ChooseBooks(StringTable::Get(kCheckBooksTitle), titles, ticked);
    if (chosen) {
        chosen->resize(m_books.size(), false);
    }
    return chosen;
}

bool WorkspaceBooks::SaveBookAs(CRecipeBook& book, SaveAsTarget target) {
    const std::string filter = DialogFilter(StringTable::Get(kBookFilter));
    const auto chosen = m_prompts.ChooseFileToSave("Save As", {filter}, SuggestedName(book, target));
    if (!chosen) {
        return false;
    }
    std::filesystem::path path = *chosen;
    if (!path.has_extension()) {
        path += StringTable::Get(kDefaultExtension);
    }
    if (!WorkspaceFiles::IsBookFile(path)) {
        return ExportBookAs(book, path);
    }
    // The book takes the new name only once the file is written, so a failed
    // save leaves it pointing at its intact old file.
    const std::filesystem::path oldPath = book.Path();
    if (!WriteBookFile(book, path)) {
        return false;
    }
    book.SetPath(path);
    const int listed = m_settings.RemoveBook(oldPath.string());
    m_settings.SetBook(path.string(), listed > 0 ? static_cast<unsigned>(listed - 1) : 1U);
    m_observer->BookWritten(book);
    return true;
}

// Closing a book must not throw away unsaved work.
bool WorkspaceBooks::AgreeToClose(CRecipeBook& book) {
    if (!book.Modified()) {
        return m_prompts.AskCarefully(FormatMessage(kCloseBookQuestion, {book.Title()}), PromptButtons::YesNo,
                                      PromptIcon::Question, kCloseLabels) == PromptAnswer::Yes;
    }
    const PromptAnswer answer = m_prompts.AskCarefully(FormatMessage(kSaveBeforeCloseQuestion, {book.Title()}),
                                                       PromptButtons::YesNoCancel, PromptIcon::Question, kSaveLabels);
    if (answer == PromptAnswer::Cancel) {
        return false;
    }
    if (answer != PromptAnswer::Yes) {
        return true;
    }
    return book.Path().empty() ? SaveBookAs(book, SaveAsTarget::BookFile) : SaveToOwnFile(book);
}

// Another program's change to the file is the user's work too: it is never
// replaced without asking, and the safe answer keeps it.
bool WorkspaceBooks::SaveToOwnFile(CRecipeBook& book) {
    if (!m_versions.ChangedOnDisk(book)) {
        return WriteBookFile(book);
    }
    switch (m_prompts.AskCarefully(FormatMessage(kChangedOnDiskQuestion, {book.Path().string()}),
                                   PromptButtons::YesNoCancel, PromptIcon::Warning, kChangedOnDiskLabels)) {
    case PromptAnswer::Yes:
        return WriteBookFile(book);
    case PromptAnswer::No:
        return SaveBookAs(book, SaveAsTarget::BookFile);
    default:
        return false;
    }
}

std::vector<CRecipeBook*> WorkspaceBooks::BooksToOfferForReload() const {
    std::vector<CRecipeBook*> changed;
    for (const auto& book : m_books) {
        if (!book->Modified() && m_versions.NewlyChangedOnDisk(*book)) {
            changed.push_back(book.get());
        }
    }
    return changed;
}

std::vector<CRecipeBook*> WorkspaceBooks::OpenBooks() const {
    std::vector<CRecipeBook*> books;
    for (const auto& book : m_books) {
        books.push_back(book.get());
    }
    return books;
}

// Any other name hands the whole book to the export pipeline, which writes it
// in the format the name says; the book keeps its own file and name.
bool WorkspaceBooks::ExportBookAs(CRecipeBook& book, const std::filesystem::path& path) {
    ExportMarks::SetWithChildren(book, true);
    ExportOptions options;
    options.title = book.Title();
    options.recipeLayout = m_settings.m_useAltRecipeFormat;
    options.textLayout = m_settings.m_ingredientFormat;
    options.path = path.string();
    return ExportRecipes({&book}, options);
}

bool WorkspaceBooks::ExportRecipes(const std::vector<CRecipeBook*>& books, const ExportOptions& options) {
    ExportProgress progress(m_exportProgress);
    RecipeExporter::Outcome outcome = RecipeExporter::Outcome::Written;
    const SavingScope saving(m_saving);
    try {
        outcome = RecipeExporter(m_settings, m_exportUnits).ExportRecipes(books, options, progress);
    } catch (const FileError& error) {
        m_prompts.Message(FormatMessage(kCannotCreate, {error.Path().string()}), PromptIcon::Error);
        return false;
    }
    if (outcome == RecipeExporter::Outcome::WrittenWithCuts) {
        m_prompts.Message(HandheldBookWriter::kTruncatedWarning, PromptIcon::Warning);
    }
    return outcome != RecipeExporter::Outcome::Cancelled;
}
