// savorbridge-cli convert: reads a book or a recipe text file and writes it in another format.
#include "cli/CliBook.h"
#include "cli/CliCommand.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/io/RecipeTextFile.h"
#include "core/model/VersionBanner.h"
#include "core/quantities/IngredientLine.h"
#include "core/quantities/UnitTables.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <ostream>

namespace {

constexpr const char* kUsage = "Usage: savorbridge-cli convert IN.rcp|IN.pdb OUT.rcp|OUT.pdb|OUT.txt\n"
                               "       savorbridge-cli convert RECIPES.mmf|.mxp|.txt OUT.rcp\n";

// The extension is lowercased so upper-case names still match: "Book.PDB" gives ".pdb". A name
// with no extension gives an empty string, and that matches none of the checks below.
std::string Extension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool IsRecipeText(const std::string& path) {
    const std::string extension = Extension(path);
    return extension == ".mmf" || extension == ".mxp" || extension == ".txt";
}

// The empty options object is passed as it stands. A write error becomes a message and
// kExitFailure, which callers return unchanged.
int SaveBook(CRecipeBook& book, const std::string& path, std::ostream& err) {
    try {
        RecipeBookFile::Save(book, path, {});
    } catch (const FileError& error) {
        err << "savorbridge-cli convert: cannot write '" << path << "': " << error.what() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

// Every recipe of the file becomes a recipe of a new book, in file order.
int ImportText(const std::string& in, const std::string& out, std::ostream& cout, std::ostream& err) {
    const UnitTables units;
    // The new book is handed to CliBook::KeepUntilExit, and the reference that call returns is
    // used from here on.
    CRecipeBook& book = CliBook::KeepUntilExit(std::make_unique<CRecipeBook>());
    // The book is titled after the input file name without folder or extension, so "soups.mmf"
    // gives "soups".
    book.SetTitle(std::filesystem::path(in).stem().string());
    RecipeTextWalker::Result result;
    try {
        result = RecipeTextFile::Read(in, book, units);
    } catch (const FileError& error) {
        err << "savorbridge-cli convert: cannot read '" << in << "': " << error.what() << '\n';
        return kExitFailure;
    }
    // When no recipes are found, nothing is saved, so no empty book is written at the output path.
    if (result.recipes == 0) {
        err << "savorbridge-cli convert: no recipes were found in '" << in << "' (" << result.unplacedLines
            << " lines not placed); nothing was written\n";
        return kExitFailure;
    }
    if (const int code = SaveBook(book, out, err); code != kExitOk) {
        return code;
    }
    cout << "Read " << result.recipes << " recipes from '" << in << "' (" << result.unplacedLines
         << " lines not placed); wrote '" << out << "'\n";
    return kExitOk;
}

// The plain-text export lays ingredients out in columns of eight characters.
int ExportText(const std::string& in, const std::string& out, std::ostream& cout, std::ostream& err) {
    const auto loaded = CliBook::Load(in);
    try {
        RecipeTextFile::Write(out, *loaded.book, kPaddedForm);
    } catch (const FileError& error) {
        err << "savorbridge-cli convert: cannot write '" << out << "': " << error.what() << '\n';
        return kExitFailure;
    }
    cout << "Wrote '" << out << "' (recipe text)\n";
    return kExitOk;
}

// The handheld's book database: every node, with the counters as they are.
int SaveHandheldBook(const CRecipeBook& book, const std::string& path, std::ostream& out, std::ostream& err) {
    HandheldBookWriter::Options options;
    // Stamps the database with the whole seconds elapsed since the system clock's epoch at the
    // time of the run.
    options.createdAt =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const HandheldBookWriter::Written written = HandheldBookWriter::ToDatabase(book, options);
    try {
        written.database.Save(path);
    } catch (const FileError& error) {
        err << "savorbridge-cli convert: cannot write '" << path << "': " << error.what() << '\n';
        return kExitFailure;
    }
    // A truncated database still counts as success: the warning goes to err and the exit code
    // stays kExitOk.
    if (written.truncated) {
        err << "savorbridge-cli convert: " << HandheldBookWriter::kTruncatedWarning << '\n';
    }
    out << "Wrote '" << path << "' (Palm database, " << written.database.records.size() << " records)\n";
    return kExitOk;
}

bool IsWritableBook(const std::string& path) {
    const std::string extension = Extension(path);
    return extension == ".rcp" || extension == ".pdb";
}

int Convert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << kUsage;
        return kExitUsage;
    }
    // The order of these checks decides the case. Recipe text only goes to import when the output
    // is .rcp. For example, "a.mmf b.rcp" imports, but "a.txt b.pdb" falls through to loading
    // "a.txt" as a book.
    if (IsRecipeText(args[0]) && Extension(args[1]) == ".rcp") {
        return ImportText(args[0], args[1], out, err);
    }
    // Every .txt output goes to ExportText, whatever the input, and ExportText reads the input
    // through CliBook::Load.
    if (Extension(args[1]) == ".txt") {
        return ExportText(args[0], args[1], out, err);
    }
    // Any other name would get a book file under a name that promises
    // something else.
    if (!IsWritableBook(args[1])) {
        err << "savorbridge-cli convert: cannot write '" << args[1]
            << "': a book converts to .rcp, .pdb or .txt only; nothing was written\n";
        return kExitFailure;
    }
    auto loaded = CliBook::Load(args[0]);
    CRecipeBook& book = CliBook::KeepUntilExit(std::move(loaded.book));
    // A damaged book is still written with whatever was read. Only a warning goes to err; the exit
    // code is unchanged.
    if (book.LoadError()) {
        err << "savorbridge-cli convert: '" << args[0] << "' is damaged; writing what could be read\n";
    }
    // IsWritableBook has already narrowed the output to .rcp or .pdb, so this choice is between
    // those two writers.
    if (CliBook::IsHandheldFile(args[1])) {
        return SaveHandheldBook(book, args[1], out, err);
    }
    if (const int code = SaveBook(book, args[1], err); code != kExitOk) {
        return code;
    }
    out << "Wrote '" << args[1] << "' (version " << VersionBanner::kCurrentVersion << ")\n";
    return kExitOk;
}

// Building this namespace-scope object at start-up hands the command's name, argument summary,
// help text and handler to CliRegistrar.
const CliRegistrar registrar({"convert", "IN OUT",
                              "Rewrite a recipe book in the current format, read a Meal-Master, MasterCook, Now "
                              "You're Cooking! or recipe text file (.mmf, .mxp, .txt) into a book, or write a book as "
                              "recipe text (.txt) or as a Palm database (.pdb), or read a Palm database (.pdb).",
                              &Convert});

} // namespace
