// Tests of the wizards' handheld pages: the export's Palm user and folder, the handheld export, the Merge page.
#include "core/app/PalmDesktop.h"
#include "core/app/PalmInstallTool.h"
#include "core/commands/CommandIds.h"
#include "core/exporting/ExportMarks.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/handheld/HandheldShoppingFile.h"
#include "core/importing/ImportOptions.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/wizards/CExportWiz.h"
#include "gui/wizards/CImportWiz.h"
#include "gui/wizards/ExportBookListModel.h"
#include "gui/wizards/ExportWizard.h"
#include "gui/wizards/ImportWizard.h"
#include "gui/wizards/MergeRowModel.h"
#include "support/MemoryProfile.h"
#include "support/RecordingStarter.h"
#include "support/ScriptedPrompts.h"
#include "support/SynchronisedBook.h"
#include "support/TempDir.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using State = ExportWizardState;
using Choice = HandheldImport::MergeChoice;

// The fixture builds a temporary data folder and a Palm data folder holding two users, Alex and
// Sam, each with install and backup folders. It also sets up an executable stub install tool and a
// recording program starter, so no real program is ever launched.
class HandheldWizardTest : public ::testing::Test {
protected:
    // m_doc is built from m_settings, m_prompts and m_profile, so those members must stay declared
    // before it.
    HandheldWizardTest() : m_doc(m_settings, m_prompts, &m_profile) {
        m_settings.m_showAfterExport = 1;
        m_settings.m_dataStoragePath = (m_dir / "data").string();
        std::filesystem::create_directories(m_dir / "data");
        for (const char* user : {"Alex", "Sam"}) {
            std::filesystem::create_directories(m_dir / "palm" / user / PalmDesktop::kInstall);
            std::filesystem::create_directories(m_dir / "palm" / user / PalmDesktop::kBackup);
        }
        // Pointing the profile at the temporary palm folder is what makes Alex and Sam appear as
        // Palm users.
        PalmDesktop(m_profile).SetDataFolder(m_dir / "palm");
        // The install tool is a do-nothing script made executable and stored under the profile key
        // the export reads. Its launches go to m_starter, so tests count starts instead of running
        // it.
        const std::filesystem::path tool = m_dir.Write("instapp", "#!/bin/sh\n");
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        m_profile.WriteString("SettingsV4", PalmInstallTool::kPathKey, tool.string());
        m_doc.SetProgramStarter(m_starter);
        // Options() is assigned through, so its values outlive a wizard run; resetting it keeps
        // one test's import choices out of the next.
        ImportWizard::Options() = {};
    }

    // The runner shows the sheet, lets the script drive it, and reports success only if the sheet
    // ended Accepted. The script is captured by reference, so it is only valid while OnCommand
    // below is running.
    void RunExport(const std::function<void(ExportWizard&)>& script) {
        m_doc.SetExportWizardRunner([&](ExportWizard& wizard) {
            wizard.Sheet().show();
            script(wizard);
            return wizard.Sheet().result() == QDialog::Accepted;
        });
        ASSERT_TRUE(m_doc.OnCommand(CommandId::kExport));
    }

    // The runner casts the dialog to CGenericPS, so the import command must hand over a
    // CGenericPS. The script's return value becomes the dialog result.
    void RunImport(const std::function<int(CGenericPS&)>& script) {
        m_doc.SetImportDialogRunner([&](QDialog& dialog) {
            auto& sheet = static_cast<CGenericPS&>(dialog);
            sheet.show();
            return script(sheet);
        });
        ASSERT_TRUE(m_doc.OnCommand(CommandId::kImport));
    }

    // Pages are searched by object name, so the names here are the choice keywords; a missing name
    // gives nullptr and the click then fails.
    static QPushButton* Button(ExportWizard& wizard, int page, const char* name) {
        return wizard.Page(page)->findChild<QPushButton*>(name);
    }

    // Active pages are compared by template id, which stays stable while sheet indices can shift.
    static int ActivePage(CGenericPS& sheet) { return sheet.Page(sheet.ActivePageIndex())->TemplateId(); }

