// Exporting to a handheld: one install for all books, the live files refused, the inventory with the list, counters.
#include "core/app/HandheldExport.h"

#include "core/app/CSBDocBase.h"
#include "core/app/PalmDesktop.h"
#include "core/app/PalmInstallTool.h"
#include "core/exporting/ExportMarks.h"
#include "core/handheld/HandheldBookReader.h"
#include "core/handheld/HandheldShoppingFile.h"
#include "core/model/RecipeBookFile.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "core/shopping/InventoryFile.h"
#include "core/shopping/KitchenLists.h"
#include "core/shopping/ShoppingListFile.h"
#include "support/MemoryProfile.h"
#include "support/RecordingStarter.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"
#include "support/TwoBooks.h"

#include <gtest/gtest.h>

namespace {

using Request = HandheldExport::Request;

class HandheldExportTest : public ::testing::Test {
protected:
    // m_settings, m_prompts and m_checklist are declared before m_doc, and m_doc before m_books,
    // so each reference is to an object already built.
    HandheldExportTest() : m_doc({m_settings, m_prompts, m_checklist}), m_books(m_doc) {
        m_settings.m_dataStoragePath = (m_dir / "data").string();
        std::filesystem::create_directories(m_dir / "data");
        std::filesystem::create_directories(m_dir / "device");
        // The install tool is a one-line shell script made executable and registered in the
        // profile under kPathKey. m_starter records each start instead, so tests read its
        // arguments.
        const std::filesystem::path tool = m_dir.Write("instapp", "#!/bin/sh\n");
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        m_profile.WriteString("SettingsV4", PalmInstallTool::kPathKey, tool.string());
        // Both books get file paths inside the data folder, so an export aimed there collides with
        // an open book's own file.
        m_books.soups->SetPath(m_dir / "data" / "Soups.rcp");
        m_books.bakes->SetPath(m_dir / "data" / "Bakes.rcp");
    }

    bool Export(Request request) { return HandheldExport(m_doc, m_prompts, m_tool).Export(request); }

    void MarkBothBooks() {
        ExportMarks::SetMarked(*m_books.soups, true);
        ExportMarks::SetMarked(*m_books.bakes, true);
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    CSBDocBase m_doc;
    TwoBooks m_books;
    MemoryProfile m_profile;
    RecordingStarter m_starter;
    // m_tool is declared last because it takes the profile, prompts and starter declared above it.
    PalmInstallTool m_tool{m_profile, m_prompts, m_starter};
};

TEST_F(HandheldExportTest, TwoBooksToPalmWithoutAUserStartTheInstallToolOnceWithBoth) {
    MarkBothBooks();
    // The user "< none >" means the tool is started once, with both databases in marking order.
    // Contrast the named user "Sam" below, where nothing is started.
    ASSERT_TRUE(Export({HandheldExport::Recipes, HandheldExport::Device::Palm, m_dir / "device", "< none >"}));
    const std::filesystem::path soups = m_dir / "device" / "Soups.pdb";
    const std::filesystem::path bakes = m_dir / "device" / "Bakes.pdb";
    const UnitTables units;
    EXPECT_EQ(HandheldBookReader::Load(soups, units)->Title(), "Soups");
    EXPECT_EQ(HandheldBookReader::Load(bakes, units)->Title(), "Bakes");
    ASSERT_EQ(m_starter.starts.size(), 1U);
    EXPECT_EQ(m_starter.starts[0].arguments, (std::vector<std::string>{soups.string(), bakes.string()}));
}

TEST_F(HandheldExportTest, BooksIntoAUsersInstallFolderStartNothing) {
    MarkBothBooks();
    ASSERT_TRUE(Export({HandheldExport::Recipes, HandheldExport::Device::Palm, m_dir / "device", "Sam"}));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "device" / "Soups.pdb"));
    EXPECT_TRUE(m_starter.starts.empty());
}

