// Importing a handheld's shopping list and inventory: the four outcomes of the counters, the questions, the Merge page.
#include "core/importing/HandheldImport.h"

#include "core/app/CSBDocBase.h"
#include "core/handheld/HandheldInventoryFile.h"
#include "core/handheld/HandheldShoppingFile.h"
#include "core/importing/ImportOptions.h"
#include "core/settings/CSettings.h"
#include "core/shopping/KitchenLists.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <gtest/gtest.h>

namespace {

using Row = HandheldShoppingFile::Row;
using Step = HandheldImport::Step;

// Fixture for handheld imports: the document's storage path is a fresh temporary directory, and
// the current shopping list starts as the single item "bread" with sync counters {4, 4}, which
// every test compares against the counters written into the handheld file.
class HandheldListImportTest : public ::testing::Test {
protected:
    // m_doc is declared after m_settings, m_prompts and m_checklist, so those members are already
    // constructed when m_doc is given references to them; moving m_doc above them in the class
    // would hand it unconstructed objects.
    HandheldListImportTest() : m_doc({m_settings, m_prompts, m_checklist}) {
        // The storage path is set before EnsureListsLoaded, so the lists are loaded from the
        // temporary directory.
        m_settings.m_dataStoragePath = m_dir.Path().string();
        ShoppingList& list = List();
        m_doc.Lists().EnsureListsLoaded();
        list.AddItem("1", "bread");
        // These counters are the desktop side of every comparison below: {4, 4} against a file of
        // {4, 4} asks kNoChangeQuestion, and against {6, 6} imports without asking.
        list.Sync() = {4, 4};
    }

    ShoppingList& List() { return m_doc.Lists().Current(); }

    // The handheld raises the header's modification number (the file's
    // last-synchronised counter) when it changes the list.
    // The handheld's list: "milk", and "eggs" checked off (flag 1, which the
    // desktop never writes, set here by hand).
    ImportOptions WriteList(const SyncPair& counters) {
        // Two rows in this order, so records[1] is "eggs"; the trailing 0 and the Row flags are
        // passed as the other tests need them.
        PalmDatabase database =
            HandheldShoppingFile::ToDatabase(counters,
                                             std::vector<Row>{Row{{"2", "milk", "", "", ""}, false, false},
                                                              Row{{"6", "eggs", "", "", ""}, false, false}},
                                             0)
                .database;
        // The patch is made on the converted database rather than through Row, so the import must
        // drop "eggs" by reading this byte; each test expecting only "milk" relies on it.
        database.records[1].data[1] = 1;
        const std::filesystem::path path = m_dir / "Savorbridge_Shopping_List.pdb";
        database.Save(path);
        // The options describe a shopping list from the Palm device at the file just saved;
        // callers may overwrite dataKind to test the kind check.
        ImportOptions options;
        options.dataKind = ImportOptions::ShoppingList;
        options.source = ImportOptions::PalmDevice;
        options.path = path.string();
        return options;
    }

    // Collects the item column of every row in list order, so a test can compare the whole list at
    // once.
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (const ShoppingRow& row : List().AllRows()) {
            items.push_back(row.Cell(ShoppingRow::Item));
        }
        return items;
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    CSBDocBase m_doc;
};

// Equal counters on both sides ({4, 4} and {4, 4}) ask exactly the no-change question; Yes
// replaces "bread" with the file's rows less the checked-off "eggs".
TEST_F(HandheldListImportTest, NoChangeAsksAndYesReplacesTheListWithoutTheCheckedOffRows) {
    HandheldImport import(m_doc, m_prompts);
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    EXPECT_EQ(import.ImportFromHandheld(WriteList({4, 4})), Step::Finished);
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{HandheldImport::kNoChangeQuestion});
    EXPECT_EQ(Items(), std::vector<std::string>{"milk"});
}

TEST_F(HandheldListImportTest, TheAnswerNoLeavesTheListAlone) {
    struct Case {
        SyncPair own;
        SyncPair file;
        const char* question;
    };
    // Each case gets a fresh ScriptedPrompts, so Texts() holds only that case's question; the
    // desktop counters {5, 4} ask kDesktopNewerQuestion instead.
    for (const Case& c : {Case{{4, 4}, {4, 4}, HandheldImport::kNoChangeQuestion},
                          Case{{5, 4}, {4, 4}, HandheldImport::kDesktopNewerQuestion}}) {
        ScriptedPrompts prompts;
        List().Sync() = c.own;
        HandheldImport import(m_doc, prompts);
        prompts.QueueAnswer(PromptAnswer::No);
        EXPECT_EQ(import.ImportFromHandheld(WriteList(c.file)), Step::Finished);
        EXPECT_EQ(prompts.Texts(), std::vector<std::string>{c.question});
        EXPECT_EQ(Items(), std::vector<std::string>{"bread"});
    }
}

