// The Palm desktop's users found in the configured data folder, and their install and backup folders.
#include "core/app/PalmDesktop.h"

#include "support/MemoryProfile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class PalmDesktopTest : public ::testing::Test {
protected:
    // Sam and Alex have an Install folder and Kim has only a Backup folder. Fonts has neither, and
    // notes.txt is a plain file. The tests expect just the first three to count as users.
    PalmDesktopTest() {
        for (const char* user : {"Sam", "Alex"}) {
            std::filesystem::create_directories(dir / user / PalmDesktop::kInstall);
        }
        std::filesystem::create_directories(dir / "Kim" / PalmDesktop::kBackup);
        std::filesystem::create_directories(dir / "Fonts");
        dir.Write("notes.txt", "not a user");
    }

    TempDir dir;
    MemoryProfile profile;
    PalmDesktop desktop{profile};
};

TEST_F(PalmDesktopTest, WithoutADataFolderThereAreNoUsersAndFoldersAreTheCurrentDirectory) {
    // Without a data folder, kNoUser is still the single entry of the list, and every user's
    // folder is the current directory.
    EXPECT_TRUE(desktop.Users().empty());
    EXPECT_EQ(desktop.ListPalmUsers(), std::vector<std::string>{PalmDesktop::kNoUser});
    EXPECT_EQ(desktop.PalmUserFolder("Sam", PalmDesktop::kInstall), std::filesystem::current_path());
}

TEST_F(PalmDesktopTest, ListsNoneThenTheFoldersThatLookLikeUsers) {
    desktop.SetDataFolder(dir.Path());
    // kNoUser comes first, then the users sorted by name rather than in the order they were made.
    // FirstUser skips kNoUser.
    EXPECT_EQ(desktop.ListPalmUsers(), (std::vector<std::string>{PalmDesktop::kNoUser, "Alex", "Kim", "Sam"}));
    EXPECT_EQ(desktop.FirstUser(), "Alex");
}

TEST_F(PalmDesktopTest, PreselectsTheSavedUserOnlyWhenThereAreUsersAndItIsSet) {
    struct Case {
        std::vector<std::string> list;
        std::string saved;
        std::size_t selected;
    };
    const std::vector<std::string> two = {PalmDesktop::kNoUser, "Alex", "Sam"};
    // The result is an index into the list. A saved "Sam" gives 2. An empty saved name, an unknown
    // one ("Gone"), or a list holding only kNoUser gives 0.
    for (const Case& c :
         {Case{two, "", 0}, Case{two, "Sam", 2}, Case{two, "Gone", 0}, Case{{PalmDesktop::kNoUser}, "Sam", 0}}) {
        EXPECT_EQ(PalmDesktop::PreselectedUser(c.list, c.saved), c.selected) << c.saved;
    }
}

TEST_F(PalmDesktopTest, AUsersFolderIsBelowTheDataFolderAndNoneFallsBackToTheCurrentDirectory) {
    desktop.SetDataFolder(dir.Path());
    // The folder joined below the user is named "Install" or "Backup", as these expectations show.
    EXPECT_EQ(desktop.PalmUserFolder("Sam", PalmDesktop::kInstall), dir / "Sam" / "Install");
    EXPECT_EQ(desktop.PalmUserFolder("Kim", PalmDesktop::kBackup), dir / "Kim" / "Backup");
    // kNoUser, an empty name, a folder that is no user (Fonts) and an absent one all fall back to
    // the current directory.
    for (const char* user : {PalmDesktop::kNoUser, "", "Fonts", "Nobody"}) {
        EXPECT_EQ(desktop.PalmUserFolder(user, PalmDesktop::kInstall), std::filesystem::current_path()) << user;
    }
}

} // namespace
