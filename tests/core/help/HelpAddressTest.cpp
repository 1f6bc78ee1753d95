// The "its:" addresses of help pages: made with a slash before the page, split back into file and page.
#include "core/help/HelpAddress.h"

#include <gtest/gtest.h>

TEST(HelpAddress, PutsTheFileAndThePageAroundTwoColons) {
    EXPECT_EQ(HelpAddress::Build("/usr/share/savorbridge/Savorbridge.chm", "notopic.htm"),
              "its:/usr/share/savorbridge/Savorbridge.chm::/notopic.htm");
    EXPECT_EQ(HelpAddress::Build("/h/S.chm", "/a/b.htm"), "its:/h/S.chm::/a/b.htm");
}

TEST(HelpAddress, SplitsWhatItBuilds) {
    const auto parts = HelpAddress::Split("/h/Savorbridge.chm::/dialogs/a.htm");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->file, "/h/Savorbridge.chm");
    EXPECT_EQ(parts->topic, "/dialogs/a.htm");
    const auto unslashed = HelpAddress::Split("/h/S.chm::a.htm");
    ASSERT_TRUE(unslashed);
    EXPECT_EQ(unslashed->topic, "/a.htm");
}

TEST(HelpAddress, RefusesPathsWithoutFileOrPage) {
    for (const char* path : {"", "/h/S.chm", "::/a.htm", "/h/S.chm::", "/h/S.chm::/"}) {
        EXPECT_FALSE(HelpAddress::Split(path)) << path;
    }
}
