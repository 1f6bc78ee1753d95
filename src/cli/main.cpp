// savorbridge-cli: the core from the command line, for batch work and scripts.
#include "cli/CliCommand.h"
#include "core/app/Version.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Lists the commands in the order the registry gives them, and leaves out the heading when none
// are registered.
void PrintHelp(std::ostream& out) {
    out << "Usage: savorbridge-cli COMMAND [ARGUMENTS]\n"
           "       savorbridge-cli --help | --version\n\n"
           "Works with Savorbridge recipe books and files without opening a window.\n";
    const auto& commands = CliRegistry::Instance().Commands();
    if (commands.empty()) {
        return;
    }
    out << "\nCommands:\n";
    for (const auto& [name, command] : commands) {
        out << "  " << name << ' ' << command.usage << "\n      " << command.summary << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    // argv[0], the program name, is left out.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // With no arguments the help goes to the error stream and the exit code reports a usage error.
    if (args.empty()) {
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        PrintHelp(std::cout);
        return kExitOk;
    }
    if (first == "--version" || first == "-V") {
        std::cout << "savorbridge-cli " << kVersionText << " (release " << kReleaseNumber << ")\n";
        return kExitOk;
    }
    // The first argument names the command; only the arguments after it are passed on.
    const CliCommand* command = CliRegistry::Instance().Find(first);
    if (command == nullptr) {
        std::cerr << "savorbridge-cli: unknown command \"" << first << "\". Try --help.\n";
        return kExitUsage;
    }
    // An exception that a command does not handle itself, such as shopping's missing-recipe error,
    // is reported with the command's name and a failure exit code.
    try {
        return command->run(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "savorbridge-cli " << first << ": " << error.what() << '\n';
        return kExitFailure;
    }
}
