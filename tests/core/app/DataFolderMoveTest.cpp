// Tests of moving the data folder: copies, the data-exists answers, refused folders and a failure part way.
#include "core/app/DataFolderMove.h"

#include "core/app/CSBDocBase.h"
#include "core/menus/MenuFile.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/MessageText.h"
#include "core/settings/CSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace {

// One owner's data held as text: merging appends the file's text to it.
struct FakeData {
    std::string name;
    std::string data;

    // Each lambda captures this, so the DataFile reads and changes this owner in place. m_owners
    // only has its elements' data changed, never its size, so those pointers stay valid for the
    // whole test.
    DataFile Describe() {
        return {name + ".dat",
                name,
                [this] { return !data.empty(); },
                [this] { return data; },
                [this](const fs::path& path) {
                    // Merge example: data "m1" with "there" on disk becomes "m1+there", both in
                    // memory and in the file, as the merge case below expects.
                    data += "+" + AtomicFile::Read(path);
                    AtomicFile::Write(path, data);
                    return true;
                },
                [this](const fs::path& path) {
                    // Open replaces the held data with the file's text and leaves the file as it
                    // was.
                    data = AtomicFile::Read(path);
                    return true;
                }};
    }
};

// Returns nullopt for a missing path, so tests can tell "no file was written" apart from a file
// with empty text.
std::optional<std::string> FileText(const fs::path& path) {
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    return AtomicFile::Read(path);
}

class DataFolderMoveTest : public ::testing::Test {
protected:
    // Each owner's starting data is written as old/<name>.dat and also kept in m_original.
    // ExpectOldFolderUntouched compares against that copy even after a test changes an owner's
    // data.
    DataFolderMoveTest() {
        m_old = m_dir / "old";
        m_new = m_dir / "new";
        fs::create_directories(m_old);
        fs::create_directories(m_new);
        for (FakeData& owner : m_owners) {
            m_dir.Write("old/" + owner.name + ".dat", owner.data);
            m_original.push_back(owner.data);
        }
    }

    // Moves with the answers given per label; a question not scripted fails the test.
    bool Move(const fs::path& to, const std::map<std::string, DataFolderMove::Answer>& answers = {}) {
        std::vector<DataFile> files;
        for (FakeData& owner : m_owners) {
            files.push_back(owner.Describe());
        }
        // The question records the file's name, not the label, in m_asked. A label missing from
        // answers fails the test without stopping it, and Merge is returned so the move can go on.
        auto ask = [&](const fs::path& file, const std::string& label) {
            m_asked.push_back(file.filename().string());
            const auto found = answers.find(label);
            EXPECT_NE(found, answers.end()) << "unexpected question about " << label;
            return found != answers.end() ? found->second : DataFolderMove::Answer::Merge;
        };
        return DataFolderMove(std::move(files), ask, m_prompts).MoveTo(to);
    }

    void ExpectOldFolderUntouched() {
        for (std::size_t i = 0; i < m_owners.size(); ++i) {
            EXPECT_EQ(FileText(m_old / (m_owners[i].name + ".dat")), m_original[i]);
        }
    }

    TempDir m_dir;
    fs::path m_old;
    fs::path m_new;
    // Tests reach owners by index in this order: 0 is Menus, 1 is Shopping, 2 is Inventory.
    std::vector<FakeData> m_owners{{"Menus", "m1"}, {"Shopping", "s1"}, {"Inventory", "i1"}};
    std::vector<std::string> m_original;
    std::vector<std::string> m_asked;
    ScriptedPrompts m_prompts;
};

} // namespace

// The target holds no file of any owner, so no question and no prompt should arise, and each copy
// must equal the owner's data.
TEST_F(DataFolderMoveTest, CopiesEveryFileToAnEmptyFolderWithoutAsking) {
    ASSERT_TRUE(Move(m_new));
    for (const FakeData& owner : m_owners) {
        EXPECT_EQ(FileText(m_new / (owner.name + ".dat")), owner.data);
    }
    EXPECT_TRUE(m_asked.empty());
    EXPECT_TRUE(m_prompts.Questions().empty());
    ExpectOldFolderUntouched();
}

TEST_F(DataFolderMoveTest, AFolderThatDoesNotExistYetIsCreated) {
    // Both missing levels, "deeper" and "still", have to be created before the files are copied.
    ASSERT_TRUE(Move(m_dir / "deeper" / "still"));
    EXPECT_EQ(FileText(m_dir / "deeper" / "still" / "Menus.dat"), "m1");
}

