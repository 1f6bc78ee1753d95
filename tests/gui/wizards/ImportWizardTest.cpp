// Tests of importing in the window: the wizard with scripted choices, Open and its dialogs, the report, Escape.
#include "gui/wizards/ImportWizard.h"

#include "core/commands/CommandIds.h"
#include "core/importing/ImportOptions.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/dialogs/CResolveDlg.h"
#include "gui/wizards/CImportReportDlg.h"
#include "gui/wizards/CImportWiz.h"
#include "gui/wizards/ImportDialogs.h"
#include "gui/wizards/ImportProgress.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

namespace {

// Builds one recipe that opens with a RECIPE line: the title, one ingredient line with quantity 1
// and unit C, and a tab-indented direction. The trailing blank lines keep recipes apart when
// several of these strings are joined.
std::string Own(const std::string& title, const std::string& ingredient) {
    return "RECIPE\n" + title + "\n\n  1 C " + ingredient + "\n\n\tStir.\n\n\n";
}

// Builds one recipe framed by MMMMM lines, with a single Water ingredient and the direction
// 'Boil.'. The Escape test checks every imported recipe against exactly this content.
std::string MealMaster(const std::string& title) {
    return "MMMMM----- Recipe via Meal-Master (tm) v8.06\n\n      Title: " + title +
           "\n Categories: Test\n      Yield: 4 servings\n\n      1 c  Water\n\n  Boil.\n\nMMMMM\n\n";
}

// Casts the sheet's current page to CImportWiz. The tests call this again after each click,
// because each click moves the wizard on to another page.
CImportWiz* ActivePage(CGenericPS& sheet) {
    return static_cast<CImportWiz*>(sheet.Page(sheet.ActivePageIndex()));
}

// Each test gets its own temporary folder, settings, scripted prompts and document. Dialogs that
// the document runs modally are routed to Answer and answered by queued lambdas instead of a
// person.
class ImportWindowTest : public ::testing::Test {
protected:
    ImportWindowTest() {
        // The wizard's options are static and are kept from one run to the next, so they are
        // cleared here to keep tests independent.
        ImportWizard::Options() = {};
        m_doc.SetImportDialogRunner([this](QDialog& dialog) { return Answer(dialog); });
    }

    // Each modal dialog is answered by the next script step; the report is kept.
    int Answer(QDialog& dialog) {
        // The report is never part of the script: its texts are captured and the dialog accepted.
        // An empty summary afterwards therefore means no report was shown.
        if (auto* report = qobject_cast<CImportReportDlg*>(&dialog)) {
            m_reportSummary = report->Summary()->text();
            m_reportDetails = report->Details()->toPlainText();
            return QDialog::Accepted;
        }
        // A dialog with no step left fails the test but is still rejected, so the command can
        // return.
        if (m_script.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
            return QDialog::Rejected;
        }
        // The step is removed before it runs, so a dialog that the step itself triggers is
        // answered by the following step.
        auto step = std::move(m_script.front());
        m_script.pop_front();
        return step(dialog);
    }

    CRecipeBook& OpenBook(const std::string& title) {
        // Book ids start at 500 and grow with the number of books already open, so each book gets
        // its own id; for example, the second book opened gets 501.
        auto book = std::make_unique<CRecipeBook>(static_cast<std::uint32_t>(500 + m_doc.Books().All().size()));
        book->SetTitle(title);
        return m_doc.Books().AppendBook(std::move(book));
    }

