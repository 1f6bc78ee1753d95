// savorbridge-cli import: adds the recipes of text files to an existing book, resolving duplicates as told.
#include "cli/CliBook.h"
#include "cli/CliCommand.h"
#include "core/importing/FixedDuplicateResolver.h"
#include "core/importing/ImportSource.h"
#include "core/importing/RecipeImport.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/FileError.h"
#include "core/quantities/UnitTables.h"

#include <map>
#include <optional>
#include <ostream>

namespace {

// Runs the import command. With --json, each file is read and its recipes are printed, and nothing
// is written. Otherwise the target book is loaded; a damaged book is refused before any file is
// read. Each file's recipes are then placed through RecipeImport, with a FixedDuplicateResolver
// applying the one duplicate choice. The book is saved only when it changed. A file that cannot be
// used does not stop the others, but it makes the exit code kExitFailure.
constexpr const char* kUsage =
    "Usage: savorbridge-cli import FILE... --into BOOK.rcp [--chapter NAME] [--on-duplicate merge|skip|keep-both]\n"
    "       savorbridge-cli import FILE... --json\n";

struct Arguments {
    std::vector<std::string> files;
    std::string book;
    std::string chapter;
    // Duplicates are skipped unless --on-duplicate says otherwise.
    DuplicateChoice onDuplicate = DuplicateChoice::Skip;
    bool json = false;
};

std::optional<DuplicateChoice> ChoiceNamed(const std::string& name) {
    static const std::map<std::string, DuplicateChoice> choices = {
        {"merge", DuplicateChoice::Merge}, {"skip", DuplicateChoice::Skip}, {"keep-both", DuplicateChoice::KeepBoth}};
    const auto found = choices.find(name);
    return found == choices.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Arguments> Parse(const std::vector<std::string>& args) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // An option that needs a value but comes last falls to the "--" branch, which rejects the
        // whole command line.
        if (arg == "--into" && hasValue) {
            parsed.book = args[++i];
        } else if (arg == "--chapter" && hasValue) {
            parsed.chapter = args[++i];
        } else if (arg == "--on-duplicate" && hasValue) {
            const auto choice = ChoiceNamed(args[++i]);
            if (!choice) {
                return std::nullopt;
            }
            parsed.onDuplicate = *choice;
        } else if (arg == "--json") {
            parsed.json = true;
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            parsed.files.push_back(arg);
        }
    }
    // Exactly one of --into and --json is required. "--into b.rcp --json" makes both sides false
    // and is rejected, and so does giving neither.
    if (parsed.files.empty() || parsed.book.empty() == !parsed.json) {
        return std::nullopt;
    }
    return parsed;
}

// The book's chapter of that title, made when it has none.
CRecipeChapter* ChapterNamed(CRecipeBook& book, const std::string& title) {
    // An empty title gives no chapter, so the recipes are placed without one.
    if (title.empty()) {
        return nullptr;
    }
    for (const auto& chapter : book.Chapters()) {
        // Titles are matched exactly, including case, and the first match is used. A chapter
        // created for the first file is therefore found again for later files.
        if (chapter->Title() == title) {
            return chapter.get();
        }
    }
    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetTitle(title);
    // The new chapter gets an id from the book before the book takes ownership of it.
    book.AssignId(*chapter);
    return &book.AddChapter(std::move(chapter));
}

// One file into the book; false when the file could not be used.
bool ImportFile(const std::string& file, CRecipeBook& book, const Arguments& args, const UnitTables& units,
                std::ostream& out, std::ostream& err) {
    ImportSource::Loaded loaded = ImportSource::Read(file, units);
    if (loaded.problem != ImportSource::Problem::None) {
        err << "savorbridge-cli import: " << ImportSource::Message(loaded.problem, file) << '\n';
        return false;
    }
    FixedDuplicateResolver resolver(args.onDuplicate);
    ImportReport report = std::move(loaded.report);
    RecipeImport import(book, resolver);
    import.Place(*loaded.book, ChapterNamed(book, args.chapter), report);
    // The title is filled in after placing, so the details printed next name the target book.
    report.bookTitle = book.Title();
    out << report.Details();
    return true;
}

// What each file holds, as JSON, and nothing written.
int PrintRead(const Arguments& args, std::ostream& out) {
    const UnitTables units;
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    bool allRead = true;
    for (const std::string& file : args.files) {
        const ImportSource::Loaded loaded = ImportSource::Read(file, units);
        nlohmann::ordered_json recipes = nlohmann::ordered_json::array();
        // A file's recipes are listed whenever a book came back, even when a problem is also
        // reported for that file.
        if (loaded.book != nullptr) {
            for (const auto& recipe : loaded.book->Recipes()) {
                recipes.push_back(CliBook::ToJson(*recipe));
            }
        }
        const bool read = loaded.problem == ImportSource::Problem::None;
        allRead = allRead && read;
        files.push_back(
            {{"file", file},
             {"problem", read ? nullptr : nlohmann::ordered_json(ImportSource::Message(loaded.problem, file))},
             {"recipes", recipes}});
    }
    // error_handler_t::replace swaps invalid UTF-8 in recipe text for U+FFFD instead of letting
    // dump throw.
    out << nlohmann::ordered_json{{"files", files}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
        << '\n';
    return allRead ? kExitOk : kExitFailure;
}

int Import(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err) {
    const auto args = Parse(rawArgs);
    if (!args) {
        err << kUsage;
        return kExitUsage;
    }
    if (args->json) {
        return PrintRead(*args, out);
    }
    auto loaded = CliBook::Load(args->book);
    CRecipeBook& book = *loaded.book;
    if (book.LoadError()) {
        err << "savorbridge-cli import: '" << args->book << "' is damaged; nothing was imported\n";
        return kExitFailure;
    }
    const UnitTables units;
    bool allRead = true;
    for (const std::string& file : args->files) {
        // ImportFile comes before `&&`, so every file is still tried after one fails.
        allRead = ImportFile(file, book, *args, units, out, err) && allRead;
    }
    // A book nothing was added to, for example when every recipe was a skipped duplicate, is not
    // rewritten.
    if (!book.Modified()) {
        return allRead ? kExitOk : kExitFailure;
    }
    try {
        RecipeBookFile::Save(book, args->book, {});
    } catch (const FileError& error) {
        err << "savorbridge-cli import: cannot write '" << args->book << "': " << error.what()
            << "; the book was left as it was\n";
        return kExitFailure;
    }
    out << "Wrote '" << args->book << "'\n";
    return allRead ? kExitOk : kExitFailure;
}

const CliRegistrar registrar({"import",
                              "FILE... --into BOOK.rcp [--chapter NAME] [--on-duplicate merge|skip|keep-both] | "
                              "FILE... --json",
                              "Add the recipes of Meal-Master, MasterCook, Now You're Cooking!, recipe text and .txr "
                              "files, and of saved web pages that state a recipe (.html), to an existing book "
                              "(duplicates are skipped unless told otherwise); --json prints what the files hold "
                              "and writes nothing.",
                              &Import});

} // namespace
