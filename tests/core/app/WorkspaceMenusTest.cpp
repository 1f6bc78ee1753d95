// Tests of the workspace's menus: their ids and counters, and reading and writing their file.
#include "DataFolderWorkspace.h"
#include "core/app/CSBDocBase.h"
#include "core/menus/MenuFile.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/VersionBanner.h"
#include "core/platform/AtomicFile.h"
#include "core/settings/CSettings.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <gtest/gtest.h>

namespace {

class WorkspaceMenusTest : public DataFolderWorkspace {};

} // namespace

// The first document adds two menus and writes them on close; the second document reads that file
// back and checks ids, counters and the change mark.
TEST_F(WorkspaceMenusTest, MenuFileRoundTripsIdsAndCountersThroughTheWorkspace) {
    {
        const auto doc = NewDoc();
        EXPECT_EQ(doc->Menus().AddMenu(std::make_unique<CSBMenu>()).Id(), 1);
        CSBMenu& second = doc->Menus().AddMenu(std::make_unique<CSBMenu>());
        // The checks on MenusForDate at the end show that this rule matches 25 December and not 24
        // December.
        second.SetRule({25, 0, 12, 0});
        second.SetMeal("Dinner");
        EXPECT_EQ(second.Id(), 2);
        EXPECT_TRUE(doc->Menus().MenusModified());
        EXPECT_TRUE(doc->CanCloseFrame());
        // CanCloseFrame wrote the changed menus, which clears the change mark.
        EXPECT_FALSE(doc->Menus().MenusModified());
    }
    const auto doc = NewDoc();
    ASSERT_TRUE(doc->Menus().LoadMenuFile(doc->Menus().MenuFilePath()));
    ASSERT_EQ(doc->Menus().All().size(), 2U);
    EXPECT_EQ(doc->Menus().All()[1]->Id(), 2);
    EXPECT_EQ(doc->Menus().LastMenuId(), 2);
    // After this single write of changed menus, the file's counters read current 1 and
    // synchronised 0.
    EXPECT_EQ(doc->Menus().MenuCounters().current, 1U);
    EXPECT_EQ(doc->Menus().MenuCounters().synchronised, 0U);
    EXPECT_FALSE(doc->Menus().MenusModified());
    // New ids continue from the last id that was read back, 2, so this menu gets 3.
    EXPECT_EQ(doc->Menus().AddMenu(std::make_unique<CSBMenu>()).Id(), 3);
    using namespace std::chrono;
    // The two menus without a set rule count on both dates: 3 menus on the 25th, and on the 24th
    // 2, because the dated menu drops out.
    EXPECT_EQ(doc->Menus().MenusForDate(2030y / December / 25d).size(), 3U);
    EXPECT_EQ(doc->Menus().MenusForDate(2030y / December / 24d).size(), 2U);
}

// A copy holding both menus is saved first, then both menus change and the menu file is saved, and
// then the copy is merged back in.
TEST_F(WorkspaceMenusTest, ReadingMenusAgainMergesEqualRulesAndRenumbersOthers) {
    const auto doc = NewDoc();
    CSBMenu& kept = doc->Menus().AddMenu(std::make_unique<CSBMenu>());
    kept.SetRule({1, 2, 0, 0});
    kept.SetMeal("Lunch");
    CSBMenu& changed = doc->Menus().AddMenu(std::make_unique<CSBMenu>());
    changed.SetRule({0, 0, 0, 2024});
    // The copy holds kept with no items and changed with year 2024.
    ASSERT_TRUE(doc->Menus().SaveMenuFileCopy(m_dir / "other.sbm"));
    CSBMeal::Item item;
    item.kind = CSBMeal::Item::SimpleItem;
    item.text = "Tea";
    kept.AddItem("Lunch", item);
    changed.SetRule({0, 0, 0, 2025});
    // The menu file is saved before the merge, so the change mark checked at the end must come
    // from the merge itself.
    ASSERT_TRUE(doc->Menus().SaveMenuFile(doc->Menus().MenuFilePath()));

    // Kept has the same rule in both files, so it stays one menu that keeps its Tea item. Changed
    // differs by year, so the copy's version is added as a third menu with the next id, 3.
    ASSERT_TRUE(doc->Menus().MergeMenuFile(m_dir / "other.sbm"));
    ASSERT_EQ(doc->Menus().All().size(), 3U);
    EXPECT_EQ(kept.FindMeal("Lunch")->Items().size(), 1U);
    EXPECT_EQ(doc->Menus().All()[2]->Id(), 3);
    EXPECT_EQ(doc->Menus().All()[2]->Rule().Year(), 2024);
    EXPECT_EQ(doc->Menus().LastMenuId(), 3);
    EXPECT_TRUE(doc->Menus().MenusModified());
}

