// Tests of the export wizard driven as a user would: its pages, their choices, and the files it writes.
#include "gui/wizards/CExportWiz.h"
#include "core/commands/CommandIds.h"
#include "core/exporting/ExportMarks.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/platform/AtomicFile.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/wizards/ExportTreeModel.h"
#include "gui/wizards/ExportWizard.h"
#include "support/ExportedFolder.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using State = ExportWizardState;

// The shipped sample book is opened by every fixture test and also exported by the command line.
const std::filesystem::path kSample = std::filesystem::path(SB_SHIPPED_DATA_DIR) / "samples" / "sample.rcp";

// The same export made by savorbridge-cli into folder.
void ExportWithCli(const std::filesystem::path& out, const char* format) {
    // The CLI gets the arguments export, the sample path, --format, the format and the output
    // path. It has 60 seconds to finish, and a nonzero exit prints its error output.
    QProcess cli;
    cli.start(SB_CLI_PATH, {"export", QString::fromStdString(kSample.string()), "--format", format,
                            QString::fromStdString(out.string())});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

void ExpectSameFiles(const std::filesystem::path& mine, const std::filesystem::path& cli) {
    // The file lists must match before contents are compared, so an extra or missing file stops
    // the check by name.
    ASSERT_EQ(FilesIn(mine), FilesIn(cli));
    for (const std::string& name : FilesIn(mine)) {
        EXPECT_EQ(AtomicFile::Read(mine / name), AtomicFile::Read(cli / name)) << name;
    }
}

class CExportWizTest : public ::testing::Test {
protected:
    // m_doc is declared after m_settings, m_prompts and m_profile, so all three exist when it is
    // built from them.
    CExportWizTest() : m_doc(m_settings, m_prompts, &m_profile) {
        // Settings the export reads are fixed here, before the sample book is opened.
        m_settings.m_programDirectory = SB_SHIPPED_DATA_DIR;
        m_settings.m_showAfterExport = 0;
        m_settings.m_ingredientFormat = 0;
        m_doc.Books().SetReadOptions({nullptr});
        m_doc.OpenBookFile(kSample);
    }

    // Runs File > Export with the script standing in for the user.
    void RunExport(const std::function<void(ExportWizard&)>& script) {
        // The runner replaces the wizard's modal run. It shows the sheet, runs the script to the
        // end, and reports success only when the sheet's result is Accepted.
        m_doc.SetExportWizardRunner([&](ExportWizard& wizard) {
            wizard.Sheet().show();
            script(wizard);
            return wizard.Sheet().result() == QDialog::Accepted;
        });
        // OnCommand returns true when the document handles the command, which includes a wizard
        // that was cancelled.
        ASSERT_TRUE(m_doc.OnCommand(CommandId::kExport));
    }

    static QPushButton* Button(ExportWizard& wizard, int page, const char* name) {
        return wizard.Page(page)->findChild<QPushButton*>(name);
    }

    static int ActivePage(ExportWizard& wizard) {
        // Pages are compared by template id, not by position, so the checks stay valid however the
        // chosen sequence orders them.
        return wizard.Sheet().Page(wizard.Sheet().ActivePageIndex())->TemplateId();
    }

    static void Finish(ExportWizard& wizard, const std::filesystem::path& path) {
        ASSERT_EQ(ActivePage(wizard), State::kFinishedPage);
        // Typing the path before PressFinish makes the export write exactly where the test then
        // looks.
        wizard.Page(State::kFinishedPage)->PathEdit()->setText(QString::fromStdString(path.string()));
        wizard.Sheet().PressFinish();
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    MemoryProfile m_profile;
    CSavorbridgeDoc m_doc;
    TempDir m_mine;
    TempDir m_cli;
};

TEST_F(CExportWizTest, FramedWebExportWritesTheSameFilesAsTheCommandLine) {
    RunExport([&](ExportWizard& wizard) {
        // Each choice button moves the wizard on by itself, so no PressNext is needed between the
        // What, Where and Which pages.
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_RECIPE"), Qt::LeftButton);
        EXPECT_EQ(ActivePage(wizard), State::kWherePage);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_WEB"), Qt::LeftButton);
        EXPECT_EQ(ActivePage(wizard), State::kWhichRecipesPage);
        wizard.Sheet().PressNext();
        EXPECT_EQ(ActivePage(wizard), State::kHowHtmlPage);
        // Clicking useFrames toggles framed output on, which the CLI's html-frames format must
        // match file for file.
        wizard.Page(State::kHowHtmlPage)->findChild<QCheckBox*>("useFrames")->click();
        wizard.Sheet().PressNext();
        Finish(wizard, m_mine / "Recipes.html");
    });
    ExportWithCli(m_cli / "Recipes.html", "html-frames");
    ExpectSameFiles(m_mine.Path(), m_cli.Path());
    // After the file-by-file match, BrokenLinks must also find no link in the export that points
    // to a missing file.
    EXPECT_EQ(BrokenLinks(m_mine.Path()), std::vector<std::string>{});
}

TEST_F(CExportWizTest, WordProcessorExportWritesTheSameRichTextAsTheCommandLine) {
    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_RECIPE"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_TEXT"), Qt::LeftButton);
        wizard.Sheet().PressNext();
        ASSERT_EQ(ActivePage(wizard), State::kHowTextPage);
        // Next stays off until a text format is picked on this page.
        EXPECT_FALSE(wizard.Sheet().WizardButtons() & CGenericPS::WizardNext) << "Next before a format is chosen";
        QTest::mouseClick(Button(wizard, State::kHowTextPage, "FMT_RTF"), Qt::LeftButton);
        wizard.Page(State::kHowTextPage)->findChild<QRadioButton*>("fixedWidth")->click();
        wizard.Sheet().PressNext();
        // The default file name follows the format: RTF suggests Recipes.rtf.
        EXPECT_TRUE(wizard.Page(State::kFinishedPage)->PathEdit()->text().endsWith("/Recipes.rtf"));
        Finish(wizard, m_mine / "Recipes.rtf");
    });
    ExportWithCli(m_cli / "Recipes.rtf", "rtf");
    ExpectSameFiles(m_mine.Path(), m_cli.Path());
}