    static CImportWiz* ImportPage(CGenericPS& sheet, int templateId) {
        return static_cast<CImportWiz*>(sheet.Page(sheet.FindPage(templateId)));
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    MemoryProfile m_profile;
    CSavorbridgeDoc m_doc;
    RecordingStarter m_starter;
};

// The File menu's handheld exports open the wizard on their data and device.
TEST_F(HandheldWizardTest, AHandheldExportOfTheFileMenuOpensTheWizardOnItsDataAndDevice) {
    // Each case pairs a File-menu command with the data choice and device choice the wizard must
    // open on.
    const struct {
        int id;
        int data;
        int target;
    } cases[] = {
        {CommandId::kPalmExportInventory, State::Inventory, State::Palm},
        {CommandId::kPocketPcExportInventory, State::Inventory, State::PocketPc},
    };
    for (const auto& c : cases) {
        // -2 differs from every real choice and from -1 (none), so a runner that never ran fails
        // the checks.
        int data = -2;
        int target = -2;
        m_doc.SetExportWizardRunner([&](ExportWizard& wizard) {
            CGenericPS& sheet = wizard.Sheet();
            sheet.show();
            data = wizard.Page(State::kWhatPage)->Choice();
            // The Where page is made active before its choice is read.
            sheet.SetActivePage(sheet.FindPage(State::kWherePage));
            target = wizard.Page(State::kWherePage)->Choice();
            // Rejecting and returning false closes the wizard without exporting anything.
            sheet.reject();
            return false;
        });
        ASSERT_TRUE(m_doc.OnCommand(c.id)) << c.id;
        EXPECT_EQ(data, c.data) << c.id;
        EXPECT_EQ(target, c.target) << c.id;
    }
}

// With two users and no saved user the combo offers both after "< none >"
// and selects "< none >"; a user moves the file into the user's install
// folder, and "< none >" back to the current directory.
TEST_F(HandheldWizardTest, ThePalmPageListsTheUsersAndTheirInstallFolderFollowsTheChoice) {
    m_doc.Lists().EnsureListsLoaded();
    // One list row gives the shopping export something to write; row 1U is checked after Finish.
    m_doc.Lists().Current().AddItem("2", "eggs");
    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_SHOP"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_PALM"), Qt::LeftButton);
        // Shopping data to Palm goes straight from Where to Finished, with no book page between.
        ASSERT_EQ(ActivePage(wizard.Sheet()), State::kFinishedPage);
        CExportWiz* finished = wizard.Page(State::kFinishedPage);
        QComboBox* users = finished->PalmUsers();
        ASSERT_TRUE(users->isVisibleTo(finished));
        // The count is 3: "< none >" plus the two users, with "< none >" selected because no user
        // is saved.
        ASSERT_EQ(users->count(), 3);
        EXPECT_EQ(users->itemText(0), "< none >");
        EXPECT_EQ(users->itemText(1), "Alex");
        EXPECT_EQ(users->itemText(2), "Sam");
        EXPECT_EQ(users->currentIndex(), 0);
        EXPECT_TRUE(finished->PathEdit()->text().endsWith("/SavorbridgeShoppingList.pdb"));
        EXPECT_TRUE(finished->Summary()->toPlainText().contains(
            "The Inventory data will also be exported to the same location."));

        // setCurrentIndex does not emit activated, so the signal is emitted by hand to act as a
        // user pick.
        users->setCurrentIndex(2);
        emit users->activated(2);
        const std::filesystem::path install = m_dir / "palm" / "Sam" / "Install";
        EXPECT_EQ(finished->PathEdit()->text().toStdString(), (install / "SavorbridgeShoppingList.pdb").string());
        EXPECT_TRUE(finished->Summary()->toPlainText().contains("NOTE: Exporting to a Palm user"));

        users->setCurrentIndex(0);
        emit users->activated(0);
        // Choosing "< none >" puts the same file name back into the current directory.
        EXPECT_EQ(finished->PathEdit()->text().toStdString(),
                  (std::filesystem::current_path() / "SavorbridgeShoppingList.pdb").string());

        // The profile now points at a missing folder, so the refilled combo can only come from the
        // folder picked through the queued file answer.
        PalmDesktop(m_profile).SetDataFolder(m_dir / "nowhere");
        m_prompts.QueueFiles({m_dir / "palm"});
        finished->PalmFolderButton()->click();
        EXPECT_EQ(users->count(), 3) << "the users of the folder chosen";
        users->setCurrentIndex(1);
        emit users->activated(1);
        // Finishing with Alex must write both the shopping list and the inventory into Alex's
        // install folder.
        wizard.Sheet().PressFinish();
    });
    const std::filesystem::path install = m_dir / "palm" / "Alex" / "Install";
    EXPECT_EQ(HandheldShoppingFile::Load(install / "SavorbridgeShoppingList.pdb").rows.size(), 1U);
    EXPECT_TRUE(std::filesystem::exists(install / "SavorbridgeInventory.pdb"));
    // Palm user exports start no program; only the book export below starts the tool.
    EXPECT_TRUE(m_starter.starts.empty()) << "the user's next synchronisation takes them";
    EXPECT_EQ(m_settings.m_palmUser, "Alex") << "the Palm user is kept for the next run";
}

