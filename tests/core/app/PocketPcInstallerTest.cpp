// Tests of finding the Pocket PC setup launcher, through a link too, and the message when it is missing.
#include "core/app/PocketPcInstaller.h"

#include "core/platform/StringTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(PocketPcInstaller, FindsTheLauncherInThePocketPcFolder) {
    const TempDir temp;
    // Write creates the PocketPC folder on its way to the file.
    const auto setup = temp.Write("PocketPC/setup", "#!/bin/sh\n");
    EXPECT_EQ(PocketPcInstaller::FindSetup(temp.Path()), setup);
}

TEST(PocketPcInstaller, FollowsALinkToTheLauncher) {
    const TempDir temp;
    const auto target = temp.Write("bin/setup", "#!/bin/sh\n");
    std::filesystem::create_directories(temp / "PocketPC");
    std::filesystem::create_symlink(target, temp / "PocketPC" / "setup");
    // The link's own path is returned, not the path of its target.
    EXPECT_EQ(PocketPcInstaller::FindSetup(temp.Path()), temp / "PocketPC" / "setup");
}

TEST(PocketPcInstaller, FindsNothingWhereTheLauncherIsMissingOrNotAFile) {
    const TempDir temp;
    EXPECT_EQ(PocketPcInstaller::FindSetup(temp.Path()), std::nullopt);
    // A launcher beside the folder or in a Palm folder does not count; only PocketPC/setup is
    // looked for. A folder with that name is no file, and a missing base folder gives nullopt.
    temp.Write("setup", "#!/bin/sh\n");
    temp.Write("Palm/setup", "#!/bin/sh\n");
    EXPECT_EQ(PocketPcInstaller::FindSetup(temp.Path()), std::nullopt);
    std::filesystem::create_directories(temp / "PocketPC" / "setup");
    EXPECT_EQ(PocketPcInstaller::FindSetup(temp.Path()), std::nullopt);
    EXPECT_EQ(PocketPcInstaller::FindSetup(temp / "missing"), std::nullopt);
}

TEST(PocketPcInstaller, MissingLauncherMessageIsInTheStringTable) {
    // rfind with position 0 checks a prefix: the message must begin with this phrase.
    EXPECT_EQ(StringTable::Get(PocketPcInstaller::kSetupMissingMessage).rfind("The 'setup.exe' PocketPC install", 0),
              0U);
}

} // namespace