TEST_F(CExportWizTest, WhichPageStartsWithTheOneBookCheckedAndOffersNextOnlyWhileSomethingIs) {
    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_RECIPE"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_WEB"), Qt::LeftButton);
        ExportTreeModel* tree = wizard.Page(State::kWhichRecipesPage)->TreeModel();
        const QModelIndex book = tree->index(0, 0);
        // With the sample as the only open book, the book row starts checked and Next is offered.
        EXPECT_EQ(tree->data(book, Qt::CheckStateRole), Qt::Checked);
        EXPECT_TRUE(wizard.Sheet().WizardButtons() & CGenericPS::WizardNext);
        tree->setData(book, Qt::Unchecked, Qt::CheckStateRole);
        EXPECT_FALSE(wizard.Sheet().WizardButtons() & CGenericPS::WizardNext);
        const QModelIndex chapter = tree->index(0, 0, book);
        const QModelIndex recipe = tree->index(0, 0, chapter);
        // Checking one recipe makes its chapter and the book read Checked, not partly checked,
        // while the next recipe stays unchecked. That is enough for Next to come back.
        tree->setData(recipe, Qt::Checked, Qt::CheckStateRole);
        EXPECT_EQ(tree->data(chapter, Qt::CheckStateRole), Qt::Checked);
        EXPECT_EQ(tree->data(book, Qt::CheckStateRole), Qt::Checked);
        EXPECT_EQ(tree->data(tree->index(1, 0, chapter), Qt::CheckStateRole), Qt::Unchecked);
        EXPECT_TRUE(wizard.Sheet().WizardButtons() & CGenericPS::WizardNext);
        wizard.Sheet().reject();
    });
    // The wizard was rejected, so nothing is written.
    EXPECT_EQ(FilesIn(m_mine.Path()), std::set<std::string>{});
}