    TempDir m_dir;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    MemoryProfile m_profile;
    // Declared after the settings, prompts and profile that it takes, so those members are built
    // first and destroyed after the document.
    CSavorbridgeDoc m_doc{m_settings, m_prompts, &m_profile};
    // Dialog handlers, used front first. Tests check that this queue is empty at the end to show
    // that every expected dialog appeared.
    std::deque<std::function<int(QDialog&)>> m_script;
    QString m_reportSummary;
    QString m_reportDetails;
};

TEST_F(ImportWindowTest, WizardWithScriptedChoicesImportsTheChosenFile) {
    CRecipeBook& book = OpenBook("Kitchen");
    // Two recipes in one file, so the report should count 2 added and none merged or skipped.
    const auto file = m_dir.Write("soups.txt", Own("Broth", "water") + Own("Chowder", "clams"));
    // Queued for the file prompt, which the wizard draws on when the path step is taken; the
    // finished page is then expected to show this path.
    m_prompts.QueueFiles({file});
    m_script.push_back([&](QDialog& dialog) {
        auto& sheet = static_cast<CGenericPS&>(dialog);
        sheet.show();
        CImportWiz* what = ActivePage(sheet);
        EXPECT_EQ(what->TemplateId(), CImportWiz::kWhatPage);
        EXPECT_FALSE(sheet.findChild<QPushButton*>("next")->isEnabled()) << "no choice yet";
        // Choices 1 to 3 on the first page must all be enabled, while the Next button stays
        // disabled until something is picked.
        for (int kind : {1, 2, 3}) {
            EXPECT_TRUE(what->ChoiceButton(kind)->isEnabled()) << kind;
        }
        // Clicking a choice moves the wizard straight to the next page without pressing Next, so
        // the active page has to be fetched again afterwards.
        QTest::mouseClick(what->ChoiceButton(0), Qt::LeftButton);
        CImportWiz* where = ActivePage(sheet);
        EXPECT_EQ(where->TemplateId(), CImportWiz::kWherePage);
        EXPECT_FALSE(where->ChoiceButton(1)->isEnabled()) << "web pages are never offered";
        EXPECT_TRUE(where->ChoiceButton(2)->isEnabled());
        EXPECT_TRUE(where->ChoiceButton(3)->isEnabled());
        QTest::mouseClick(where->ChoiceButton(0), Qt::LeftButton);
        CImportWiz* finished = ActivePage(sheet);
        EXPECT_EQ(finished->TemplateId(), CImportWiz::kFinishedPage);
        EXPECT_EQ(finished->PathEdit()->text().toStdString(), file.string());
        EXPECT_EQ(finished->Summary()->toPlainText().toStdString(),
                  "You have selected to import recipes from " + file.string() +
                      ".\nThe format of the data will be determined automatically.");
        EXPECT_EQ(sheet.findChild<QPushButton*>("finish")->text(), "Import");
        // PressFinish ends the sheet, so sheet.result() is the code the document receives from the
        // dialog runner and acts on.
        sheet.PressFinish();
        return sheet.result();
    });
    // Runs the whole import before returning: the wizard, the import into the only open book, then
    // the report that Answer captures.
    m_doc.OnCommand(CommandId::kImport);
    EXPECT_TRUE(m_script.empty());
    ASSERT_EQ(book.Recipes().size(), 2U);
    EXPECT_EQ(m_reportSummary, "Imported 'soups.txt' into 'Kitchen': 2 recipes added, 0 merged, 0 skipped; 0 lines "
                               "could not be placed.");
    // The options live in static storage, which is why the fixture constructor resets them before
    // each test.
    EXPECT_EQ(ImportWizard::Options().path, file.string()) << "the choices stay for the next run";
}

TEST_F(ImportWindowTest, CancellingTheWizardImportsNothing) {
    CRecipeBook& book = OpenBook("Kitchen");
    // Rejecting the wizard must end the command before any import happens or any report is shown.
    m_script.push_back([](QDialog&) { return QDialog::Rejected; });
    m_doc.OnCommand(CommandId::kImport);
    EXPECT_TRUE(book.Recipes().empty());
    EXPECT_TRUE(m_reportSummary.isEmpty());
}

// The chooser lists the open books; the duplicate question offers its
// choices with a box that applies the answer to the rest.
TEST_F(ImportWindowTest, OpenedTextFileAsksForTheBookAndResolvesDuplicatesForAll) {
    OpenBook("First");
    CRecipeBook& second = OpenBook("Second");
    // The seed import goes into the current book, and ForgetSelection afterwards clears that
    // choice, so the later Open has to ask which book to use.
    m_doc.Editing().SetCurrentObject(&second);
    m_doc.ImportTextFiles({m_dir.Write("seed.txt", Own("Tea", "leaves") + Own("Toast", "bread"))});
    ASSERT_EQ(second.Recipes().size(), 2U);
    m_doc.Editing().ForgetSelection(second);

    QStringList offered;
    m_script.push_back([&](QDialog& dialog) {
        auto& chooser = static_cast<CResolveDlg&>(dialog);
        EXPECT_EQ(chooser.windowTitle(), "Select Recipe");
        for (int row = 0; row < chooser.List()->count(); ++row) {
            offered << chooser.List()->item(row)->text();
        }
        // Row 1 is 'Second', following the order that the offered check below expects.
        chooser.List()->setCurrentRow(1);
        return QDialog::Accepted;
    });
    m_script.push_back([](QDialog& dialog) {
        auto& question = static_cast<CResolveDlg&>(dialog);
        EXPECT_EQ(question.windowTitle(), ImportDialogs::kDuplicateCaption);
        EXPECT_TRUE(question.ApplyToAllBox()->isVisibleTo(&question));
        // Row 2 of the duplicate question, together with the apply-to-all box, must answer both
        // conflicts with this one dialog: only two steps are queued, so a third dialog would fail
        // the test.
        question.List()->setCurrentRow(2);
        question.ApplyToAllBox()->setChecked(true);
        return QDialog::Accepted;
    });
    // Tea and Toast clash with the seeded recipes, while Jam is new.
    m_prompts.QueueFiles({m_dir.Write("more.txt", Own("Tea", "mint") + Own("Toast", "rye") + Own("Jam", "plums"))});
    m_doc.OnCommand(CommandId::kOpen);
    EXPECT_TRUE(m_script.empty());
    EXPECT_EQ(offered, (QStringList{"First", "Second"}));
    // The 2 seeded recipes plus 3 incoming ones make 5.
    EXPECT_EQ(second.Recipes().size(), 5U) << "both conflicts kept beside the book's recipes";
    EXPECT_TRUE(m_reportSummary.contains("3 recipes added"));
}

TEST_F(ImportWindowTest, ReportShowsTheLinesThatWereNotPlaced) {
    OpenBook("Kitchen");
    m_doc.ImportTextFiles({m_dir.Write("mail.txt", "From: jane\n" + Own("Soup", "water") + "-- \nJane\n")});
    EXPECT_TRUE(m_reportSummary.contains("3 lines could not be placed")) << m_reportSummary.toStdString();
    EXPECT_TRUE(m_reportDetails.contains("1: From: jane")) << m_reportDetails.toStdString();
}

TEST_F(ImportWindowTest, BadFileIsNamedAndNoReportIsShown) {
    CRecipeBook& book = OpenBook("Kitchen");
    // Five binary bytes, including NULs: the import must be refused with a single message naming
    // the path, and no report or recipes may result.
    const auto file = m_dir.Write("photo.mmf", std::string("\xFF\xD8\xFF\0\0", 5));
    m_doc.ImportTextFiles({file});
    ASSERT_EQ(m_prompts.Texts().size(), 1U);
    EXPECT_NE(m_prompts.Texts().front().find(file.string()), std::string::npos);
    EXPECT_TRUE(m_reportSummary.isEmpty());
    EXPECT_TRUE(book.Recipes().empty());
}

// Escape stops the import between two recipes: what came in stays whole.
TEST_F(ImportWindowTest, EscapeStopsALongImportKeepingWhatCameIn) {
    // Enough recipes that the import is still running when the queued Escape arrives.
    constexpr std::size_t kRecipes = 5000;
    std::string text;
    for (std::size_t i = 0; i < kRecipes; ++i) {
        text += MealMaster("Soup " + std::to_string(i));
    }
    const auto file = m_dir.Write("soups.mmf", text);
    QWidget window;
    window.show();
    // A zero-delay timer fires only once the event loop runs, which here happens while
    // ImportTextFiles processes events during the import.
    QTimer::singleShot(0, &window, [&window] { QTest::keyClick(&window, Qt::Key_Escape); });
    m_doc.ImportTextFiles({file});
    // No book was opened beforehand, so the import creates exactly one.
    ASSERT_EQ(m_doc.Books().All().size(), 1U);
    const CRecipeBook& book = *m_doc.Books().All().front();
    EXPECT_LT(book.Recipes().size(), kRecipes);
    EXPECT_TRUE(m_reportSummary.startsWith("Import stopped")) << m_reportSummary.toStdString();
    // Every kept recipe must be whole, with its one ingredient and its direction, so the stop
    // never cuts a recipe in half.
    for (const auto& recipe : book.Recipes()) {
        EXPECT_EQ(recipe->Ingredients().size(), 1U);
        EXPECT_EQ(recipe->Text(), "Boil.");
    }
}

} // namespace
