// Finding the Palm install tool: the setting, the question when it is missing, and one start with every file.
#include "core/app/PalmInstallTool.h"

#include "support/MemoryProfile.h"
#include "support/RecordingStarter.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class PalmInstallToolTest : public ::testing::Test {
protected:
    // The script gets every owner permission so it counts as a runnable program. The readme.txt
    // test shows that a file lacking them is refused.
    std::filesystem::path MakeTool(const char* name) {
        const std::filesystem::path program = dir.Write(name, "#!/bin/sh\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program;
    }

    TempDir dir;
    MemoryProfile profile;
    ScriptedPrompts prompts;
    RecordingStarter starter;
    PalmInstallTool tool{profile, prompts, starter};
};

// One start gets every file, each as its own argument, so a path with a space stays whole. With
// the setting present, no question is asked.
TEST_F(PalmInstallToolTest, StartsTheToolOfTheSettingOnceWithEveryFileAsOneArgument) {
    const auto path = MakeTool("instapp");
    profile.WriteString("SettingsV4", PalmInstallTool::kPathKey, path.string());
    ASSERT_TRUE(tool.RunInstallTool({"/tmp/My Books/Desserts.pdb", "/tmp/Soups.pdb"}));
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].program, path);
    EXPECT_EQ(starter.starts[0].arguments, (std::vector<std::string>{"/tmp/My Books/Desserts.pdb", "/tmp/Soups.pdb"}));
    EXPECT_TRUE(prompts.Questions().empty());
}

TEST_F(PalmInstallToolTest, AMissingToolIsAskedForAndTheChoiceIsKept) {
    const auto path = MakeTool("instapp");
    // With no setting, the user is told kNotFound and picks the file. The pick is written to the
    // "SettingsV4" section, and the second run reuses it without asking again.
    prompts.QueueFiles({path});
    ASSERT_TRUE(tool.RunInstallTool({"a.pdb"}));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{PalmInstallTool::kNotFound});
    EXPECT_EQ(profile.GetString("SettingsV4", PalmInstallTool::kPathKey, ""), path.string());
    ASSERT_TRUE(tool.RunInstallTool({"b.pdb"}));
    EXPECT_EQ(prompts.Questions().size(), 1U) << "the path found stays for the run";
    EXPECT_EQ(starter.starts.size(), 2U);
}

TEST_F(PalmInstallToolTest, CancellingTheSearchStartsNothing) {
    // An empty file choice acts as cancel: nothing starts and no setting is written.
    prompts.QueueFiles({});
    EXPECT_FALSE(tool.RunInstallTool({"a.pdb"}));
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_FALSE(profile.Has("SettingsV4", PalmInstallTool::kPathKey));
}

TEST_F(PalmInstallToolTest, AFileThatIsNoProgramIsRefused) {
    prompts.QueueFiles({dir.Write("readme.txt", "text")});
    EXPECT_FALSE(tool.RunInstallTool({"a.pdb"}));
    EXPECT_TRUE(starter.starts.empty());
    // The first message is the not-found one; the second names the refused file.
    ASSERT_EQ(prompts.Texts().size(), 2U);
    EXPECT_NE(prompts.Texts()[1].find("readme.txt"), std::string::npos);
}

TEST_F(PalmInstallToolTest, AToolThatWillNotStartIsNamedToTheUser) {
    profile.WriteString("SettingsV4", PalmInstallTool::kPathKey, MakeTool("instapp").string());
    // refuse makes the recording starter fail, and the message shown must name the tool.
    starter.refuse = true;
    EXPECT_FALSE(tool.RunInstallTool({"a.pdb"}));
    ASSERT_EQ(prompts.Texts().size(), 1U);
    EXPECT_NE(prompts.Texts()[0].find("instapp"), std::string::npos);
}

} // namespace
