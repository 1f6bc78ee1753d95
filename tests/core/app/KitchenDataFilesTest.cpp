// Tests of the kitchen lists moving with the data folder: written, merged, overwritten or opened at the new place,
// and an unreadable file there kept aside.
#include "core/app/KitchenDataFiles.h"

#include "core/app/DataFolderMove.h"
#include "core/model/TableQuantityRules.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/DamagedFile.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "core/shopping/InventoryFile.h"
#include "core/shopping/KitchenLists.h"
#include "core/shopping/ShoppingListFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using Answer = DataFolderMove::Answer;
using Texts = std::vector<std::string>;

// Only the amount and item cells are filled; the other three of the five cells stay empty.
ShoppingRow Row(const std::string& amount, const std::string& item) {
    ShoppingRow row;
    row.cells = {amount, item, "", "", ""};
    return row;
}

std::string ListBytes(const std::vector<ShoppingRow>& rows) {
    return ShoppingListFile::ToBytes({1, 0}, rows);
}

// Builds a whole inventory file holding one category with one item, used to seed a folder.
std::string InventoryBytes(const char* category, const CInvItem& item) {
    std::vector<std::unique_ptr<CInvCat>> categories;
    categories.push_back(std::make_unique<CInvCat>(category));
    categories.back()->AddItem(item);
    return InventoryFile::ToBytes({1, 0}, categories, 0, InventoryOptions());
}

// Turns rows into "amount item" strings, e.g. "2 cup Flour", so expectations compare as plain
// text.
Texts Rows(const ShoppingList& list) {
    Texts rows;
    for (const ShoppingRow& row : list.AllRows()) {
        rows.push_back(row.Cell(ShoppingRow::Amount) + " " + row.Cell(ShoppingRow::Item));
    }
    return rows;
}

// Reads the rows back from disk, so a test can check what was written and not only what is held in
// memory.
Texts Rows(const fs::path& file) {
    Texts rows;
    for (const auto& stored : ShoppingListFile::Load(file).rows) {
        rows.push_back(stored.row.Cell(ShoppingRow::Amount) + " " + stored.row.Cell(ShoppingRow::Item));
    }
    return rows;
}

Texts Items(const Inventory& inventory) {
    Texts items;
    for (const auto& category : inventory.AllCategories()) {
        for (const CInvItem& item : category->Items()) {
            items.push_back(category->Name() + "/" + item.name + " " + std::to_string(item.onHand));
        }
    }
    return items;
}

// The file is read into a fresh Inventory with Replacing, then formatted as "Category/Item
// onHand", e.g. "Pantry/Rice 2".
Texts Items(const fs::path& file) {
    Inventory read;
    read.Read(InventoryFile::Load(file).categories, Inventory::Reading::Replacing);
    return Items(read);
}

class KitchenDataFilesTest : public ::testing::Test {
protected:
    // Each test starts with an old folder holding a current list (2 cup Flour), a default list (1
    // Salt) and an inventory (Pantry/Rice, 2 on hand). The settings name that old folder as the
    // data folder.
    KitchenDataFilesTest() {
        fs::create_directories(m_old);
        m_settings.m_dataStoragePath = m_old.string();
        m_dir.Write("old/" + std::string(ShoppingListFile::kCurrentListName), ListBytes({Row("2 cup", "Flour")}));
        m_dir.Write("old/" + std::string(ShoppingListFile::kDefaultListName), ListBytes({Row("1", "Salt")}));
        m_dir.Write("old/" + std::string(InventoryFile::kFileName),
                    InventoryBytes("Pantry", {"Rice", 2, 4, "", "", "", ""}));
    }

    // A folder that holds lists of its own.
    fs::path FolderWithLists(const std::string& name) {
        // Its contents differ from the old folder's (1 cup Flour and 1 Milk, 1 Pepper, Spices/Salt
        // 1), so merged, overwritten and opened results can be told apart.
        const fs::path folder = m_dir / name;
        fs::create_directories(folder);
        AtomicFile::Write(folder / ShoppingListFile::kCurrentListName,
                          ListBytes({Row("1 cup", "Flour"), Row("1", "Milk")}));
        AtomicFile::Write(folder / ShoppingListFile::kDefaultListName, ListBytes({Row("1", "Pepper")}));
        AtomicFile::Write(folder / InventoryFile::kFileName, InventoryBytes("Spices", {"Salt", 1, 1, "", "", "", ""}));
        return folder;
    }