// A menu already in the workspace takes id 1, so the two id-less menus read from the old file must
// be numbered after it.
TEST_F(WorkspaceMenusTest, MenusOfOldFilesGetFreshIds) {
    const auto doc = NewDoc();
    doc->Menus().AddMenu(std::make_unique<CSBMenu>());
    // A 2.0 file: no counters, no last id, and menus without ids.
    ArchiveWriter writer;
    writer.WriteString(VersionBanner::ForVersion(200));
    // The number of menus that follow.
    writer.WriteInt(2);
    for (int i = 0; i < 2; ++i) {
        // The first menu has a header of three words and the raw class name in front of it; the
        // second has a single word in their place.
        if (i == 0) {
            writer.WriteWord(0xFFFF);
            writer.WriteWord(200);
            writer.WriteWord(7);
            writer.WriteRaw("CSBMenu");
        } else {
            writer.WriteWord(0x8001);
        }
        // Every field of each menu is zero and each of its four lists is empty.
        for (int field = 0; field < 4 + 3; ++field) {
            writer.WriteInt(0);
        }
        for (int list = 0; list < 4; ++list) {
            writer.WriteCount(0);
        }
        writer.WriteInt(0);
    }
    AtomicFile::Write(m_dir / "old.sbm", writer.Bytes());
    // The two read menus get ids 2 and 3 even though the file gave them none, and the last id
    // moves to 3.
    ASSERT_TRUE(doc->Menus().MergeMenuFile(m_dir / "old.sbm"));
    ASSERT_EQ(doc->Menus().All().size(), 3U);
    EXPECT_EQ(doc->Menus().All()[1]->Id(), 2);
    EXPECT_EQ(doc->Menus().All()[2]->Id(), 3);
    EXPECT_EQ(doc->Menus().All()[2]->Meals().size(), 3U);
    EXPECT_EQ(doc->Menus().LastMenuId(), 3);
}

// Three kinds of damaged file are tried. Each one must fail to load with a single prompt and stay
// untouched on a close without changes. After a change, it must be kept aside as ".damaged" while
// a new file is written that reads cleanly.
TEST_F(WorkspaceMenusTest, DamagedMenuFilesAreReportedAndKeptAsideBeforeTheyAreReplaced) {
    std::vector<std::unique_ptr<CSBMenu>> menus;
    menus.push_back(std::make_unique<CSBMenu>());
    menus.push_back(std::make_unique<CSBMenu>());
    menus[0]->SetId(1);
    menus[1]->SetId(2);
    // A valid file holding two menus with ids 1 and 2, used for the truncated case.
    const std::string whole = MenuFile::ToBytes({}, 2, menus);
    const struct {
        const char* name;
        std::string bytes;
        std::size_t menusRead;
    } cases[] = {
        {"empty", "", 0},
        {"garbage", "\x13garbage garbage garbage", 0},
        {"truncated", whole.substr(0, whole.size() - 3), 1},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // Each case gets its own data folder, so the ".damaged" copy and the rewritten file of one
        // case cannot affect the next.
        m_settings.m_dataStoragePath = dir.Path().string();
        ScriptedPrompts prompts;
        CSBDocBase doc({m_settings, prompts, m_checklist});
        const auto path = dir.Write(MenuFile::kFileName, c.bytes);
        EXPECT_FALSE(doc.Menus().LoadMenuFile(path)) << c.name;
        EXPECT_EQ(doc.Menus().All().size(), c.menusRead) << c.name;
        ASSERT_EQ(prompts.Texts().size(), 1U) << c.name;
        EXPECT_NE(prompts.Texts()[0].find("It is not a valid Savorbridge file."), std::string::npos);
        // Closing with no change must leave the damaged file's bytes as they were.
        EXPECT_TRUE(doc.CanCloseFrame());
        EXPECT_EQ(AtomicFile::Read(path), c.bytes) << c.name;
        doc.Menus().AddMenu(std::make_unique<CSBMenu>());
        EXPECT_TRUE(doc.CanCloseFrame());
        // Once there is a change, closing writes a new menu file and keeps the damaged bytes
        // beside it under the ".damaged" suffix.
        EXPECT_EQ(AtomicFile::Read(path.string() + ".damaged"), c.bytes) << c.name;
        ScriptedPrompts quiet;
        // A new document reads the rewritten file without failing. It holds whatever menus were
        // recovered from the damaged bytes plus the one added.
        CSBDocBase next({m_settings, quiet, m_checklist});
        EXPECT_TRUE(next.Menus().LoadMenuFile(path)) << c.name;
        EXPECT_EQ(next.Menus().All().size(), c.menusRead + 1) << c.name;
    }
}