TEST_F(DataFolderMoveTest, EachAnswerToAnExistingFileDoesWhatItSays) {
    using Answer = DataFolderMove::Answer;
    // Each case moves into its own folder, named after the case, that already holds Menus.dat with
    // "there". Shopping.dat is absent there, so Menus is the only question.
    const struct {
        const char* name;
        Answer answer;
        const char* fileAfter;
        const char* dataAfter;
    } cases[] = {
        {"merge", Answer::Merge, "m1+there", "m1+there"},
        {"overwrite", Answer::Overwrite, "m1", "m1"},
        {"open", Answer::Open, "there", "there"},
    };
    for (const auto& c : cases) {
        const fs::path to = m_dir / c.name;
        fs::create_directories(to);
        m_dir.Write(std::string(c.name) + "/Menus.dat", "there");
        // The merge and open cases change Menus' data, so it is reset before every case.
        m_owners[0].data = "m1";
        m_asked.clear();
        ASSERT_TRUE(Move(to, {{"Menus", c.answer}})) << c.name;
        EXPECT_EQ(m_asked, std::vector<std::string>{"Menus.dat"}) << c.name;
        EXPECT_EQ(FileText(to / "Menus.dat"), c.fileAfter) << c.name;
        EXPECT_EQ(m_owners[0].data, c.dataAfter) << c.name;
        // Whatever the answer about Menus, Shopping is still copied as it stands.
        EXPECT_EQ(FileText(to / "Shopping.dat"), "s1") << c.name;
    }
    ExpectOldFolderUntouched();
}

TEST_F(DataFolderMoveTest, AnExistingFileIsOpenedWithoutAskingWhenThereIsNoCurrentData) {
    // With Shopping's data emptied, the existing file there is opened without a question, and its
    // text becomes the data.
    m_owners[1].data.clear();
    m_dir.Write("new/Shopping.dat", "their list");
    ASSERT_TRUE(Move(m_new));
    EXPECT_TRUE(m_asked.empty());
    EXPECT_EQ(m_owners[1].data, "their list");
    EXPECT_EQ(FileText(m_new / "Shopping.dat"), "their list");
}

TEST_F(DataFolderMoveTest, AFolderThatCannotBeMadeIsRefusedAndNothingChanges) {
    // A plain file sits where a parent folder would have to be made, so creating the target fails.
    // One kCannotCreate message names the full target path.
    m_dir.Write("plainfile", "x");
    EXPECT_FALSE(Move(m_dir / "plainfile" / "data"));
    ASSERT_EQ(m_prompts.Texts().size(), 1U);
    EXPECT_EQ(m_prompts.Texts()[0],
              FormatMessage(DataFolderMove::kCannotCreate, {(m_dir / "plainfile" / "data").string()}));
    ExpectOldFolderUntouched();
}

