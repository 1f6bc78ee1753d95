// What the program's arguments ask for: a book to open, whether to show the splash window, or help on the terminal.
#pragma once

#include <string>
#include <vector>

// What the program's arguments ask for: a book to open and whether to show
// the splash window (not when started for automation), or only an answer on
// the terminal, given before any window or display is needed.
struct StartupCommandLine {
    enum class Answer { None, Help, Version };

    std::string file;
    bool splash = true;
    Answer answer = Answer::None;

    static StartupCommandLine Parse(const std::vector<std::string>& arguments);

    // What --help and --version print; the manual page is checked against them.
    static std::string HelpText();
    static std::string VersionText();
};
