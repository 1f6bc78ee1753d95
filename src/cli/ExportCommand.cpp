// savorbridge-cli export: writes books, or chosen chapters and recipes of them, as HTML, rich text or recipe text.
#include "cli/CliBook.h"
#include "cli/CliCommand.h"
#include "core/exporting/ExportMarks.h"
#include "core/exporting/ExportOptions.h"
#include "core/exporting/ExportProgress.h"
#include "core/exporting/ExportWalk.h"
#include "core/exporting/FileKind.h"
#include "core/exporting/RecipeExporter.h"
#include "core/platform/AppFolders.h"
#include "core/platform/FileError.h"
#include "core/quantities/UnitTables.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>

namespace {

// Runs the export command. Its arguments are parsed into a Request, and the output name is checked
// against the chosen format before any book is loaded. Every book is then loaded, and the export
// marks on its nodes are set. MarkedRecipeCount and RecipeExporter both read these marks, so
// marking must come before counting and exporting. `loaded` owns the books for the whole run,
// while `books` holds raw pointers into it. Parse and name errors return kExitUsage; an unknown
// reference or a write error returns kExitFailure.
constexpr const char* kUsage = "Usage: savorbridge-cli export BOOK.rcp... --format "
                               "html|html-frames|rtf|doc|text|mealmaster|mastercook\n"
                               "                              [--chapter REF|--recipe REF]... OUT\n"
                               "REF is a chapter's or recipe's reference (Chp…, Rec…) or its title.\n";

// One --format choice. `name` is the word after --format, `kind` the exporter's file kind,
// `extension` the one the output name must carry, and `frames` is set for html-frames only.
struct Format {
    const char* name;
    int kind;
    const char* extension;
    bool frames;
};

// Several entries share a kind. html and html-frames differ only in `frames`. text, mealmaster and
// mastercook are all kKindText, and OutputFitsFormat tells them apart by their extension.
constexpr Format kFormats[] = {
    {"html", kKindHtml, ".html", false},      {"html-frames", kKindHtml, ".html", true},
    {"rtf", kKindRichText, ".rtf", false},    {"doc", kKindRichText, ".doc", false},
    {"text", kKindText, ".txt", false},       {"mealmaster", kKindText, ".mmf", false},
    {"mastercook", kKindText, ".mxp", false},
};

struct Selection {
    NodeKind kind;
    std::string reference;
};

struct Request {
    std::vector<std::string> books;
    const Format* format = nullptr;
    std::vector<Selection> selections;
    std::string out;
};

const Format* FindFormat(const std::string& name) {
    const auto found =
        std::find_if(std::begin(kFormats), std::end(kFormats), [&](const Format& f) { return name == f.name; });
    return found == std::end(kFormats) ? nullptr : found;
}

// The book files and the output are the plain arguments; the last is the output.
std::optional<Request> Parse(const std::vector<std::string>& args, std::ostream& err) {
    Request request;
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--format" || arg == "--chapter" || arg == "--recipe";
        // An option that needs a value but comes last is an error, so `args[++i]` never reads past
        // the end.
        if (takesValue && i + 1 == args.size()) {
            err << "savorbridge-cli export: " << arg << " needs a value\n" << kUsage;
            return std::nullopt;
        }
        if (arg == "--format") {
            // A later --format replaces an earlier one, while --chapter and --recipe accumulate in
            // the order given.
            request.format = FindFormat(args[++i]);
            if (request.format == nullptr) {
                err << "savorbridge-cli export: unknown format '" << args[i] << "'\n" << kUsage;
                return std::nullopt;
            }
        } else if (arg == "--chapter" || arg == "--recipe") {
            request.selections.push_back({arg == "--chapter" ? NodeKind::Chapter : NodeKind::Recipe, args[++i]});
        } else {
            plain.push_back(arg);
        }
    }
    // At least one book plus the output are needed. "a.rcp b.rcp out.html" gives books a.rcp and
    // b.rcp and output out.html.
    if (request.format == nullptr || plain.size() < 2) {
        err << kUsage;
        return std::nullopt;
    }
    request.out = plain.back();
    plain.pop_back();
    request.books = std::move(plain);
    return request;
}

