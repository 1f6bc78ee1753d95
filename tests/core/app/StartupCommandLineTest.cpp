// Tests of reading the program's arguments: the book to open and whether to show the splash window.
#include "core/app/StartupCommandLine.h"

#include <gtest/gtest.h>

// Cases: only the first file is taken; -Embedding, /Automation and --embedding turn the splash off
// whatever their prefix or case; -platform is not taken as the file, and /Embed.rcp is not taken
// for a switch.
TEST(StartupCommandLine, TakesTheFirstFileAndTurnsOffTheSplashForAutomation) {
    const struct {
        std::vector<std::string> args;
        std::string file;
        bool splash;
    } cases[] = {
        {{}, "", true},
        {{"/home/cook/Soups.rcp"}, "/home/cook/Soups.rcp", true},
        {{"a.rcp", "b.rcp"}, "a.rcp", true},
        {{"-Embedding", "x.rcp"}, "x.rcp", false},
        {{"/Automation"}, "", false},
        {{"--embedding"}, "", false},
        {{"-platform", "/Embed.rcp"}, "/Embed.rcp", true},
    };
    for (const auto& c : cases) {
        const auto parsed = StartupCommandLine::Parse(c.args);
        EXPECT_EQ(parsed.file, c.file);
        EXPECT_EQ(parsed.splash, c.splash);
    }
}

// Cases: when both are asked, the first one wins; -v is not a request for the version, only -V is;
// --helpful.rcp is not mistaken for --help.
TEST(StartupCommandLine, HelpAndVersionAreAnsweredOnTheTerminal) {
    using Answer = StartupCommandLine::Answer;
    const struct {
        std::vector<std::string> args;
        Answer answer;
    } cases[] = {
        {{}, Answer::None},
        {{"book.rcp"}, Answer::None},
        {{"--help"}, Answer::Help},
        {{"-h", "book.rcp"}, Answer::Help},
        {{"book.rcp", "--version"}, Answer::Version},
        {{"-V"}, Answer::Version},
        {{"--version", "--help"}, Answer::Version}, // the first one asked wins
        {{"-v"}, Answer::None},                     // not a request for the version
        {{"--helpful.rcp"}, Answer::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartupCommandLine::Parse(c.args).answer, c.answer) << testing::PrintToString(c.args);
    }
}

TEST(StartupCommandLine, VersionTextNamesTheProgramAndRelease) {
    // The version text is compared whole, trailing newline included; the help text is only
    // searched for its usage line.
    EXPECT_EQ(StartupCommandLine::VersionText(), "Savorbridge 4.0a (release 401)\n");
    EXPECT_NE(StartupCommandLine::HelpText().find("Usage: Savorbridge"), std::string::npos);
}