// Every node of an exported book counts as synchronised; the book is saved
// again because its counters changed, and the database carries them.
TEST_F(HandheldExportTest, AnExportedBookIsSynchronisedAndMarkedModifiedOnlyWhenThatChangedIt) {
    ExportMarks::SetMarked(*m_books.soups, true);
    // Only the tomato's counters are out of step, so exporting raises its synchronised value to 4
    // and that change marks the soups modified. The second export changes no counter and leaves
    // the book unmodified. Bakes is not marked and stays unmodified.
    m_books.tomato->Sync() = {4, 2};
    m_books.soups->Sync() = {3, 3};
    ASSERT_TRUE(Export({HandheldExport::Recipes, HandheldExport::Device::Palm, m_dir / "device", "Sam"}));
    EXPECT_EQ(m_books.tomato->Sync().synchronised, 4U);
    EXPECT_TRUE(m_books.soups->Modified());
    EXPECT_FALSE(m_books.bakes->Modified());
    EXPECT_FALSE(ExportMarks::AnyMarked({m_books.soups})) << "the marks go once the book is written";

    m_books.soups->SetModified(false);
    ExportMarks::SetMarked(*m_books.soups, true);
    ASSERT_TRUE(Export({HandheldExport::Recipes, HandheldExport::Device::Palm, m_dir / "device", "Sam"}));
    EXPECT_FALSE(m_books.soups->Modified());
}

TEST_F(HandheldExportTest, ABookToAPocketPcFolderIsACopyWithoutDeletedIds) {
    ExportMarks::SetMarked(*m_books.soups, true);
    // Deleted id 77 is dropped from the exported copy, while the book in memory keeps it.
    m_books.soups->AddDeletedId(77);
    ASSERT_TRUE(Export({HandheldExport::Recipes, HandheldExport::Device::PocketPc, m_dir / "device", ""}));
    const auto copy = RecipeBookFile::Load(m_dir / "device" / "Soups.rcp", {});
    ASSERT_NE(copy.book, nullptr);
    EXPECT_TRUE(copy.book->DeletedIds().empty());
    EXPECT_EQ(m_books.soups->DeletedIds(), std::vector<std::uint32_t>{77});
    EXPECT_TRUE(m_starter.starts.empty());
}

TEST_F(HandheldExportTest, ABookIntoTheFolderOfItsOwnFileIsRefusedWithMessage586) {
    ExportMarks::SetMarked(*m_books.soups, true);
    // Exporting into the data folder would overwrite Soups.rcp, the open book's own file. Since
    // that file was never saved, its absence afterwards shows the refusal wrote nothing.
    EXPECT_FALSE(Export({HandheldExport::Recipes, HandheldExport::Device::PocketPc, m_dir / "data", ""}));
    ASSERT_EQ(m_prompts.Texts().size(), 1U);
    EXPECT_EQ(m_prompts.Texts()[0], "An open recipe book already exists in the file:\n" +
                                        (m_dir / "data" / "Soups.rcp").string() +
                                        "\n\nYou can simply copy it to your PocketPC device directly. See the Help "
                                        "for more information.");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data" / "Soups.rcp"));
}

TEST_F(HandheldExportTest, TheShoppingListTakesTheInventoryWithItToAPocketPc) {
    m_doc.Lists().EnsureListsLoaded();
    m_doc.Lists().Current().AddItem("2", "eggs");
    ASSERT_TRUE(Export({HandheldExport::ShoppingList, HandheldExport::Device::PocketPc,
                        m_dir / "device" / "SavorbridgeShoppingList.sbs", ""}));
    // The inventory file appears beside the list under its own fixed name, though only the list
    // was asked for.
    EXPECT_EQ(ShoppingListFile::Load(m_dir / "device" / "SavorbridgeShoppingList.sbs").rows.size(), 1U);
    EXPECT_EQ(InventoryFile::Load(m_dir / "device" / "SavorbridgeInventory.sbi").categories.size(), 4U);
    EXPECT_TRUE(m_starter.starts.empty());
}