TEST_F(CExportWizTest, HandheldDestinationsAreOfferedAndMenusOnlyWhenThereAreSome) {
    RunExport([&](ExportWizard& wizard) {
        for (const char* name : {"WIZ_PALM", "WIZ_PPC"}) {
            QPushButton* button = Button(wizard, State::kWherePage, name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(button->isEnabled()) << name;
        }
        EXPECT_TRUE(Button(wizard, State::kWhatPage, "WIZ_RECIPE")->isEnabled());
        // The sample defines no menus, so the menu button is disabled while the handheld targets
        // stay on.
        EXPECT_FALSE(Button(wizard, State::kWhatPage, "WIZ_MENU")->isEnabled()) << "there is no menu to export";
        wizard.Sheet().reject();
    });
}

TEST_F(CExportWizTest, TheShoppingListIsOfferedWhileItHasRowsAndTheInventoryAlways) {
    // The lists are kept in a temp folder, so adding a row touches no other storage.
    m_settings.m_dataStoragePath = m_cli.Path().string();
    // m_doc carries over between passes, so the row added on the second pass is the only
    // difference between them.
    for (const bool hasRows : {false, true}) {
        if (hasRows) {
            m_doc.Lists().Current().AddItem("1", "Bread");
        }
        RunExport([&](ExportWizard& wizard) {
            EXPECT_EQ(Button(wizard, State::kWhatPage, "WIZ_SHOP")->isEnabled(), hasRows);
            EXPECT_TRUE(Button(wizard, State::kWhatPage, "WIZ_INV")->isEnabled());
            wizard.Sheet().reject();
        });
    }
}

TEST_F(CExportWizTest, TheShoppingListGoesToTheWebAndTheInventoryToCommaSeparatedText) {
    m_settings.m_dataStoragePath = m_cli.Path().string();
    m_doc.Lists().EnsureListsLoaded();
    m_doc.Lists().Current().AddItem("2 lb", "Apples");
    // The row's fields line up with the header checked below, giving the line Rice,3,4,,7,, with
    // empty Misc., Cost and Store.
    m_doc.Lists().GetInventory().Category(0).AddItem({"Rice", 3, 4, "", "7", "", ""});
    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_SHOP"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_WEB"), Qt::LeftButton);
        // The shopping list goes straight from Where to the finished page, which suggests a file
        // name of its own.
        EXPECT_TRUE(wizard.Page(State::kFinishedPage)->PathEdit()->text().endsWith("/SavorbridgeShoppingList.html"));
        Finish(wizard, m_mine / "list.html");
    });
    const std::string page = AtomicFile::Read(m_mine / "list.html");
    EXPECT_NE(page.find("<title>Savorbridge Shopping List</title>"), std::string::npos) << page;
    EXPECT_NE(page.find("Apples"), std::string::npos) << page;
    EXPECT_NE(page.find("2 lb"), std::string::npos) << page;

    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_INV"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_TEXT"), Qt::LeftButton);
        ASSERT_EQ(ActivePage(wizard), State::kHowTextPage);
        CExportWiz* how = wizard.Page(State::kHowTextPage);
        how->findChild<QRadioButton*>("delimited")->click();
        auto* separator = how->findChild<QComboBox*>("separator");
        // setCurrentIndex does not emit activated, so the signal is sent by hand to run the page's
        // handler as a user's choice would. For the inventory, index 2 produces the
        // comma-separated text checked below.
        separator->setCurrentIndex(2);
        emit separator->activated(2);
        wizard.Sheet().PressNext();
        EXPECT_TRUE(wizard.Page(State::kFinishedPage)->PathEdit()->text().endsWith("/SavorbridgeInventory.csv"));
        Finish(wizard, m_mine / "inventory.csv");
    });
    const std::string text = AtomicFile::Read(m_mine / "inventory.csv");
    // The category heading Pantry comes first, then the header, then the row. A second category,
    // Misc., is written even though it holds no row.
    EXPECT_NE(text.find("\nPantry\nItem,# on Hand,Goal,Misc.,Aisle,Cost,Store\nRice,3,4,,7,,\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\nMisc.\n"), std::string::npos) << text;
}

TEST_F(CExportWizTest, CommasForRecipesFallBackToTabsAndPlainTextRefusesTables) {
    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_RECIPE"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_TEXT"), Qt::LeftButton);
        wizard.Sheet().PressNext();
        CExportWiz* how = wizard.Page(State::kHowTextPage);
        auto* separator = how->findChild<QComboBox*>("separator");
        separator->setCurrentIndex(2);
        emit separator->activated(2);
        // For recipes, the same separator entry turns into tabs once activated.
        EXPECT_EQ(separator->currentText(), "tabs");
        how->findChild<QRadioButton*>("tables")->click();
        QTest::mouseClick(Button(wizard, State::kHowTextPage, "FMT_TEXT"), Qt::LeftButton);
        // Picking plain text disables the tables choice and falls back to delimited, even though
        // tables had been chosen.
        EXPECT_FALSE(how->findChild<QRadioButton*>("tables")->isEnabled());
        EXPECT_TRUE(how->findChild<QRadioButton*>("delimited")->isChecked());
        wizard.Sheet().reject();
    });
}

