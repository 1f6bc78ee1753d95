// Tests of the Options dialog's Shopping and Inventory pages: the default list and the inventory's options and
// categories edited with scripted input, through OK and Cancel.
#include "core/platform/AtomicFile.h"
#include "core/settings/CSettings.h"
#include "core/shopping/InventoryFile.h"
#include "core/shopping/ShoppingListFile.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CClrButton.h"
#include "gui/controls/CInPlaceEdit.h"
#include "gui/lists/CInventoryView.h"
#include "gui/lists/COptionsInventory.h"
#include "gui/lists/COptionsShoppingPP.h"
#include "gui/lists/CShoppingListCtrl.h"
#include "gui/options/COptionsDlg.h"
#include "gui/platform/QtProfile.h"
#include "gui/support/GridEditor.h"
#include "gui/support/OptionsDialogDriver.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;

namespace {

// Shows the dialog first, then switches to the page whose caption matches.
void Show(COptionsDlg& dialog, const char* caption) {
    dialog.show();
    dialog.SetActivePage(dialog.FindPage(caption));
}

// Types the text into the list's open editor and closes it.
void TypeIntoOpenEditor(QListWidget& list, const QString& text) {
    // An editor closed before goes only later: the open one is the one shown.
    QLineEdit* editor = nullptr;
    // Keeps the last visible line edit, so an editor that is closed but not yet deleted is passed
    // over.
    for (QLineEdit* candidate : list.viewport()->findChildren<QLineEdit*>()) {
        editor = candidate->isVisible() ? candidate : editor;
    }
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Category names in inventory order, for comparing whole lists.
std::vector<std::string> Names(const Inventory& inventory) {
    std::vector<std::string> names;
    for (const auto& category : inventory.AllCategories()) {
        names.push_back(category->Name());
    }
    return names;
}

// Each row becomes "amount item" joined by a space, so a row with no item reads as "1 ".
std::vector<std::string> Items(const ShoppingList& list) {
    std::vector<std::string> items;
    for (const ShoppingRow& row : list.AllRows()) {
        items.push_back(row.Cell(ShoppingRow::Amount) + " " + row.Cell(ShoppingRow::Item));
    }
    return items;
}

class ListsOptionsPagesTest : public ::testing::Test {
protected:
    // m_profile needs m_dir, and m_doc needs m_settings, m_prompts and m_profile; declaration
    // order builds these first, and the settings path is set only afterwards in the body.
    ListsOptionsPagesTest()
        : m_profile(QString::fromStdString((m_dir / "Savorbridge.conf").string())),
          m_doc(std::make_unique<CSavorbridgeDoc>(m_settings, m_prompts, &m_profile)) {
        m_settings.m_dataStoragePath = m_dir.Path().string();
        ShoppingRow salt;
        salt.cells = {"1 lb", "Salt", "3", "", ""};
        // The default list on disk holds one Salt row whose aisle cell is "3".
        m_dir.Write(ShoppingListFile::kDefaultListName, ShoppingListFile::ToBytes({4, 2}, {salt}));
        // Rice goes into the first category and Oats into the second, then the inventory is marked
        // changed and saved, so its file holds both items before any test starts.
        Inventory& inventory = m_doc->Lists().GetInventory();
        inventory.Category(0).AddItem({"Rice", 2, 4, "", "", "", ""});
        inventory.Category(1).AddItem({"Oats", 1, 1, "", "", "", ""});
        inventory.SetModified();
        m_doc->Lists().SaveInventory();
        // Instead of running the options dialog, the document hands it to m_script, whose return
        // value stands as the dialog's result; each test sets m_script before calling OnOptions.
        m_doc->SetOptionsDialogRunner([this](QDialog& dialog) { return m_script(static_cast<COptionsDlg&>(dialog)); });
    }

    // Raw bytes, so that after a Cancel the files can be compared byte for byte.
    std::string DefaultFile() const { return AtomicFile::Read(m_dir / ShoppingListFile::kDefaultListName); }
    std::string InventoryFileBytes() const { return AtomicFile::Read(m_dir / InventoryFile::kFileName); }
    Inventory& GetInventory() { return m_doc->Lists().GetInventory(); }

    TempDir m_dir;
    QtProfile m_profile;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    std::unique_ptr<CSavorbridgeDoc> m_doc;
    std::function<int(COptionsDlg&)> m_script;
};

} // namespace

TEST_F(ListsOptionsPagesTest, TheDefaultListIsEditedOnTheShoppingPageAndWrittenOnOk) {
    m_script = [](COptionsDlg& dialog) {
        Show(dialog, "Shopping");
        // The page starts from the saved default list, so its single row is Salt.
        auto& page = *Find<COptionsShoppingPP>(dialog, "shoppingPage");
        EXPECT_EQ(page.Grid().GetRowCount(), 1);
        EXPECT_EQ(page.Grid().GetCellText(0, ShoppingRow::Item), "Salt");
        Find<QPushButton>(dialog, "insertItem")->click();
        CInPlaceEdit* editor = OpenGridEditor(page.Grid());
        // A new row gets amount "1", which is why the list reads "1 Eggs".
        EXPECT_NE(editor, nullptr) << "a new row opens its item for editing";
        QTest::keyClicks(editor, "Eggs");
        QTest::keyClick(editor, Qt::Key_Return);
        return Press(dialog, "ok");
    };
    // OnOptions returns true when the script presses OK.
    ASSERT_TRUE(m_doc->OnOptions(-1));
    EXPECT_EQ(Items(m_doc->Lists().Default()), (std::vector<std::string>{"1 lb Salt", "1 Eggs"}));
    const auto saved = ShoppingListFile::Load(m_dir / ShoppingListFile::kDefaultListName);
    ASSERT_EQ(saved.rows.size(), 2U);
    EXPECT_EQ(saved.rows[1].row.Cell(ShoppingRow::Item), "Eggs");
    // Salt keeps its aisle "3" through the edit and the save.
    EXPECT_EQ(saved.rows[0].row.Cell(ShoppingRow::Aisle), "3") << "the other cells travel with the row";

    // Opened again, the page shows what was kept.
    m_script = [](COptionsDlg& dialog) {
        EXPECT_EQ(Find<COptionsShoppingPP>(dialog, "shoppingPage")->Grid().GetRowCount(), 2);
        return Press(dialog, "cancel");
    };
    m_doc->OnOptions(-1);
}

// The delete button follows the row count: it is disabled once the only row is gone and enabled
// again by a new row.
TEST_F(ListsOptionsPagesTest, DeleteIsOfferedOnlyWhileTheDefaultListHasRows) {
    m_script = [](COptionsDlg& dialog) {
        Show(dialog, "Shopping");
        auto& page = *Find<COptionsShoppingPP>(dialog, "shoppingPage");
        auto* remove = Find<QPushButton>(dialog, "deleteItem");
        EXPECT_TRUE(remove->isEnabled());
        page.Grid().SelectRow(0, true);
        remove->click();
        EXPECT_EQ(page.Grid().GetRowCount(), 0);
        EXPECT_FALSE(remove->isEnabled());
        Find<QPushButton>(dialog, "insertItem")->click();
        // Escape closes the new row's editor but keeps the row, with amount 1 and no item, which
        // is why the list ends as "1 ".
        QTest::keyClick(OpenGridEditor(page.Grid()), Qt::Key_Escape);
        EXPECT_TRUE(remove->isEnabled());
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    EXPECT_EQ(Items(m_doc->Lists().Default()), std::vector<std::string>{"1 "});
}

// Edits are made on both pages, including renaming, deleting and adding categories, and then the
// dialog is cancelled.
TEST_F(ListsOptionsPagesTest, CancelLeavesTheDefaultListAndTheInventoryAsTheyWere) {
    const std::string defaultBefore = DefaultFile();
    const std::string inventoryBefore = InventoryFileBytes();
    const InventoryOptions optionsBefore = GetInventory().Options();
    m_script = [](COptionsDlg& dialog) {
        Show(dialog, "Shopping");
        auto& page = *Find<COptionsShoppingPP>(dialog, "shoppingPage");
        page.Grid().SelectRow(0, true);
        Find<QPushButton>(dialog, "deleteItem")->click();
        Show(dialog, "Inventory");
        Find<QCheckBox>(dialog, "showExtra")->setChecked(true);
        Find<QComboBox>(dialog, "replenish")->setCurrentIndex(5);
        auto* categories = Find<QListWidget>(dialog, "categories");
        categories->item(0)->setText("Larder");
        categories->setCurrentRow(1);
        Find<QPushButton>(dialog, "deleteCategory")->click();
        Find<QPushButton>(dialog, "newCategory")->click();
        return Press(dialog, "cancel");
    };
    // Cancel makes OnOptions return false and leaves the names, items, options and modified flag
    // as they were before the dialog opened.
    EXPECT_FALSE(m_doc->OnOptions(-1));
    EXPECT_EQ(Items(m_doc->Lists().Default()), std::vector<std::string>{"1 lb Salt"});
    EXPECT_EQ(Names(GetInventory()), (std::vector<std::string>{"Pantry", "Bulk", "Canned Food", "Misc."}));
    EXPECT_EQ(GetInventory().Category(1).Items().size(), 1U);
    EXPECT_EQ(GetInventory().Options(), optionsBefore);
    EXPECT_FALSE(GetInventory().Modified());
    // Saving everything after the cancel must write the same bytes the files held before.
    m_doc->Lists().SaveAll();
    EXPECT_EQ(DefaultFile(), defaultBefore);
    EXPECT_EQ(InventoryFileBytes(), inventoryBefore);
}

// The script flips five check boxes, picks replenish entry 5, sets a green colour and types 25 as
// the percent, then the test reads the saved file back.
TEST_F(ListsOptionsPagesTest, TheInventoryOptionsRoundTripThroughTheInventoryFile) {
    m_script = [](COptionsDlg& dialog) {
        Show(dialog, "Inventory");
        auto* lowStock = Find<QCheckBox>(dialog, "lowStock");
        EXPECT_TRUE(lowStock->isChecked()) << "red is on from the start";
        EXPECT_EQ(Find<QSpinBox>(dialog, "lowStockPercent")->value(), 10);
        for (const char* box : {"showExtra", "addWhenUsing", "removeWhenAdding", "transfer", "whatCanIMake"}) {
            auto* check = Find<QCheckBox>(dialog, box);
            // Each box is flipped from its starting state; the file shows showExtra turned on and
            // the other four turned off.
            check->setChecked(!check->isChecked());
        }
        Find<QComboBox>(dialog, "replenish")->setCurrentIndex(5);
        Find<CClrButton>(dialog, "lowStockColor")->SetColor(Rgb(0, 128, 0));
        auto* percent = Find<QSpinBox>(dialog, "lowStockPercent");
        percent->selectAll();
        QTest::keyClicks(percent, "25");
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    ASSERT_TRUE(m_doc->Lists().SaveInventory());
    const InventoryOptions read = InventoryFile::Load(m_dir / InventoryFile::kFileName).options;
    EXPECT_TRUE(read.showExtraColumns);
    EXPECT_FALSE(read.addWhenUsing);
    EXPECT_FALSE(read.removeWhenAdding);
    EXPECT_FALSE(read.transferWithShoppingList);
    EXPECT_FALSE(read.useForWhatCanIMake);
    // Combo entry 5 comes back as a replenish factor of 5, and ReplenishAmount reads 10.
    EXPECT_EQ(read.replenishFactor, 5);
    EXPECT_EQ(read.ReplenishAmount(), 10);
    EXPECT_EQ(read.lowStockPercent, 25);
    EXPECT_EQ(read.lowStockColor, Rgb(0, 128, 0));

    // Low stock turned off stores no colour; turned on again it offers the colour it had.
    m_script = [](COptionsDlg& dialog) {
        Show(dialog, "Inventory");
        Find<QCheckBox>(dialog, "lowStock")->setChecked(false);
        EXPECT_FALSE(Find<QSpinBox>(dialog, "lowStockPercent")->isEnabled());
        EXPECT_FALSE(Find<CClrButton>(dialog, "lowStockColor")->isEnabled());
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    // With low stock off, the colour stored is kNoColor, not the green set earlier.
    EXPECT_EQ(GetInventory().Options().lowStockColor, kNoColor);
    m_script = [](COptionsDlg& dialog) {
        Show(dialog, "Inventory");
        EXPECT_FALSE(Find<QCheckBox>(dialog, "lowStock")->isChecked());
        Find<QCheckBox>(dialog, "lowStock")->setChecked(true);
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    // Turning low stock back on gives red, not the green saved before it was turned off.
    EXPECT_EQ(GetInventory().Options().lowStockColor, Rgb(255, 0, 0));
}

// The spin box refuses a key that would leave its 1 to 100 range, so the value is whatever the
// keys before it had built.
TEST_F(ListsOptionsPagesTest, APercentOutsideOneToAHundredIsRefusedWhereItIsTyped) {
    const struct {
        const char* typed;
        int kept;
    } cases[] = {{"150", 15}, {"1000", 100}, {"-5", 5}, {"abc", 10}};
    for (const auto& c : cases) {
        m_script = [&](COptionsDlg& dialog) {
            Show(dialog, "Inventory");
            auto* percent = Find<QSpinBox>(dialog, "lowStockPercent");
            percent->setFocus();
            percent->selectAll();
            QTest::keyClicks(percent, c.typed);
            EXPECT_EQ(percent->value(), c.kept) << c.typed;
            return Press(dialog, "ok");
        };
        ASSERT_TRUE(m_doc->OnOptions(-1));
        EXPECT_EQ(GetInventory().Options().lowStockPercent, c.kept) << c.typed;
        // The options are reset after each case so that the next case starts from 10 again.
        GetInventory().SetOptions(InventoryOptions());
    }
}

TEST_F(ListsOptionsPagesTest, CategoriesAreRenamedAddedAndDeletedKeepingTheItemsOfThoseKept) {
    // The view is set to show category 1 before the dialog runs, to check that the renames keep
    // that choice.
    CInventoryView view(*m_doc);
    GetInventory().SetCurrentCategory(1);
    view.RefillCategories();
    m_script = [](COptionsDlg& dialog) {
        Show(dialog, "Inventory");
        auto* categories = Find<QListWidget>(dialog, "categories");
        categories->setCurrentRow(1);
        categories->editItem(categories->currentItem());
        TypeIntoOpenEditor(*categories, "Cereals");
        Find<QPushButton>(dialog, "newCategory")->click();
        // A new category starts with the name "category".
        EXPECT_EQ(categories->currentItem()->text(), "category");
        TypeIntoOpenEditor(*categories, "Spices");
        categories->setCurrentRow(2);
        Find<QPushButton>(dialog, "deleteCategory")->click();
        // A name wiped out is not taken: the category keeps a name.
        categories->item(2)->setText(" ");
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    // Items stay with the categories kept: Rice stays in Pantry, Oats moves with the rename to
    // Cereals, and the newly added Spices is empty.
    EXPECT_EQ(Names(GetInventory()), (std::vector<std::string>{"Pantry", "Cereals", "category", "Spices"}));
    EXPECT_EQ(GetInventory().Category(0).Items().at(0).name, "Rice");
    EXPECT_EQ(GetInventory().Category(1).Items().at(0).name, "Oats");
    EXPECT_TRUE(GetInventory().Category(3).Items().empty());
    EXPECT_TRUE(GetInventory().Modified());
    // The view shows the new names and still the category it showed.
    EXPECT_EQ(view.Categories().itemText(1), "Cereals");
    // The view's combo is refilled with the new names and stays on category 1.
    EXPECT_EQ(view.Categories().currentIndex(), 1);
    EXPECT_EQ(view.Categories().count(), 6) << "four categories, All and Edit Categories...";
}

// The first run leaves Shopping as the page shown last, so the second run can show that Edit
// Categories opens on the Inventory page anyway.
TEST_F(ListsOptionsPagesTest, EditCategoriesOpensTheOptionsOnTheInventoryPageWhateverWasShownLast) {
    m_script = [](COptionsDlg& dialog) {
        Show(dialog, "Shopping");
        return Press(dialog, "cancel");
    };
    m_doc->OnOptions(-1);
    bool onInventory = false;
    m_script = [&onInventory](COptionsDlg& dialog) {
        onInventory = dialog.ActivePageIndex() == dialog.FindPage("Inventory");
        return Press(dialog, "cancel");
    };
    CInventoryView view(*m_doc);
    // This wires the view's request to open the options by the Inventory page's caption, as the
    // test needs it.
    QObject::connect(&view, &CInventoryView::inventoryOptionsRequested, m_doc.get(),
                     [this] { m_doc->OnOptions(QString(COptionsInventory::kCaption)); });
    view.Categories().setCurrentIndex(view.Categories().count() - 1);
    EXPECT_TRUE(onInventory);
}

TEST_F(ListsOptionsPagesTest, TheLastCategoryCannotBeDeleted) {
    m_script = [](COptionsDlg& dialog) {
        Show(dialog, "Inventory");
        auto* categories = Find<QListWidget>(dialog, "categories");
        auto* remove = Find<QPushButton>(dialog, "deleteCategory");
        // Row 0 is deleted for as long as the button stays enabled; the button is disabled once
        // one category is left.
        while (remove->isEnabled()) {
            categories->setCurrentRow(0);
            remove->click();
        }
        EXPECT_EQ(categories->count(), 1);
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    // Deleting from the front leaves the last of the four categories, Misc.
    EXPECT_EQ(Names(GetInventory()), std::vector<std::string>{"Misc."});
}