// The install tool gets the inventory too: written beside the list, it
// would otherwise never reach the handheld.
TEST_F(HandheldExportTest, TheShoppingListToPalmHandsTheToolTheListAndTheInventory) {
    m_doc.Lists().EnsureListsLoaded();
    m_doc.Lists().Current().AddItem("2", "eggs");
    const std::filesystem::path list = m_dir / "device" / "SavorbridgeShoppingList.pdb";
    ASSERT_TRUE(Export({HandheldExport::ShoppingList, HandheldExport::Device::Palm, list, ""}));
    EXPECT_EQ(HandheldShoppingFile::Load(list).rows.size(), 1U);
    ASSERT_EQ(m_starter.starts.size(), 1U);
    EXPECT_EQ(m_starter.starts[0].arguments,
              (std::vector<std::string>{list.string(), (m_dir / "device" / "SavorbridgeInventory.pdb").string()}));
}

TEST_F(HandheldExportTest, WithoutShowAfterExportTheToolIsNotStartedForLists) {
    const std::filesystem::path inventory = m_dir / "device" / "SavorbridgeInventory.pdb";
    Request request{HandheldExport::Inventory, HandheldExport::Device::Palm, inventory, ""};
    // With showAfterExport cleared the file is still written, but the tool is not started.
    request.showAfterExport = false;
    ASSERT_TRUE(Export(request));
    EXPECT_TRUE(std::filesystem::exists(inventory));
    EXPECT_TRUE(m_starter.starts.empty());
}

TEST_F(HandheldExportTest, TheLiveFilesAreRefusedWithTheirMessages) {
    struct Case {
        HandheldExport::DataKind data;
        std::filesystem::path path;
        const char* text;
    };
    m_doc.Menus().AddMenu(std::make_unique<CSBMenu>());
    const KitchenLists& lists = m_doc.Lists();
    // The menus file, shopping list and inventory paths the workspace uses are each refused as
    // export targets, and none of them may be created.
    for (const Case& c : {Case{HandheldExport::MenuData, m_doc.Menus().MenuFilePath(), HandheldExport::kMenusExist},
                          Case{HandheldExport::ShoppingList, lists.ShoppingListPath(), HandheldExport::kListExists},
                          Case{HandheldExport::Inventory, lists.InventoryPath(), HandheldExport::kInventoryExists}}) {
        // A fresh ScriptedPrompts per case keeps each message count to that case alone. Only the
        // first 30 characters of each message are compared.
        ScriptedPrompts prompts;
        EXPECT_FALSE(
            HandheldExport(m_doc, prompts, m_tool).Export({c.data, HandheldExport::Device::PocketPc, c.path, ""}));
        ASSERT_EQ(prompts.Texts().size(), 1U);
        EXPECT_EQ(prompts.Texts()[0].substr(0, 30), std::string(c.text).substr(0, 30));
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.path;
    }
}

TEST_F(HandheldExportTest, MenusWrittenForTheHandheldAreSynchronisedAndSavedAgain) {
    m_doc.Menus().AddMenu(std::make_unique<CSBMenu>());
    // Saving before the export leaves the menu counters changed. The export brings them level,
    // writes the current value into the database header as synchronised, and marks the menus
    // modified so they are saved again.
    m_doc.Menus().SaveMenuFile(m_doc.Menus().MenuFilePath());
    ASSERT_TRUE(m_doc.Menus().MenuCounters().Changed());
    const std::filesystem::path path = m_dir / "device" / "SavorbridgeMenu.pdb";
    ASSERT_TRUE(Export({HandheldExport::MenuData, HandheldExport::Device::Palm, path, "Sam"}));
    EXPECT_FALSE(m_doc.Menus().MenuCounters().Changed());
    EXPECT_TRUE(m_doc.Menus().MenusModified());
    EXPECT_EQ(PalmDatabase::LoadHeader(path).Counters().synchronised, m_doc.Menus().MenuCounters().current);
}

} // namespace
