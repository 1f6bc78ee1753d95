// Tests of finding the handheld's application manager on the PATH or through the profile.
#include "setup/AppManagerLocator.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Writes a shell script at name, inside sub-folders when the name contains them, and gives it
// owner-only permissions: all of them when executable, read only otherwise.
std::filesystem::path WriteProgram(const TempDir& temp, const std::string& name, bool executable) {
    auto path = temp.Write(name, "#!/bin/sh\n");
    std::filesystem::permissions(path,
                                 executable ? std::filesystem::perms::owner_all : std::filesystem::perms::owner_read);
    return path;
}

TEST(AppManagerLocator, FindsAnExecutableManagerOnThePath) {
    const TempDir temp;
    // The 'none' entry does not exist and the copy in 'first' is not executable, so the search has
    // to pass over both and return the copy in 'second'.
    WriteProgram(temp, "first/CEAppMgr", false);
    const auto manager = WriteProgram(temp, "second/CEAppMgr", true);
    const auto searchPath =
        (temp / "none").string() + ":" + (temp / "first").string() + ":" + (temp / "second").string();
    const auto lookup = AppManagerLocator::Locate(std::nullopt, searchPath);
    EXPECT_EQ(lookup.status, ManagerLookup::Status::Found);
    EXPECT_EQ(lookup.path, manager.string());
}

// A relative PATH entry would start a program from wherever the launcher
// happens to run.
TEST(AppManagerLocator, IgnoresRelativeAndEmptyPathEntries) {
    const TempDir temp;
    WriteProgram(temp, "CEAppMgr", true);
    const auto previous = std::filesystem::current_path();
    // The working folder holds an executable CEAppMgr, so finding nothing shows that the empty,
    // '.' and 'relative' entries were all skipped. The previous folder is restored before the
    // check runs.
    std::filesystem::current_path(temp.Path());
    const auto lookup = AppManagerLocator::Locate(std::nullopt, ":.:relative");
    std::filesystem::current_path(previous);
    EXPECT_EQ(lookup.status, ManagerLookup::Status::NotRegistered);
}

TEST(AppManagerLocator, ProfileKeyWinsOverThePath) {
    const TempDir temp;
    WriteProgram(temp, "bin/CEAppMgr", true);
    // Every folder of the key is joined by backslashes under [software], with the space written as
    // %20.
    const auto profile = temp.Write("Savorbridge.conf", "[software]\nMicrosoft\\Windows\\CurrentVersion\\App%20Paths\\"
                                                        "CEAppMgr.exe\\Default=/opt/mgr/CEAppMgr\n");
    const auto lookup = AppManagerLocator::Locate(profile, (temp / "bin").string());
    EXPECT_EQ(lookup.status, ManagerLookup::Status::Found);
    // Found even though nothing exists at this path, so the value from the profile is taken as
    // written and the PATH copy is ignored.
    EXPECT_EQ(lookup.path, "/opt/mgr/CEAppMgr");
}

TEST(AppManagerLocator, EmptyProfileValueIsUnreadable) {
    const TempDir temp;
    WriteProgram(temp, "bin/CEAppMgr", true);
    const auto profile = temp.Write("Savorbridge.conf", "[software]\nMicrosoft\\Windows\\CurrentVersion\\App%20Paths\\"
                                                        "CEAppMgr.exe\\Default=\n");
    // An empty value gives Unreadable instead of falling back to the executable manager on the
    // PATH.
    EXPECT_EQ(AppManagerLocator::Locate(profile, (temp / "bin").string()).status, ManagerLookup::Status::Unreadable);
}

} // namespace