TEST_F(HandheldWizardTest, BooksGoToPalmAsOneDatabaseEachAndTheToolStartsOnce) {
    // The synchronised book is titled "Desserts" and lists first, ahead of "Soups".
    m_doc.Books().AppendBook(SynchronisedBook());
    auto soups = std::make_unique<CRecipeBook>(600);
    soups->SetTitle("Soups");
    m_doc.Books().AppendBook(std::move(soups));
    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_RECIPE"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_PALM"), Qt::LeftButton);
        ASSERT_EQ(ActivePage(wizard.Sheet()), State::kWhichBooksPage);
        ExportBookListModel* books = wizard.Page(State::kWhichBooksPage)->BookModel();
        QAbstractItemModelTester tester(books);
        ASSERT_EQ(books->rowCount(), 2);
        EXPECT_EQ(books->data(books->index(0), Qt::DisplayRole), "Desserts");
        // With more than one book nothing is pre-checked, so Next stays off until at least one is
        // checked.
        EXPECT_FALSE(wizard.Sheet().WizardButtons() & CGenericPS::WizardNext) << "two books: none checked yet";
        books->setData(books->index(0), Qt::Checked, Qt::CheckStateRole);
        books->setData(books->index(1), Qt::Checked, Qt::CheckStateRole);
        EXPECT_TRUE(wizard.Sheet().WizardButtons() & CGenericPS::WizardNext);
        wizard.Sheet().PressNext();
        CExportWiz* finished = wizard.Page(State::kFinishedPage);
        // Book exports to Palm ask for a folder, so the label reads "Location:" instead of
        // "Filename:".
        EXPECT_EQ(finished->PathLabel()->text(), "Location:");
        finished->PathEdit()->setText(QString::fromStdString((m_dir / "device").string()));
        // The device folder does not exist; the queued Yes answers the offer to create it, and
        // that is the single prompt counted below.
        m_prompts.QueueAnswer(PromptAnswer::Yes);
        wizard.Sheet().PressFinish();
    });
    EXPECT_EQ(m_prompts.Texts().size(), 1U) << "the missing folder was offered to be made";
    ASSERT_EQ(m_starter.starts.size(), 1U);
    // One launch receives every database, one per book named after its title, in list order.
    EXPECT_EQ(m_starter.starts[0].arguments, (std::vector<std::string>{(m_dir / "device" / "Desserts.pdb").string(),
                                                                       (m_dir / "device" / "Soups.pdb").string()}));
}