    // Moves with one answer to every question; the labels asked about are kept.
    bool Move(const fs::path& to, Answer answer) {
        // Every question gets the same answer. Each label asked about is recorded, so tests can
        // check which files were asked about and in what order.
        auto ask = [&](const fs::path&, const std::string& label) {
            m_asked.push_back(label);
            return answer;
        };
        // On failure the settings keep naming the old folder. Only a successful move points them
        // at the new one.
        if (!DataFolderMove(KitchenDataFiles::Describe(m_lists), ask, m_prompts).MoveTo(to)) {
            return false;
        }
        m_settings.m_dataStoragePath = to.string();
        return true;
    }

    TempDir m_dir;
    fs::path m_old = m_dir / "old";
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    UnitTables m_tables;
    // Members are initialized in declaration order. m_rules needs m_tables, and m_lists needs
    // m_settings, m_prompts and m_rules, so these declarations must stay in this order.
    TableQuantityRules m_rules{m_tables};
    KitchenLists m_lists{m_settings, m_prompts, m_rules};
    Texts m_asked;
};

} // namespace

// The target folder is empty, so no question is asked even though Merge would be the answer. All
// three files are written from the old folder's data, and the old folder keeps its copy.
TEST_F(KitchenDataFilesTest, ListsNotReadYetAreReadAndWrittenToAnEmptyFolderUnasked) {
    const fs::path to = m_dir / "new";
    ASSERT_TRUE(Move(to, Answer::Merge));
    EXPECT_TRUE(m_asked.empty());
    EXPECT_EQ(Rows(to / ShoppingListFile::kCurrentListName), Texts{"2 cup Flour"});
    EXPECT_EQ(Rows(to / ShoppingListFile::kDefaultListName), Texts{"1 Salt"});
    EXPECT_EQ(Items(to / InventoryFile::kFileName), Texts{"Pantry/Rice 2"});
    EXPECT_EQ(Rows(m_old / ShoppingListFile::kCurrentListName), Texts{"2 cup Flour"}) << "the old folder stays";
}

TEST_F(KitchenDataFilesTest, ListsAlreadyThereAreMergedOverwrittenOrOpenedAsTheUserSays) {
    // Merge adds amounts of the same item (2 cup + 1 cup Flour gives 3 cup), appends the folder's
    // staples after the old ones, and keeps both inventory categories. Overwrite keeps only the
    // old folder's data. Open takes the files already in the target as they are.
    const struct {
        const char* name;
        Answer answer;
        Texts list;
        Texts staples;
        Texts inventory;
    } cases[] = {
        {"merge", Answer::Merge, {"3 cup Flour", "1 Milk"}, {"1 Salt", "1 Pepper"}, {"Pantry/Rice 2", "Spices/Salt 1"}},
        {"overwrite", Answer::Overwrite, {"2 cup Flour"}, {"1 Salt"}, {"Pantry/Rice 2"}},
        {"open", Answer::Open, {"1 cup Flour", "1 Milk"}, {"1 Pepper"}, {"Spices/Salt 1"}},
    };
    for (const auto& c : cases) {
        // Fresh prompts and lists for each case, with the settings reset to the old folder, so
        // nothing read in an earlier case carries over.
        ScriptedPrompts prompts;
        KitchenLists lists(m_settings, prompts, m_rules);
        m_settings.m_dataStoragePath = m_old.string();
        const fs::path to = FolderWithLists(c.name);
        m_asked.clear();
        auto ask = [&](const fs::path&, const std::string& label) {
            m_asked.push_back(label);
            return c.answer;
        };
        ASSERT_TRUE(DataFolderMove(KitchenDataFiles::Describe(lists), ask, prompts).MoveTo(to)) << c.name;
        // Each case asks about all three files, always in this order: shopping list, default list,
        // inventory.
        EXPECT_EQ(m_asked, (Texts{KitchenDataFiles::kShoppingListLabel, KitchenDataFiles::kDefaultListLabel,
                                  KitchenDataFiles::kInventoryLabel}))
            << c.name;
        EXPECT_EQ(Rows(lists.Current()), c.list) << c.name;
        EXPECT_EQ(Rows(lists.Default()), c.staples) << c.name;
        EXPECT_EQ(Items(lists.GetInventory()), c.inventory) << c.name;
        // The files now in the target must match what is held in memory.
        EXPECT_EQ(Rows(to / ShoppingListFile::kCurrentListName), c.list) << c.name;
        EXPECT_EQ(Rows(to / ShoppingListFile::kDefaultListName), c.staples) << c.name;
        EXPECT_EQ(Items(to / InventoryFile::kFileName), c.inventory) << c.name;
        EXPECT_TRUE(prompts.Texts().empty()) << c.name;
    }
}