TEST_F(CExportWizTest, BackRetracesThePagesOfTheChosenSequence) {
    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_RECIPE"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_WEB"), Qt::LeftButton);
        wizard.Sheet().PressNext();
        wizard.Sheet().PressNext();
        EXPECT_EQ(ActivePage(wizard), State::kFinishedPage);
        // The summary names the sample book, so the finished page reflects the recipes chosen.
        EXPECT_NE(wizard.Page(State::kFinishedPage)->Summary()->toPlainText().indexOf("Savorbridge Sample Recipes"),
                  -1);
        // Back passes through the same four pages in reverse, ending on What.
        for (const int expected :
             {State::kHowHtmlPage, State::kWhichRecipesPage, State::kWherePage, State::kWhatPage}) {
            wizard.Sheet().PressBack();
            EXPECT_EQ(ActivePage(wizard), expected);
        }
        wizard.Sheet().reject();
    });
}

TEST_F(CExportWizTest, AnUnwritableDestinationIsReportedAndLeavesNothingHalfWritten) {
    // A folder takes the name that the framed export needs for a file, so writing that file fails.
    std::filesystem::create_directory(m_mine / "SBData.html");
    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_RECIPE"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_WEB"), Qt::LeftButton);
        wizard.Sheet().PressNext();
        wizard.Page(State::kHowHtmlPage)->findChild<QCheckBox*>("useFrames")->click();
        wizard.Sheet().PressNext();
        Finish(wizard, m_mine / "Recipes.html");
    });
    // Exactly one message is shown, and it names the blocked path. The folder still holds only the
    // blocking directory, with no partial Recipes.html.
    ASSERT_EQ(m_prompts.Texts().size(), 1U);
    EXPECT_NE(m_prompts.Texts().front().find((m_mine / "SBData.html").string()), std::string::npos);
    EXPECT_EQ(FilesIn(m_mine.Path()), std::set<std::string>{"SBData.html"});
}

TEST(ExportTreeModelTest, PassesTheModelTesterOverBooksChaptersAndRecipes) {
    CSettings settings;
    ScriptedPrompts prompts;
    MemoryProfile profile;
    CSavorbridgeDoc doc(settings, prompts, &profile);
    doc.Books().SetReadOptions({nullptr});
    CRecipeBook* book = doc.OpenBookFile(kSample);
    ASSERT_NE(book, nullptr);
    ExportTreeModel model({book});
    // In Fatal mode the tester checks the model's consistency on every change and stops the run at
    // the first broken rule.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 1);
    // Under the book there is one row for each chapter and one for each recipe held directly by
    // the book.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), static_cast<int>(book->Chapters().size() + book->Recipes().size()));
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // Checking the book row marks the recipes beneath it through ExportMarks, as the first recipe
    // of the first chapter shows.
    EXPECT_TRUE(ExportMarks::IsMarked(*book->Chapters().front()->Recipes().front()));
}

} // namespace

namespace {

// The sample book's first recipe for dinner every Monday, and a salad lunch
// on the 3rd of March 2005.
class CExportWizMenuTest : public CExportWizTest {
protected:
    CExportWizMenuTest() {
        CRecipe* recipe = m_doc.Books().All().front()->Chapters().front()->Recipes().front().get();
        m_recipeTitle = recipe->Title();
        auto mondays = std::make_unique<CSBMenu>();
        mondays->SetRule(CMenuRule(0, 2, 0, 0));
        mondays->SetMeal("Dinner");
        mondays->AddRecipe("Dinner", *recipe);
        m_doc.Menus().AddMenu(std::move(mondays));
        auto third = std::make_unique<CSBMenu>();
        third->SetRule(CMenuRule(3, 0, 3, 2005));
        third->SetMeal("Lunch");
        third->AddItemText("Lunch", "Garden Salad", "");
        m_doc.Menus().AddMenu(std::move(third));
        // Display starts on 1 March 2005 and covers 7 days, so the Which days page first ends on 7
        // March.
        m_settings.m_menuDisplayStart = MenuDates::ToTime(MenuDates::Date{std::chrono::year(2005) / 3 / 1});
        m_settings.m_menuDisplayDays = 7;
        // Day tables, not a calendar, so every day's title is written.
        m_settings.m_daysForCalendar = 0;
    }