// A recipe changed on both sides and one deleted on the handheld: the Merge
// page lists both with their marks and offers each only its own choices.
TEST_F(HandheldWizardTest, TheMergePageOffersEachRowItsChoicesAndAppliesThem) {
    CRecipeBook& open = m_doc.Books().AppendBook(SynchronisedBook());
    // The open copy and the handheld copy get different sync pairs for recipe 2, Apple Pie, and
    // the handheld text differs too, which sets up the changed-on-both-sides row.
    open.FindRecipe(2)->Sync() = {2, 1};
    auto handheld = SynchronisedBook();
    handheld->FindRecipe(2)->Sync() = {3, 3};
    handheld->FindRecipe(2)->SetText("From the handheld.");
    // Taking the book's own recipes off the handheld copy leaves Plain Cake only in the open book,
    // which gives it its Delete row.
    auto cake = handheld->TakeRecipes();
    PalmDatabase database = HandheldBookWriter::ToDatabase(*handheld, {}).database;
    database.appInfo.resize(16);
    database.appInfo += std::string{0, 1, 0, 0, 0, 3};
    // The database is saved in Sam's backup folder, the place a Palm import reads from.
    const std::filesystem::path path = m_dir / "palm" / "Sam" / "Backup" / "Desserts.pdb";
    database.Save(path);

    ImportWizard::Options().dataKind = ImportOptions::Recipes;
    ImportWizard::Options().source = ImportOptions::PalmDevice;
    ImportWizard::Options().path = path.string();
    RunImport([&](CGenericPS& sheet) -> int {
        // The options already name the data, source and file, so the sheet jumps straight to
        // Finished.
        sheet.SetActivePage(sheet.FindPage(CImportWiz::kFinishedPage));
        sheet.PressFinish();
        // Because conflicts exist, Finish opens the Merge page instead of closing.
        EXPECT_EQ(ActivePage(sheet), CImportWiz::kMergePage);
        CImportWiz* merge = ImportPage(sheet, CImportWiz::kMergePage);
        MergeRowModel* rows = merge->MergeRows();
        QAbstractItemModelTester tester(rows);
        EXPECT_EQ(rows->rowCount(), 2);
        // Returning early keeps the index calls below off rows that do not exist.
        if (rows->rowCount() != 2) {
            return QDialog::Rejected;
        }
        // In the order of the book: its own recipes before its chapters.
        EXPECT_EQ(rows->data(rows->index(0), Qt::DisplayRole).toString(), "Plain Cake  (Delete)");
        EXPECT_EQ(rows->data(rows->index(1), Qt::DisplayRole).toString(), "Apple Pie  (Merge)");
        QButtonGroup* choices = merge->MergeChoices();
        EXPECT_EQ(merge->MergeList()->currentIndex().row(), 0);
        // Button ids map to choices: 0 Merge, 1 Replace, 2 Ignore, 3 Delete. Row 0 is selected on
        // entry, so its Delete mark checks button 3.
        EXPECT_TRUE(choices->button(3)->isChecked());
        EXPECT_FALSE(choices->button(0)->isEnabled()) << "Plain Cake is gone from the handheld: nothing to merge";
        EXPECT_FALSE(choices->button(1)->isEnabled());
        EXPECT_TRUE(choices->button(2)->isEnabled());
        choices->button(2)->click();
        EXPECT_EQ(rows->Mark(0), Choice::Ignore);

        // Changing the current row re-checks and re-enables the buttons for that row's mark.
        merge->MergeList()->setCurrentIndex(rows->index(1));
        EXPECT_TRUE(choices->button(0)->isChecked());
        EXPECT_FALSE(choices->button(3)->isEnabled()) << "Apple Pie is on the handheld: nothing to delete";
        choices->button(1)->click();
        EXPECT_EQ(rows->data(rows->index(1), Qt::DisplayRole).toString(), "Apple Pie  (Replace)");
        sheet.PressFinish();
        return sheet.result();
    });
    // Replace copied the handheld text into the open recipe.
    EXPECT_EQ(open.FindRecipe(2)->Text(), "From the handheld.");
    EXPECT_NE(open.FindRecipe(3), nullptr) << "Ignore keeps the recipe deleted on the handheld";
}