TEST_F(DataFolderMoveTest, AFolderThatCannotBeWrittenIsRefused) {
    // The superuser ignores permission bits, so the refusal could not be seen.
    if (geteuid() == 0) {
        GTEST_SKIP() << "the administrator writes into read-only folders";
    }
    fs::permissions(m_new, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(Move(m_new));
    // Write access comes back before the ASSERT below, so an early return cannot leave the folder
    // read-only.
    fs::permissions(m_new, fs::perms::owner_all);
    ASSERT_EQ(m_prompts.Texts().size(), 1U);
    EXPECT_EQ(m_prompts.Texts()[0], FormatMessage(DataFolderMove::kNotWritable, {m_new.string()}));
    EXPECT_TRUE(fs::is_empty(m_new));
}

// The inventory cannot be written (a folder sits in its file's place): the
// menus and shopping list must not be copied or merged either, and the
// program stays with the old folder.
TEST_F(DataFolderMoveTest, AFailurePartWayLeavesEveryFileAndTheDataAsTheyWere) {
    m_dir.Write("new/Shopping.dat", "there");
    fs::create_directories(m_new / "Inventory.dat");
    // Only Shopping is asked about. Menus is not copied, the merge leaves both Shopping's file and
    // its data as they were, and one kCannotCopy message names the blocked path.
    EXPECT_FALSE(Move(m_new, {{"Shopping", DataFolderMove::Answer::Merge}}));
    EXPECT_FALSE(fs::exists(m_new / "Menus.dat"));
    EXPECT_EQ(FileText(m_new / "Shopping.dat"), "there");
    EXPECT_EQ(m_owners[1].data, "s1");
    ASSERT_EQ(m_prompts.Texts().size(), 1U);
    EXPECT_EQ(m_prompts.Texts()[0], FormatMessage(DataFolderMove::kCannotCopy, {(m_new / "Inventory.dat").string()}));
    ExpectOldFolderUntouched();
}

// Usable holds for a folder that can be written, or one still to be made under a writable folder.
// It fails for a plain file and for anything beneath one.
TEST_F(DataFolderMoveTest, AFolderIsUsableWhenItOrTheFolderItWouldBeMadeInCanBeWritten) {
    m_dir.Write("plainfile", "x");
    EXPECT_TRUE(DataFolderMove::Usable(m_new));
    EXPECT_TRUE(DataFolderMove::Usable(m_new / "not" / "yet"));
    EXPECT_FALSE(DataFolderMove::Usable(m_dir / "plainfile"));
    EXPECT_FALSE(DataFolderMove::Usable(m_dir / "plainfile" / "below"));
}

TEST_F(DataFolderMoveTest, NamesTheSameFolderHoweverItIsWritten) {
    // A trailing separator and a "new/.." detour still name the same folder, while names that
    // differ only in case do not.
    EXPECT_TRUE(DataFolderMove::SameFolder(m_old, m_old / ""));
    EXPECT_TRUE(DataFolderMove::SameFolder(m_old, m_dir / "new" / ".." / "old"));
    EXPECT_FALSE(DataFolderMove::SameFolder(m_old, m_new));
    EXPECT_FALSE(DataFolderMove::SameFolder(m_dir / "Data", m_dir / "data")) << "names differ by case on Linux";
}

// The menus are the one data file the workspace owns: their hooks are the real ones.
TEST(DataFolderMoveMenus, TheWorkspaceMenusMergeOpenAndCopyThroughTheirFile) {
    TempDir dir;
    CSettings settings;
    ScriptedPrompts prompts;
    TickedChecklist checklist;
    // The document's data folder is "old", so every move below starts from there.
    settings.m_dataStoragePath = (dir / "old").string();
    fs::create_directories(dir / "old");
    CSBDocBase doc({settings, prompts, checklist});
    doc.Menus().AddMenu(std::make_unique<CSBMenu>());
    {
        // This second workspace only writes a two-menu file into "theirs" and goes away at the end
        // of the block.
        CSBDocBase other({settings, prompts, checklist});
        other.Menus().AddMenu(std::make_unique<CSBMenu>());
        other.Menus().AddMenu(std::make_unique<CSBMenu>());
        fs::create_directories(dir / "theirs");
        ASSERT_TRUE(other.Menus().SaveMenuFileCopy(dir / "theirs" / MenuFile::kFileName));
    }
    const auto move = [&](const fs::path& to, DataFolderMove::Answer answer) {
        // Whatever file is asked about, the answer is the fixed one given to move.
        return DataFolderMove(
                   {doc.Menus().AsDataFile()}, [answer](const fs::path&, const std::string&) { return answer; },
                   prompts)
            .MoveTo(to);
    };

    // "copy" holds no menu file, so the one current menu is just written there.
    ASSERT_TRUE(move(dir / "copy", DataFolderMove::Answer::Merge));
    EXPECT_EQ(MenuFile::Load(dir / "copy" / MenuFile::kFileName).menus.size(), 1U);

    ASSERT_TRUE(move(dir / "theirs", DataFolderMove::Answer::Merge));
    // Their first menu has our menu's id and rules, so the two are one menu.
    EXPECT_EQ(doc.Menus().All().size(), 2U) << "the menus there joined the one here";
    EXPECT_EQ(MenuFile::Load(dir / "theirs" / MenuFile::kFileName).menus.size(), 2U);

    fs::create_directories(dir / "single");
    {
        CSBDocBase one({settings, prompts, checklist});
        one.Menus().AddMenu(std::make_unique<CSBMenu>());
        ASSERT_TRUE(one.Menus().SaveMenuFileCopy(dir / "single" / MenuFile::kFileName));
    }
    // Open gives way to the one-menu file, and the result counts as unmodified because it matches
    // that file.
    ASSERT_TRUE(move(dir / "single", DataFolderMove::Answer::Open));
    EXPECT_EQ(doc.Menus().All().size(), 1U) << "the current menus gave way to the file's";
    EXPECT_FALSE(doc.Menus().MenusModified());

    fs::create_directories(dir / "broken");
    AtomicFile::Write(dir / "broken" / MenuFile::kFileName, "not a menu file");
    // An unreadable file still lets the move succeed. The current menus stay, marked modified so
    // they are written to the new folder, and the last prompt names the file's folder.
    ASSERT_TRUE(move(dir / "broken", DataFolderMove::Answer::Open));
    EXPECT_EQ(doc.Menus().All().size(), 1U) << "an unreadable file takes nothing away";
    EXPECT_TRUE(doc.Menus().MenusModified()) << "the menus are written there at exit";
    EXPECT_NE(prompts.Texts().back().find("is not a valid Savorbridge file"), std::string::npos)
        << "the user is told why, with the file's name";
    EXPECT_NE(prompts.Texts().back().find((dir / "broken").string()), std::string::npos);
}
