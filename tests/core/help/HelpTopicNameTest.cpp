// Topic names of the id table turned into paths inside the help file, chmcmd's full paths included.
#include "core/help/HelpTopicName.h"

#include <gtest/gtest.h>

// Each name yields a path with a leading slash, backslashes turned into slashes and repeated
// slashes merged. It then yields every shorter path made by dropping leading directories, longest
// first, down to the bare file.
TEST(HelpTopicName, TriesTheNameAsItStandsFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"recipes.htm", {"/recipes.htm"}},
        {"/recipes.htm", {"/recipes.htm"}},
        {"dialogs/options.htm", {"/dialogs/options.htm", "/options.htm"}},
        {"/home/me/build/help/a.htm",
         {"/home/me/build/help/a.htm", "/me/build/help/a.htm", "/build/help/a.htm", "/help/a.htm", "/a.htm"}},
        {"dialogs\\options.htm", {"/dialogs/options.htm", "/options.htm"}},
        {"//twice//a.htm", {"/twice/a.htm", "/a.htm"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelpTopicName::ArchivePaths(c.name), c.paths) << c.name;
    }
}

TEST(HelpTopicName, OffersNothingForNamesThatAreNoPage) {
    // Empty names, a bare slash, and names holding "." or ".." segments give no paths at all.
    for (const char* name : {"", "/", "../secret.htm", "a/./b.htm", "a/../../b.htm"}) {
        EXPECT_TRUE(HelpTopicName::ArchivePaths(name).empty()) << name;
    }
}
