// Reading the program's arguments: the switches, and the first other word as the book to open.
#include "core/app/StartupCommandLine.h"

#include "core/app/Version.h"

#include <algorithm>
#include <cctype>

namespace {

// Each character goes through unsigned char because std::tolower is undefined for negative char
// values other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "-x" and "--x" are switches; "/x" only when it is a bare word, since on this
// system a leading slash usually starts a path.
bool IsSwitch(const std::string& argument) {
    // A one-character word such as a lone "-" is never a switch, so it can become the book to
    // open.
    if (argument.size() < 2) {
        return false;
    }
    if (argument.front() == '-') {
        return true;
    }
    // "/Embedding" counts as a switch, but "/home/a.rcp" does not, since '/' and '.' are not
    // letters.
    return argument.front() == '/' &&
           std::all_of(argument.begin() + 1, argument.end(), [](unsigned char c) { return std::isalpha(c); });
}

StartupCommandLine::Answer AnswerFor(const std::string& argument) {
    if (argument == "--help" || argument == "-h") {
        return StartupCommandLine::Answer::Help;
    }
    if (argument == "--version" || argument == "-V") {
        return StartupCommandLine::Answer::Version;
    }
    return StartupCommandLine::Answer::None;
}

} // namespace

// Only the first word that is not a switch becomes the file; later ones are ignored.
StartupCommandLine StartupCommandLine::Parse(const std::vector<std::string>& arguments) {
    StartupCommandLine result;
    for (const auto& argument : arguments) {
        if (!IsSwitch(argument)) {
            if (result.file.empty()) {
                result.file = argument;
            }
            continue;
        }
        // The first help or version switch decides the answer: "--version --help" gives Version,
        // and unrelated switches before it leave the answer None.
        if (result.answer == Answer::None) {
            result.answer = AnswerFor(argument);
        }
        // The leading dashes and slashes are stripped and the rest is lowercased, so "-Embedding",
        // "--embedding" and "/AUTOMATION" all turn the splash window off.
        const std::string name = Lower(argument.substr(argument.find_first_not_of("-/")));
        if (name == "embedding" || name == "automation") {
            result.splash = false;
        }
    }
    return result;
}

// The help text lists the switch spellings that Parse accepts, so a new switch in Parse belongs
// here too.
std::string StartupCommandLine::HelpText() {
    return "Usage: Savorbridge [OPTION]... [BOOK.rcp]\n"
           "\n"
           "Keeps recipe books, plans menus, makes shopping lists and analyses nutrition.\n"
           "Opens the books of the last session and then BOOK.rcp, when one is named.\n"
           "\n"
           "Options:\n"
           "  -h, --help       show this help and exit\n"
           "  -V, --version    show the version and exit\n"
           "  -Embedding, -Automation\n"
           "                   start without the splash window\n"
           "\n"
           "Qt's own options (-platform, -style, -reverse, ...) are accepted as well.\n";
}

// Joins the version text with the release number that the upgrade check compares.
std::string StartupCommandLine::VersionText() {
    return std::string("Savorbridge ") + kVersionText + " (release " + std::to_string(kReleaseNumber) + ")\n";
}
