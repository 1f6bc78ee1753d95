// Tests of finding the setup launcher's folder in its command line and joining paths to it.
#include "setup/LauncherCommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A command line and the folder expected from it, or nullopt when there is no slash to split at.
struct DirectoryCase {
    const char* commandLine;
    std::optional<std::string> directory;
};

class LauncherDirectory : public testing::TestWithParam<DirectoryCase> {};

TEST_P(LauncherDirectory, IsTheTextBeforeTheLastSlashWithoutTheOpeningQuote) {
    EXPECT_EQ(LauncherCommandLine::Directory(GetParam().commandLine), GetParam().directory);
}

// Quoted and unquoted forms give the same folder. When the only slash is the first character, the
// folder is '/'. A bare name or an empty line gives no folder. Cases are named by their index.
INSTANTIATE_TEST_SUITE_P(CommandLines, LauncherDirectory,
                         testing::Values(DirectoryCase{"/apps/PocketPC/setup", "/apps/PocketPC"},
                                         DirectoryCase{"\"/apps/PocketPC/setup\"", "/apps/PocketPC"},
                                         DirectoryCase{"\"/my apps/PocketPC/setup\"", "/my apps/PocketPC"},
                                         DirectoryCase{"PocketPC/setup", "PocketPC"}, DirectoryCase{"/setup", "/"},
                                         DirectoryCase{"\"/setup\"", "/"}, DirectoryCase{"setup", std::nullopt},
                                         DirectoryCase{"\"setup\"", std::nullopt}, DirectoryCase{"", std::nullopt}),
                         [](const auto& paramInfo) { return "Case" + std::to_string(paramInfo.index); });

// The root already ends in a slash, so no second slash is added: the result is '/setup.ini', not
// '//setup.ini'.
TEST(LauncherCommandLine, JoinsWithOneSlash) {
    EXPECT_EQ(LauncherCommandLine::Join("/apps", "setup.ini"), "/apps/setup.ini");
    EXPECT_EQ(LauncherCommandLine::Join("/", "setup.ini"), "/setup.ini");
}

} // namespace
