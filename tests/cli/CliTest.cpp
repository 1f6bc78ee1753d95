// Tests of the command-line tool's help, version and answers to bad usage.
#include "cli/CliRun.h"

#include <gtest/gtest.h>

TEST(Cli, HelpAndVersionSucceed) {
    const auto help = RunCli("--help");
    EXPECT_EQ(help.exitCode, 0);
    // Help must show the usage line, and the version must contain "4.0a".
    EXPECT_NE(help.output.find("Usage: savorbridge-cli"), std::string::npos);
    const auto version = RunCli("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.output.find("4.0a"), std::string::npos);
}

TEST(Cli, BadUsageExitsWithTwoAndSaysWhy) {
    // Empty arguments and an unknown command are usage errors with exit 2; the unknown name is
    // echoed in double quotes.
    EXPECT_EQ(RunCli("").exitCode, 2);
    const auto unknown = RunCli("frobnicate");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("unknown command \"frobnicate\""), std::string::npos);
}
