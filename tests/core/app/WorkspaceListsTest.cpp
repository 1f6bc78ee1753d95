// Tests of the workspace's shopping list and inventory: written when the program closes, only when they changed.
#include "DataFolderWorkspace.h"
#include "core/app/CSBDocBase.h"
#include "core/settings/CSettings.h"
#include "core/shopping/InventoryFile.h"
#include "core/shopping/ShoppingListFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <gtest/gtest.h>

namespace {

class WorkspaceListsTest : public DataFolderWorkspace {};

} // namespace

// Two scopes over one data folder: the first document makes changes and closes, then a fresh
// document reads back whatever the close wrote.
TEST_F(WorkspaceListsTest, ClosingTheProgramWritesTheChangedListAndInventory) {
    {
        const auto doc = NewDoc();
        doc->Lists().LoadShoppingList();
        // Closing with nothing changed succeeds and creates neither file, so any file found later
        // comes from the changes below.
        EXPECT_TRUE(doc->CanCloseFrame());
        EXPECT_FALSE(std::filesystem::exists(m_dir / ShoppingListFile::kCurrentListName));
        EXPECT_FALSE(std::filesystem::exists(m_dir / InventoryFile::kFileName));

        doc->Lists().Current().AddItem("2 cup", "flour");
        doc->Lists().GetInventory().Category(0).AddItem({"Rice", 1, 3, "", "", "", ""});
        // Adding an inventory item is followed by an explicit SetModified; the test marks the
        // inventory as changed itself before closing.
        doc->Lists().GetInventory().SetModified();
        EXPECT_TRUE(doc->CanCloseFrame());
    }
    const auto doc = NewDoc();
    doc->Lists().LoadShoppingList();
    ASSERT_EQ(doc->Lists().Current().RowCount(), 1U);
    EXPECT_EQ(doc->Lists().Current().Row(0).Cell(ShoppingRow::Amount), "2 cup");
    EXPECT_EQ(doc->Lists().GetInventory().Category(0).Items().at(0).name, "Rice");
    // An inventory that was just read back counts as unchanged.
    EXPECT_FALSE(doc->Lists().GetInventory().Modified());
}
