// Opening, reading with progress, and saving ".rcp" book files, with the user told of damage.
#include "core/model/RecipeBookFile.h"

#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/ReadProgressBuffer.h"
#include "core/model/VersionBanner.h"
#include "core/platform/AtomicFileWriter.h"
#include "core/platform/MessageText.h"
#include "core/platform/StringTable.h"
#include "core/platform/UserPrompts.h"

#include <fstream>
#include <thread>

namespace {

constexpr int kFirstVersionWithIds = 251;
constexpr std::chrono::milliseconds kClockIdWait{1500};

// An unknown banner makes the file not a book, so nothing after it is read.
int ReadFileVersion(ArchiveReader& reader, const std::filesystem::path& path) {
    if (const auto version = VersionBanner::ReadKnown(reader)) {
        return *version;
    }
    throw NotABookError(path, "not a Savorbridge recipe book");
}

// Tells the progress display that the reading is over, also when it failed.
struct FinalReport {
    const std::function<void(std::uint64_t, std::uint64_t)>& report;
    std::uint64_t total;
    // Runs when LoadWithProgress is left, whether Load returned or threw, so the display always
    // ends seeing done equal to total.
    ~FinalReport() { report(total, total); }
};

} // namespace

void RecipeBookFile::DefaultWait(std::chrono::milliseconds delay) {
    std::this_thread::sleep_for(delay);
}

RecipeBookFile::Loaded RecipeBookFile::Load(const std::filesystem::path& path, const ReadOptions& options) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FileError(path, "cannot open the file");
    }
    if (options.progress) {
        return LoadWithProgress(in, path, options);
    }
    return Load(in, path, options);
}

RecipeBookFile::Loaded RecipeBookFile::LoadWithProgress(std::istream& in, const std::filesystem::path& path,
                                                        const ReadOptions& options) {
    std::error_code error;
    // When the size cannot be read the total is 0, and ReadProgressBuffer caps done at the total,
    // so each report is then (0, 0).
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::uint64_t total = error ? 0 : size;
    const FinalReport finish{options.progress, total};
    // Reads through the file stream's own buffer; countedIn and counted are destroyed before
    // finish sends its last report.
    ReadProgressBuffer counted(*in.rdbuf(), total, options.progress);
    std::istream countedIn(&counted);
    return Load(countedIn, path, options);
}

RecipeBookFile::Loaded RecipeBookFile::Load(std::istream& in, const std::filesystem::path& path,
                                            const ReadOptions& options) {
    ArchiveReader reader(in);
    const int version = ReadFileVersion(reader, path);
    // Old files give the book an id from the clock in seconds; pausing before the read keeps two
    // such books read in a row apart.
    if (version < kFirstVersionWithIds && options.wait) {
        options.wait(kClockIdWait);
    }
    // The version is set before any object is read, so it is available to every object read after
    // it.
    reader.SetContext({version});
    reader.Register(CRecipeBook::s_class);
    reader.Register(CRecipeChapter::s_class);
    reader.Register(CRecipe::s_class);
    reader.Register(CIngredient::s_class);
    std::unique_ptr<CRecipeBook> book;
    // A broken archive gives no book rather than an ArchiveError; the null test below turns both
    // into NotABookError.
    try {
        book = reader.ReadNew<CRecipeBook>(CRecipeBook::s_class);
    } catch (const ArchiveError&) {
    }
    if (book == nullptr) {
        throw NotABookError(path, "no recipe book follows the banner");
    }
    // A partly read book is marked modified, so what was recovered counts as unsaved changes.
    if (book->LoadError()) {
        book->SetModified(true);
    }
    book->SetIdAssignment(true);
    book->SetPath(path);
    return {std::move(book), version};
}

RecipeBookFile::Loaded RecipeBookFile::Open(const std::filesystem::path& path, UserPrompts& prompts,
                                            const ReadOptions& options) {
    Loaded loaded;
    try {
        loaded = Load(path, options);
    } catch (const NotABookError&) {
        prompts.Message(FormatMessage(StringTable::Get(kNotValidMessage), {path.string()}), PromptIcon::Error);
        return {};
    }
    if (loaded.book->LoadError()) {
        prompts.Message(FormatMessage(StringTable::Get(kRecoveredMessage), {loaded.book->Title(), path.string()}),
                        PromptIcon::Error);
    }
    return loaded;
}

CRecipeBook* RecipeBookFile::FindIdentical(const CRecipeBook& book, int fileVersion,
                                           std::span<CRecipeBook* const> openBooks) {
    // Files up to version 250 hold clock ids, so their ids are not compared.
    if (NeedsUpgrade(fileVersion)) {
        return nullptr;
    }
    for (CRecipeBook* open : openBooks) {
        // The book itself may be in the list; skipping it keeps it from matching itself.
        if (open != &book && open->Id() == book.Id()) {
            return open;
        }
    }
    return nullptr;
}

std::string RecipeBookFile::ToBytes(const CRecipeBook& book, const WriteOptions& options) {
    ArchiveWriter writer({options.storeNutrientCache});
    WriteBook(book, writer);
    return writer.TakeBytes();
}

std::optional<FileStamp> RecipeBookFile::Save(CRecipeBook& book, const std::filesystem::path& path,
                                              const WriteOptions& options) {
    AtomicFileWriter file(path);
    ArchiveWriter writer({options.storeNutrientCache}, [&file](std::string_view bytes) { file.Append(bytes); });
    WriteBook(book, writer);
    // Flush passes the writer's last bytes to the file before Commit replaces the old one; if any
    // step throws, the modified mark stays set.
    writer.Flush();
    file.Commit();
    book.SetModified(false);
    return file.Written();
}

void RecipeBookFile::WriteBook(const CRecipeBook& book, ArchiveWriter& writer) {
    // Banner first, then the book: the order Load reads them in.
    writer.WriteString(VersionBanner::Current());
    writer.WriteObject(&book);
}