TEST_F(HandheldWizardTest, BackFromTheMergePageImportsNothing) {
    m_doc.Lists().EnsureListsLoaded();
    m_doc.Lists().Current().AddItem("1", "bread");
    // The open list gets its own sync pair, while the handheld file below is written with another,
    // so the list needs a merge.
    m_doc.Lists().Current().Sync() = {5, 4};
    const std::filesystem::path path = m_dir / "palm" / "Sam" / "Backup" / "Savorbridge_Shopping_List.pdb";
    const std::vector<HandheldShoppingFile::Row> rows = {{{"2", "milk", "", "", ""}, false, false}};
    HandheldShoppingFile::ToDatabase({6, 6}, rows, 0).database.Save(path);
    ImportWizard::Options().dataKind = ImportOptions::ShoppingList;
    ImportWizard::Options().source = ImportOptions::PalmDevice;
    ImportWizard::Options().path = path.string();
    RunImport([&](CGenericPS& sheet) -> int {
        sheet.SetActivePage(sheet.FindPage(CImportWiz::kFinishedPage));
        QCheckBox* addCheckedOff = ImportPage(sheet, CImportWiz::kFinishedPage)->AddCheckedOffBox();
        EXPECT_TRUE(addCheckedOff->isVisibleTo(&sheet));
        // The add-checked-off box is shown for shopping lists but starts unchecked.
        EXPECT_FALSE(addCheckedOff->isChecked()) << "the inventory travels with the list";
        sheet.PressFinish();
        EXPECT_EQ(ActivePage(sheet), CImportWiz::kMergePage);
        EXPECT_EQ(ImportPage(sheet, CImportWiz::kMergePage)
                      ->MergeRows()
                      ->data(ImportPage(sheet, CImportWiz::kMergePage)->MergeRows()->index(0), Qt::DisplayRole),
                  "Shopping List  (Merge)");
        // Back leaves the Merge page for Finished without applying anything, so after the reject
        // only "bread" remains.
        sheet.PressBack();
        EXPECT_EQ(ActivePage(sheet), CImportWiz::kFinishedPage);
        sheet.reject();
        return sheet.result();
    });
    ASSERT_EQ(m_doc.Lists().Current().RowCount(), 1U);
    EXPECT_EQ(m_doc.Lists().Current().Row(0).Cell(ShoppingRow::Item), "bread");
}

// From Palm the file is proposed in the user's backup folder under the
// handheld's own name; the text source is not offered for menu data.
TEST_F(HandheldWizardTest, MenuDataFromPalmProposesTheUsersBackupFile) {
    // The saved Palm user decides whose backup folder supplies the proposed file.
    m_settings.m_palmUser = "Sam";
    RunImport([&](CGenericPS& sheet) -> int {
        CImportWiz* what = ImportPage(sheet, CImportWiz::kWhatPage);
        QTest::mouseClick(what->ChoiceButton(ImportOptions::MenuData), Qt::LeftButton);
        CImportWiz* where = ImportPage(sheet, CImportWiz::kWherePage);
        // Menu data cannot come from a text file, so that source is disabled and its tooltip says
        // why.
        EXPECT_FALSE(where->ChoiceButton(ImportOptions::TextFile)->isEnabled());
        EXPECT_EQ(where->ChoiceButton(ImportOptions::TextFile)->toolTip(), CImportWiz::kMenuTextTip);
        m_prompts.QueueFiles({});
        QTest::mouseClick(where->ChoiceButton(ImportOptions::PalmDevice), Qt::LeftButton);
        EXPECT_EQ(ActivePage(sheet), CImportWiz::kFinishedPage);
        // The proposed path is Sam's backup folder plus the handheld's own database name for menu
        // data.
        EXPECT_EQ(ImportWizard::Options().path, (m_dir / "palm" / "Sam" / "Backup" / "Savorbridge_Menu.pdb").string());
        sheet.reject();
        return sheet.result();
    });
}

} // namespace