// A copy saved under a .pdb name is read back as the handheld menu database, with its rule, meal
// item, ids and counters intact and no prompt.
TEST_F(WorkspaceMenusTest, TheHandheldMenuDatabaseRoundTripsIdsCountersAndMeals) {
    {
        const auto doc = NewDoc();
        CSBMenu& menu = doc->Menus().AddMenu(std::make_unique<CSBMenu>());
        menu.SetRule({25, 0, 12, 0});
        menu.SetMeal("Dinner");
        menu.AddItemText("Dinner", "Roast goose", "");
        doc->Menus().AddMenu(std::make_unique<CSBMenu>());
        EXPECT_TRUE(doc->Menus().SaveMenuFileCopy(m_dir / "menus.pdb"));
    }
    const auto doc = NewDoc();
    // The counters are read from the file alone, before any menus are loaded into this document.
    const std::optional<SyncPair> stored = doc->Menus().ReadFileCounters(m_dir / "menus.pdb");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->current, 1U);
    EXPECT_EQ(stored->synchronised, 0U);
    ASSERT_TRUE(doc->Menus().LoadMenuFile(m_dir / "menus.pdb"));
    ASSERT_EQ(doc->Menus().All().size(), 2U);
    EXPECT_EQ(doc->Menus().MenuCounters().current, 1U);
    EXPECT_EQ(doc->Menus().LastMenuId(), 2);
    const CSBMenu& menu = *doc->Menus().All()[0];
    EXPECT_EQ(menu.Rule(), CMenuRule(25, 0, 12, 0));
    EXPECT_EQ(menu.FindMeal("Dinner")->Items().at(0).text, "Roast goose");
    // No prompt may appear anywhere in the round trip.
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{});
}

// A .pdb file of 78 filler bytes is refused as invalid. A file that does not exist gets a prompt
// naming it. Neither adds a menu.
TEST_F(WorkspaceMenusTest, AHandheldFileThatIsNoMenuDatabaseIsRefusedWithItsName) {
    const auto doc = NewDoc();
    m_dir.Write("book.pdb", std::string(78, 'x'));
    EXPECT_FALSE(doc->Menus().LoadMenuFile(m_dir / "book.pdb"));
    EXPECT_FALSE(doc->Menus().LoadMenuFile(m_dir / "missing.pdb"));
    ASSERT_EQ(m_prompts.Texts().size(), 2U);
    EXPECT_NE(m_prompts.Texts()[0].find("It is not a valid Savorbridge file."), std::string::npos);
    EXPECT_NE(m_prompts.Texts()[1].find("missing.pdb"), std::string::npos);
    EXPECT_TRUE(doc->Menus().All().empty());
}

// A copy goes wherever it is asked to; the menu file itself is written only
// when the menus changed, and only that clears the mark.
TEST_F(WorkspaceMenusTest, OnlySavingTheMenuFileClearsTheChangeMark) {
    const auto doc = NewDoc();
    WorkspaceMenus& menus = doc->Menus();
    menus.AddMenu(std::make_unique<CSBMenu>());
    // Writing a copy leaves the change mark set.
    ASSERT_TRUE(menus.SaveMenuFileCopy(m_dir / "copy.sbm"));
    EXPECT_TRUE(menus.MenusModified());
    ASSERT_TRUE(menus.SaveMenuFile(menus.MenuFilePath()));
    EXPECT_FALSE(menus.MenusModified());

    // With the menu file removed and the menus unchanged, SaveMenuFile still reports success but
    // writes nothing, so the file does not come back.
    std::filesystem::remove(menus.MenuFilePath());
    EXPECT_TRUE(menus.SaveMenuFile(menus.MenuFilePath()));
    EXPECT_FALSE(std::filesystem::exists(menus.MenuFilePath()));
    // A copy is written even though nothing changed, and it has the same bytes as the earlier
    // copy.
    ASSERT_TRUE(menus.SaveMenuFileCopy(m_dir / "again.sbm"));
    EXPECT_EQ(AtomicFile::Read(m_dir / "again.sbm"), AtomicFile::Read(m_dir / "copy.sbm"));
}