// The four-iterator std::equal returns false when the lengths differ. Each byte is compared
// through std::tolower.
bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A chapter brings its recipes; a recipe its chapter and book.
bool Select(const std::vector<CRecipeBook*>& books, const Selection& selection) {
    bool found = false;
    // Every node that matches is marked, not just the first. Two chapters both titled "Soups" are
    // both exported.
    ExportWalk::ForEachNode(books, [&](CRecipeObj& node) {
        if (node.Kind() != selection.kind ||
            (node.ObjectId() != selection.reference && !SameTextIgnoringCase(node.Title(), selection.reference))) {
            return;
        }
        found = true;
        // SetWithChildren marks the node and everything under it, and MarkWithParents marks the
        // nodes above it.
        ExportMarks::SetWithChildren(node, true);
        ExportMarks::MarkWithParents(node);
    });
    return found;
}

bool MarkRequested(const std::vector<CRecipeBook*>& books, const Request& request, std::ostream& err) {
    // With no --chapter or --recipe, every book is marked whole.
    if (request.selections.empty()) {
        for (CRecipeBook* book : books) {
            ExportMarks::SetWithChildren(*book, true);
        }
        return true;
    }
    for (const Selection& selection : request.selections) {
        // The first selection that matches nothing stops the run. Marks set by earlier selections
        // stay, but the caller then exits with kExitFailure.
        if (!Select(books, selection)) {
            err << "savorbridge-cli export: no " << (selection.kind == NodeKind::Chapter ? "chapter" : "recipe") << " '"
                << selection.reference << "' in the books\n";
            return false;
        }
    }
    return true;
}

// The kind of file is read from its name, as in the program's own export, so
// the name must say what the format writes.
bool OutputFitsFormat(const Request& request, std::ostream& err) {
    const int kind = FileKind(request.out);
    // The exchange formats are told apart by their extension alone.
    const bool sameExchange = RecipeExporter::ExchangeFormatOf("out" + std::string(request.format->extension)) ==
                              RecipeExporter::ExchangeFormatOf(request.out);
    // Text formats accept any name FileKind does not flag as HTML, rich text, Palm or native. The
    // other formats need their own kind bit in FileKind's answer.
    const bool fits = sameExchange && (request.format->kind == kKindText
                                           ? (kind & (kKindHtml | kKindRichText | kKindPalm | kKindNative)) == 0
                                           : (kind & request.format->kind) != 0);
    if (!fits) {
        err << "savorbridge-cli export: '" << request.out << "' is not a " << request.format->extension
            << " file name for the format " << request.format->name << '\n';
    }
    return fits;
}

// Only the frames flag and the output path are set here; every other option keeps its default.
ExportOptions OptionsFor(const Request& request) {
    ExportOptions options;
    options.useFrames = request.format->frames;
    options.path = request.out;
    return options;
}

int ExportBooks(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto request = Parse(args, err);
    if (!request) {
        return kExitUsage;
    }
    if (!OutputFitsFormat(*request, err)) {
        return kExitUsage;
    }
    std::vector<RecipeBookFile::Loaded> loaded;
    std::vector<CRecipeBook*> books;
    for (const std::string& path : request->books) {
        loaded.push_back(CliBook::Load(path));
        books.push_back(loaded.back().book.get());
    }
    if (!MarkRequested(books, *request, err)) {
        return kExitFailure;
    }
    CSettings settings;
    // The exporter is given the folder derived from this executable's path.
    settings.m_programDirectory = AppFolders::ProgramFolderFor(AppFolders::ExecutablePath()).string();
    const UnitTables units;
    ExportProgress progress;
    // Counted from the marks before the export runs; this is the number the summary line reports.
    const std::size_t recipes = ExportWalk::MarkedRecipeCount(books);
    try {
        RecipeExporter(settings, &units).ExportRecipes(books, OptionsFor(*request), progress);
    } catch (const FileError& error) {
        // The message names the path the FileError carries, not request->out.
        err << "savorbridge-cli export: cannot write '" << error.Path().string() << "': " << error.what() << '\n';
        return kExitFailure;
    }
    // One recipe gives "1 recipe"; any other count takes the plural.
    out << "Exported " << recipes << (recipes == 1 ? " recipe" : " recipes") << " to '" << request->out << "' ("
        << request->format->name << ")\n";
    return kExitOk;
}

const CliRegistrar registrar({"export", "BOOK.rcp... --format FORMAT [--chapter REF|--recipe REF]... OUT",
                              "Write books, or chosen chapters and recipes of them, as HTML (one page or frames), "
                              "rich text (.rtf, .doc) or recipe text (.txt).",
                              &ExportBooks});

} // namespace
