// savorbridge-cli search: the recipes of books whose text holds any or all of some words.
#include "cli/CliCommand.h"
#include "cli/CliRecipeList.h"

#include <ostream>

namespace {

// Printed after an unknown option, and when there are no books or no words.
constexpr const char* kUsage = "Usage: savorbridge-cli search BOOK.rcp... [--all] [--scan] [--json] WORDS...\n";

// Rest holds the arguments CliRecipeList leaves over. Among them, --all and --scan are flags, any
// other word beginning with "--" is refused, and everything else becomes part of the query.
int RunSearch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliRecipeList list(args);
    WordMatch match = WordMatch::Any;
    RecipeFinder::Method method = RecipeFinder::Method::Indexed;
    std::string query;
    for (const auto& arg : list.Rest()) {
        if (arg == "--all") {
            match = WordMatch::All;
        } else if (arg == "--scan") {
            method = RecipeFinder::Method::Scanning;
        } else if (arg.starts_with("--")) {
            err << "savorbridge-cli search: unknown option \"" << arg << "\"\n" << kUsage;
            return kExitUsage;
        } else {
            // A word with spaces came quoted from the shell: keep it one phrase.
            const bool phrase = arg.find(' ') != std::string::npos;
            // For example, the arguments soup and "green beans" give the query: soup "green
            // beans".
            query += (query.empty() ? "" : " ") + (phrase ? '"' + arg + '"' : arg);
        }
    }
    // Without flags the search matches any word through the index.
    if (list.Books().empty() || query.empty()) {
        err << kUsage;
        return kExitUsage;
    }
    RecipeFinder finder(list.Books());
    const auto found = finder.Search(query, match, method);
    list.Print(found,
               {{"query", query},
                {"match", match == WordMatch::All ? "all" : "any"},
                {"method", method == RecipeFinder::Method::Indexed ? "indexed" : "scanning"}},
               "The search text was not found.", out, err);
    // Succeeds even when nothing matches; in that case Print is handed the not-found text.
    return kExitOk;
}

const CliRegistrar kSearch({"search", "BOOK.rcp... [--all] [--scan] [--json] WORDS...",
                            "Find the recipes whose text holds any of the words (all with --all; quote a phrase), "
                            "through the word index or, with --scan, by reading every recipe.",
                            RunSearch});

} // namespace