// A file of {6, 6} against the desktop's {4, 4} imports with no question, and afterwards the
// list's counters no longer report a change.
TEST_F(HandheldListImportTest, AListChangedOnlyOnTheHandheldIsImportedWithoutAQuestion) {
    HandheldImport import(m_doc, m_prompts);
    EXPECT_EQ(import.ImportFromHandheld(WriteList({6, 6})), Step::Finished);
    EXPECT_TRUE(m_prompts.Questions().empty());
    EXPECT_EQ(Items(), std::vector<std::string>{"milk"});
    EXPECT_FALSE(List().Sync().Changed());
}

// Desktop {5, 4} and file {6, 6} both count as changed, so the import stops on the Merge page with
// one row, preset to Merge, whose mark decides the result.
TEST_F(HandheldListImportTest, AListChangedOnBothSidesGoesToTheMergePageWithOneRow) {
    List().Sync() = {5, 4};
    struct Case {
        HandheldImport::MergeChoice choice;
        std::vector<std::string> items;
    };
    for (const Case& c : {Case{HandheldImport::MergeChoice::Ignore, {"bread"}},
                          Case{HandheldImport::MergeChoice::Merge, {"bread", "milk"}},
                          Case{HandheldImport::MergeChoice::Replace, {"milk"}}}) {
        HandheldImport import(m_doc, m_prompts);
        ASSERT_EQ(import.ImportFromHandheld(WriteList({6, 6})), Step::MergePage);
        ASSERT_EQ(import.MergeRows().size(), 1U);
        EXPECT_EQ(import.MergeRows()[0].title, HandheldImport::kShoppingListRow);
        EXPECT_EQ(import.MergeRows()[0].mark, HandheldImport::MergeChoice::Merge);
        import.SetMark(0, c.choice);
        import.FinishMergePage();
        EXPECT_EQ(Items(), c.items);
        // The import changed the list and its counters, so both are put back to "bread" and {5, 4}
        // before the next case.
        List().DeleteAll();
        List().AddItem("1", "bread");
        List().Sync() = {5, 4};
    }
}

// Inventory counters {2, 2} against a file of {3, 3} import without a question, and the file's
// categories replace the existing ones.
TEST_F(HandheldListImportTest, AnInventoryFromTheHandheldReplacesTheCategories) {
    m_doc.Lists().GetInventory().Sync() = {2, 2};
    const std::filesystem::path path = m_dir / "Savorbridge_Inventory.pdb";
    const std::vector<HandheldInventoryFile::Category> categories = {{"Freezer", {{"Peas", 2, 3, "", "", "", ""}}}};
    HandheldInventoryFile::ToDatabase({3, 3}, categories, 0).database.Save(path);
    ImportOptions options;
    options.dataKind = ImportOptions::Inventory;
    options.source = ImportOptions::PalmDevice;
    options.path = path.string();
    HandheldImport import(m_doc, m_prompts);
    EXPECT_EQ(import.ImportFromHandheld(options), Step::Finished);
    const Inventory& inventory = m_doc.Lists().GetInventory();
    ASSERT_EQ(inventory.CategoryCount(), 1U);
    EXPECT_EQ(inventory.Category(0).Name(), "Freezer");
    EXPECT_EQ(inventory.Category(0).Items().at(0).name, "Peas");
}

// A shopping-list file imported as inventory fails the file check: one message naming the problem,
// StayOnFinishedPage, and the list still holds "bread".
TEST_F(HandheldListImportTest, AShoppingListWhereAnInventoryIsExpectedIsRefusedByTheCheck) {
    ImportOptions options = WriteList({6, 6});
    options.dataKind = ImportOptions::Inventory;
    HandheldImport import(m_doc, m_prompts);
    EXPECT_EQ(import.ImportFromHandheld(options), Step::StayOnFinishedPage);
    ASSERT_EQ(m_prompts.Texts().size(), 1U);
    EXPECT_NE(m_prompts.Texts()[0].find("is not a valid Palm inventory file"), std::string::npos);
    EXPECT_EQ(Items(), std::vector<std::string>{"bread"});
}

} // namespace
