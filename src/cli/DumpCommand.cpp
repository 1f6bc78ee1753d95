// savorbridge-cli dump: prints a whole book as JSON.
#include "cli/CliBook.h"
#include "cli/CliCommand.h"

#include <ostream>

namespace {

// Prints the book that CliBook::Load reads as JSON, then a newline. Any argument count other than
// one prints the usage line and returns kExitUsage.
int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "Usage: savorbridge-cli dump BOOK.rcp\n";
        return kExitUsage;
    }
    CliBook::WriteJson(CliBook::Load(args[0]), out);
    out << '\n';
    return kExitOk;
}

const CliRegistrar registrar({"dump", "BOOK.rcp", "Print the whole book as JSON.", &Dump});

} // namespace