    // What?, Where? and the Which days page, checked on the way.
    void ChooseMenusTo(ExportWizard& wizard, const char* target) {
        QPushButton* menus = Button(wizard, State::kWhatPage, "WIZ_MENU");
        ASSERT_TRUE(menus->isEnabled());
        QTest::mouseClick(menus, Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, target), Qt::LeftButton);
        ASSERT_EQ(ActivePage(wizard), State::kWhichDaysPage);
        CExportWiz* days = wizard.Page(State::kWhichDaysPage);
        EXPECT_EQ(days->findChild<QDateEdit*>("firstDay")->date(), QDate(2005, 3, 1));
        EXPECT_EQ(days->findChild<QDateEdit*>("lastDay")->date(), QDate(2005, 3, 7));
        // Raising the count to 10 moves the last day to 1 + 10 − 1 = 10 March.
        days->findChild<QSpinBox*>("numberOfDays")->setValue(10);
        EXPECT_EQ(days->findChild<QDateEdit*>("lastDay")->date(), QDate(2005, 3, 10));
        wizard.Sheet().PressNext();
    }

    std::string m_recipeTitle;
};

TEST_F(CExportWizMenuTest, AWebExportOfMenusWritesThePlannedDays) {
    RunExport([&](ExportWizard& wizard) {
        ChooseMenusTo(wizard, "WIZ_WEB");
        ASSERT_EQ(ActivePage(wizard), State::kHowHtmlPage);
        CExportWiz* how = wizard.Page(State::kHowHtmlPage);
        EXPECT_EQ(how->findChild<QLineEdit*>("title")->text(), "Savorbridge Menu");
        // Only menus are exported, so the choice of placing recipes below is disabled.
        EXPECT_FALSE(how->findChild<QRadioButton*>("below")->isEnabled()) << "no recipes are appended";
        wizard.Sheet().PressNext();
        const QString summary = wizard.Page(State::kFinishedPage)->Summary()->toPlainText();
        EXPECT_TRUE(summary.contains("Show menu from Tuesday, March 01, 2005 for 10 days")) << summary.toStdString();
        EXPECT_TRUE(wizard.Page(State::kFinishedPage)->PathEdit()->text().endsWith("/SavorbridgeMenu.html"));
        Finish(wizard, m_mine / "SavorbridgeMenu.html");
    });
    const std::string page = AtomicFile::Read(m_mine / "SavorbridgeMenu.html");
    for (const std::string& expected : {std::string("Thursday, March 03, 2005"), std::string("Garden Salad"),
                                        std::string("Monday, March 07, 2005"), m_recipeTitle}) {
        EXPECT_NE(page.find(expected), std::string::npos) << expected;
    }
    // The ten days end on 10 March, so the next Monday, 14 March, must not appear.
    EXPECT_EQ(page.find("Monday, March 14, 2005"), std::string::npos) << "the tenth day is the last";
}

TEST_F(CExportWizMenuTest, ATextExportOfMenusWithItsShoppingListWritesBoth) {
    RunExport([&](ExportWizard& wizard) {
        QTest::mouseClick(Button(wizard, State::kWhatPage, "WIZ_MENU"), Qt::LeftButton);
        QTest::mouseClick(Button(wizard, State::kWherePage, "WIZ_TEXT"), Qt::LeftButton);
        // The menu's shopping list is switched on from the Which days page, so the text file must
        // also hold a Shopping List section.
        wizard.Page(State::kWhichDaysPage)->findChild<QCheckBox*>("menuShoppingList")->setChecked(true);
        wizard.Sheet().PressNext();
        ASSERT_EQ(ActivePage(wizard), State::kHowTextPage);
        // For menus on the text page, the fixed-width choice is offered enabled.
        EXPECT_TRUE(wizard.Page(State::kHowTextPage)->findChild<QRadioButton*>("fixedWidth")->isEnabled());
        QTest::mouseClick(Button(wizard, State::kHowTextPage, "FMT_TEXT"), Qt::LeftButton);
        wizard.Sheet().PressNext();
        Finish(wizard, m_mine / "SavorbridgeMenu.txt");
    });
    const std::string text = AtomicFile::Read(m_mine / "SavorbridgeMenu.txt");
    EXPECT_NE(text.find("Thursday, March 03, 2005"), std::string::npos);
    EXPECT_NE(text.find("Garden Salad"), std::string::npos);
    EXPECT_NE(text.find("Shopping List"), std::string::npos);
}

} // namespace