TEST_F(KitchenDataFilesTest, AFileThereIsOpenedUnaskedWhenTheListIsEmpty) {
    // Emptying the old lists means they hold no data to keep. The target's lists are therefore
    // opened without a question, and only the inventory is asked about.
    m_dir.Write("old/" + std::string(ShoppingListFile::kCurrentListName), ListBytes({}));
    m_dir.Write("old/" + std::string(ShoppingListFile::kDefaultListName), ListBytes({}));
    const fs::path to = FolderWithLists("there");
    ASSERT_TRUE(Move(to, Answer::Overwrite));
    EXPECT_EQ(m_asked, Texts{KitchenDataFiles::kInventoryLabel}) << "the inventory always counts as data";
    EXPECT_EQ(Rows(m_lists.Current()), (Texts{"1 cup Flour", "1 Milk"}));
    EXPECT_EQ(Rows(m_lists.Default()), Texts{"1 Pepper"});
}

TEST_F(KitchenDataFilesTest, AnUnreadableFileThereIsKeptAsideAndTheListWrittenInItsPlace) {
    // Neither Merge nor Open can use an unreadable file. Each one is moved to its
    // DamagedFile::AsidePath with its bytes intact, the old folder's data is written in its place,
    // and one message per file is shown (two here).
    for (const Answer answer : {Answer::Merge, Answer::Open}) {
        ScriptedPrompts prompts;
        KitchenLists lists(m_settings, prompts, m_rules);
        m_settings.m_dataStoragePath = m_old.string();
        const fs::path to = m_dir / (answer == Answer::Merge ? "merge" : "open");
        fs::create_directories(to);
        const fs::path foreign = to / ShoppingListFile::kCurrentListName;
        AtomicFile::Write(foreign, "not a list at all");
        AtomicFile::Write(to / InventoryFile::kFileName, "nor an inventory");
        const fs::path inventoryAside = DamagedFile::AsidePath(to / InventoryFile::kFileName);
        const fs::path aside = DamagedFile::AsidePath(foreign);
        // The generic lambda ignores the path and label and gives the same answer every time.
        ASSERT_TRUE(DataFolderMove(
                        KitchenDataFiles::Describe(lists), [&](auto&&...) { return answer; }, prompts)
                        .MoveTo(to));
        EXPECT_EQ(prompts.Texts().size(), 2U) << "each unreadable file is named";
        EXPECT_EQ(Rows(lists.Current()), Texts{"2 cup Flour"});
        EXPECT_EQ(Rows(foreign), Texts{"2 cup Flour"});
        EXPECT_EQ(AtomicFile::Read(aside), "not a list at all");
        EXPECT_EQ(Items(lists.GetInventory()), Texts{"Pantry/Rice 2"});
        EXPECT_EQ(Items(to / InventoryFile::kFileName), Texts{"Pantry/Rice 2"});
        EXPECT_EQ(AtomicFile::Read(inventoryAside), "nor an inventory");
    }
}
