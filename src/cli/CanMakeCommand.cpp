// savorbridge-cli can-make: What Can I Make? over books, with the foods on hand given on the command line.
#include "cli/CliCommand.h"
#include "cli/CliRecipeList.h"
#include "core/finding/HaveList.h"

#include <fstream>
#include <ostream>
#include <stdexcept>

namespace {

constexpr const char* kUsage =
    "Usage: savorbridge-cli can-make BOOK.rcp... [--have ITEM,...] [--inventory FILE] [--json]\n";

// The foods on hand, one name a line, until the program keeps an inventory.
void AddInventoryFile(const std::string& path, HaveList& have) {
    // Only a file that cannot be opened throws. An empty file adds nothing.
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("The inventory file '" + path + "' could not be opened.");
    }
    for (std::string line; std::getline(in, line);) {
        // Every line, blank lines included, is passed to Add as read.
        have.Add(line);
    }
}

int RunCanMake(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliRecipeList list(args);
    // The list starts from the staples, so --have and --inventory only add to it.
    HaveList have = HaveList::WithStaples();
    const auto& rest = list.Rest();
    // Options are read in order, and --have and --inventory each take the next argument. Any other
    // argument, or either option given last with no value, is a usage error.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--have" && i + 1 < rest.size()) {
            have.AddTyped(rest[++i]);
        } else if (rest[i] == "--inventory" && i + 1 < rest.size()) {
            AddInventoryFile(rest[++i], have);
        } else {
            err << "savorbridge-cli can-make: unexpected \"" << rest[i] << "\"\n" << kUsage;
            return kExitUsage;
        }
    }
    // This check comes after the options, so an unexpected argument is reported before a missing
    // book.
    if (list.Books().empty()) {
        err << kUsage;
        return kExitUsage;
    }
    RecipeFinder finder(list.Books());
    // In JSON the final have list, staples included, is echoed under "have".
    list.Print(finder.WhatCanIMake(have), {{"have", have.Entries()}},
               "No recipes were found with ingredients that are all in the list.", out, err);
    return kExitOk;
}

// Registered during static initialisation under the name can-make.
const CliRegistrar kCanMake({"can-make", "BOOK.rcp... [--have ITEM,...] [--inventory FILE] [--json]",
                             "List the recipes whose every required ingredient is a staple or on hand (--have, "
                             "comma-separated, or --inventory, a file of one food a line).",
                             RunCanMake});

} // namespace
