// Tests of the Options command: each page with scripted input, OK through the INI file, Cancel, units and the data
// folder.
#include "gui/options/OptionsEditor.h"

#include "core/app/DataFolderMove.h"
#include "core/display/DisplayPage.h"
#include "core/menus/MenuFile.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/MessageText.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CClrButton.h"
#include "gui/controls/CInPlaceCombo.h"
#include "gui/controls/CInPlaceEdit.h"
#include "gui/controls/CSBGridEx.h"
#include "gui/dialogs/CDataExistsDlg.h"
#include "gui/navigation/CContentsPP.h"
#include "gui/options/COptionsAppearancePP.h"
#include "gui/options/COptionsDlg.h"
#include "gui/options/COptionsSettings.h"
#include "gui/options/COptionsUnit.h"
#include "gui/platform/QtProfile.h"
#include "gui/support/OptionsDialogDriver.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;

namespace {

// Sets the text only and raises no editing signal, so the value is taken when the page is checked
// on OK or on leaving it.
void SetText(COptionsDlg& dialog, const char* name, const QString& text) {
    Find<QLineEdit>(dialog, name)->setText(text);
}

// Works on a real INI file in a temp folder through QtProfile, so the saved settings can be read
// back as text.
class OptionsEditorTest : public ::testing::Test {
protected:
    // Members are built in declaration order: m_dir before m_iniPath, the path before the profile
    // opened on it, and the settings and prompts before the document made from them.
    OptionsEditorTest()
        : m_iniPath(m_dir / "Savorbridge.conf"), m_profile(QString::fromStdString(m_iniPath.string())),
          m_doc(std::make_unique<CSavorbridgeDoc>(m_settings, m_prompts, &m_profile)) {
        fs::create_directories(m_dir / "data");
        m_settings.m_dataStoragePath = (m_dir / "data").string();
        // Each modal dialog the document opens goes to Answer instead of running.
        m_doc->SetOptionsDialogRunner([this](QDialog& dialog) { return Answer(dialog); });
    }

    // Routes the Options dialog to m_script and a CDataExistsDlg to the stored answer, recording
    // the file path shown in its line edit; any other dialog fails the test and is rejected.
    int Answer(QDialog& dialog) {
        if (auto* options = qobject_cast<COptionsDlg*>(&dialog)) {
            return m_script(*options);
        }
        if (auto* question = qobject_cast<CDataExistsDlg*>(&dialog)) {
            m_dataQuestions.push_back(question->findChild<QLineEdit*>("2133")->text().toStdString());
            return m_dataAnswer;
        }
        ADD_FAILURE() << "an unexpected dialog";
        return QDialog::Rejected;
    }

    // The settings and the units as the program writes them at exit.
    std::string SavedProfile() {
        // Settings first, then units, then Sync, so the file on disk holds both before it is read
        // as text.
        m_settings.Save(m_profile);
        m_doc->Units().SaveSettings();
        m_profile.Sync();
        return AtomicFile::Read(m_iniPath);
    }

    // Adds a book holding a recipe "Pudding" with one ingredient of 1 milk in the given unit.
    CRecipe& AddRecipe(const std::string& unit) {
        CRecipeBook& book = m_doc->Books().AppendBook(std::make_unique<CRecipeBook>(3));
        CRecipe& recipe = book.AddRecipe(std::make_unique<CRecipe>());
        recipe.SetTitle("Pudding");
        recipe.AppendIngredient(CIngredient("1", unit, "milk"));
        return recipe;
    }

    // Builds the recipe's HTML page with the document's current units, so a test can see which
    // unit the recipe shows.
    std::string PageOf(CRecipe& recipe) {
        const DisplayPage page(m_settings, &m_doc->Units(), {});
        return page.Build(&recipe, m_doc->Books().All(), PageOptions())->GetHtml();
    }

    TempDir m_dir;
    fs::path m_iniPath;
    QtProfile m_profile;
    CSettings m_settings;
    ScriptedPrompts m_prompts;
    std::unique_ptr<CSavorbridgeDoc> m_doc;
    std::function<int(COptionsDlg&)> m_script;
    std::vector<std::string> m_dataQuestions;
    // kMerge unless a test sets another answer.
    int m_dataAnswer = CDataExistsDlg::kMerge;
};

} // namespace

// Fields on the Settings page are changed, OK is pressed, and the values are saved and read back
// from the file into fresh settings.
TEST_F(OptionsEditorTest, TheSettingsPageRoundTripsThroughTheIniFile) {
    m_script = [](COptionsDlg& dialog) {
        Find<QCheckBox>(dialog, "displayPictures")->setChecked(false);
        Find<QComboBox>(dialog, "singleClick")->setCurrentIndex(0);
        Find<QComboBox>(dialog, "doubleClick")->setCurrentText("Properties");
        Find<QCheckBox>(dialog, "indexedSearch")->setChecked(false);
        Find<QCheckBox>(dialog, "actionLinks")->setChecked(false);
        Find<QAbstractButton>(dialog, "recipeLayout1")->click();
        Find<QComboBox>(dialog, "ingredientFormat")->setCurrentIndex(2);
        SetText(dialog, "tab1", "0.75");
        SetText(dialog, "tab2", "2");
        // Spaces around the number are allowed; the stored value is 6.5.
        SetText(dialog, "tab3", " 6.5 ");
        SetText(dialog, "undoSteps", "250");
        return Press(dialog, "ok");
    };
    // The spy is made before OnOptions so the one settingsChanged of the accepted OK is counted.
    QSignalSpy changed(m_doc.get(), &CSavorbridgeDoc::settingsChanged);
    ASSERT_TRUE(m_doc->OnOptions(0));
    EXPECT_EQ(changed.count(), 1);
    SavedProfile();

    CSettings read;
    read.Load(QtProfile(QString::fromStdString(m_iniPath.string())));
    EXPECT_EQ(read.m_displayBitmaps, 0);
    EXPECT_EQ(read.m_singleClickDisplay, 0);
    EXPECT_EQ(read.m_doubleClickDisplay, 0) << "Properties stores 0";
    EXPECT_EQ(read.m_indexedSearch, 0);
    EXPECT_EQ(read.m_showActionLinks, 0);
    // The navigation links were not touched and read back as 1.
    EXPECT_EQ(read.m_showNavigationLinks, 1);
    EXPECT_EQ(read.m_useAltRecipeFormat, 1);
    EXPECT_EQ(read.m_ingredientFormat, 2);
    EXPECT_EQ(read.m_tabs, (std::array<double, 3>{0.75, 2.0, 6.5}));
    EXPECT_EQ(read.m_undoSteps, 250);
}

// Each bad entry must refuse OK with exactly one prompt, keep the focus in its field and store
// nothing, so the tabs stay 0.5, 0.75 and 1.25 and the undo steps 100; the tab ranges are 0 to 5,
// 0.5 to 6 and 0.75 to 7, and "2.5" undo steps gets the range message, not the one for text that
// is no number.
TEST_F(OptionsEditorTest, OutOfRangeAndUnreadableNumbersAreRefusedAndNeverStored) {
    const struct {
        const char* field;
        const char* text;
        std::string message;
    } cases[] = {
        {"tab1", "5.5", "Enter a number between 0 and 5."},
        {"tab2", "0.25", "Enter a number between 0.5 and 6."},
        {"tab3", "7.5", "Enter a number between 0.75 and 7."},
        {"tab3", "wide", COptionsSettings::kNotANumber},
        {"webHost", "ftp://example.org", COptionsSettings::kNotAWebSite},
        {"undoSteps", "0", "Enter a number between 1 and 1000."},
        {"undoSteps", "1001", "Enter a number between 1 and 1000."},
        {"undoSteps", "2.5", "Enter a number between 1 and 1000."},
        {"undoSteps", "many", COptionsSettings::kNotANumber},
    };
    for (const auto& c : cases) {
        // The prompts are reset per case so each case sees only its own message.
        m_prompts = ScriptedPrompts();
        bool refused = false;
        m_script = [&](COptionsDlg& dialog) {
            dialog.show();
            SetText(dialog, c.field, c.text);
            // Press returns the dialog's result after the click, so anything but Accepted means OK
            // was refused.
            refused = Press(dialog, "ok") != QDialog::Accepted;
            EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, c.field)) << c.field;
            // Cancel closes the dialog, so OnOptions returns false.
            return Press(dialog, "cancel");
        };
        EXPECT_FALSE(m_doc->OnOptions(0)) << c.text;
        EXPECT_TRUE(refused) << c.text;
        EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{c.message}) << c.text;
        EXPECT_EQ(m_settings.m_tabs, (std::array<double, 3>{0.5, 0.75, 1.25})) << c.text;
        EXPECT_EQ(m_settings.m_undoSteps, 100) << c.text;
    }
}

// Changes on several pages, among them a unit name typed in the grid and a colour, must all be
// dropped on Cancel, leaving the saved profile equal to the text saved before.
TEST_F(OptionsEditorTest, CancelLeavesTheProfileByteForByteAsItWas) {
    AddRecipe("C");
    const std::string before = SavedProfile();
    m_script = [](COptionsDlg& dialog) {
        Find<QCheckBox>(dialog, "displayPictures")->setChecked(false);
        SetText(dialog, "tab1", "1");
        SetText(dialog, "webHost", "http://elsewhere.example");
        Find<QCheckBox>(dialog, "openBooks")->setChecked(false);
        SetText(dialog, "dataFolder", "/tmp/elsewhere");
        Find<QCheckBox>(dialog, "bold")->setChecked(true);
        // The colour is set by raising the button's signal, with no colour picker opened.
        emit Find<CClrButton>(dialog, "background")->colorChanged(Rgb(1, 2, 3));
        CSBGridEx* grid = Find<CSBGridEx>(dialog, "unitGrid");
        // BeginEdit places an in-place editor in the grid's viewport, where findChild finds it.
        grid->BeginEdit(0, COptionsUnit::kDisplayColumn);
        auto* editor = grid->viewport()->findChild<CInPlaceEdit*>();
        QTest::keyClicks(editor, "ounces");
        QTest::keyClick(editor, Qt::Key_Return);
        return Press(dialog, "cancel");
    };
    EXPECT_FALSE(m_doc->OnOptions(-1));
    EXPECT_EQ(SavedProfile(), before);
    // Grid row 0 is the weight unit at index 4, which still shows "oz".
    EXPECT_EQ(m_doc->Units().Unit(UnitTables::Weight, 4).DisplayText(), "oz");
}

// Cup gets Milliliter as its target and grid row 0 the name "ounce"; after OK the recipe's 1 cup
// of milk shows in ml, as 236, and the new name finds the weight unit at index 4.
TEST_F(OptionsEditorTest, TheUnitsPageChangesTheUnitsARecipePageShows) {
    CRecipe& recipe = AddRecipe("C");
    EXPECT_NE(PageOf(recipe).find(">C<"), std::string::npos);
    m_script = [](COptionsDlg& dialog) {
        dialog.show();
        dialog.SetActivePage(dialog.FindPage("Units"));
        CSBGridEx* grid = Find<CSBGridEx>(dialog, "unitGrid");
        int cup = -1;
        for (int row = 0; row < grid->GetRowCount(); ++row) {
            // Keeps the last row whose unit is Cup, or -1 if there is none.
            cup = grid->GetCellText(row, COptionsUnit::kUnitColumn) == "Cup" ? row : cup;
        }
        // Cup starts with no target unit.
        EXPECT_EQ(grid->GetCellText(cup, COptionsUnit::kTargetColumn), "");
        grid->BeginEdit(cup, COptionsUnit::kTargetColumn);
        auto* combo = grid->viewport()->findChild<CInPlaceCombo*>();
        const int entry = combo->findText("Milliliter");
        EXPECT_GT(entry, 0);
        // Down is pressed once for each entry between the current one and Milliliter, moving the
        // open list onto it before Return picks it.
        for (int i = combo->currentIndex(); i < entry; ++i) {
            QTest::keyClick(combo->view(), Qt::Key_Down);
        }
        QTest::keyClick(combo->view(), Qt::Key_Return);
        // The list commits once it has closed.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return grid->GetCellText(cup, COptionsUnit::kTargetColumn) == "Milliliter"; }, 2000));
        grid->BeginEdit(0, COptionsUnit::kDisplayColumn);
        QTest::keyClicks(grid->viewport()->findChild<CInPlaceEdit*>(), "ounce");
        QTest::keyClick(grid->viewport()->findChild<CInPlaceEdit*>(), Qt::Key_Return);
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    const std::string page = PageOf(recipe);
    EXPECT_NE(page.find(">ml<"), std::string::npos) << page;
    EXPECT_NE(page.find("236"), std::string::npos);
    // The saved profile holds the new target under a conv key.
    EXPECT_EQ(SavedProfile().find("conv207=ml") != std::string::npos, true);
    EXPECT_EQ(m_doc->Units().FindUnit("ounce"), &m_doc->Units().Unit(UnitTables::Weight, 4));
}

// The chosen style decides which controls apply: the ingredients have a size and a first colour
// but no third, and the day title has no size; each change redraws the sample, and OK stores the
// style and the background.
TEST_F(OptionsEditorTest, TheAppearancePageDrawsItsSampleAndStoresTheStylesOnOk) {
    m_script = [](COptionsDlg& dialog) {
        auto* page = static_cast<COptionsAppearancePP*>(dialog.Page(dialog.FindPage("Appearance")));
        page->ChooseStyle(CSettings::RecipeIngredients);
        EXPECT_EQ(Find<QComboBox>(dialog, "size")->currentText(), "2 (10pt)");
        EXPECT_TRUE(Find<CClrButton>(dialog, "color1")->isEnabled()) << "odd rows";
        EXPECT_FALSE(Find<CClrButton>(dialog, "color3")->isEnabled()) << "the ingredients have no third colour";
        Find<QComboBox>(dialog, "face")->setCurrentText("Courier New");
        Find<QCheckBox>(dialog, "italic")->setChecked(true);
        auto* size = Find<QComboBox>(dialog, "size");
        size->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, so the signal is raised to make the page take
        // the size.
        emit size->activated(3);
        emit Find<CClrButton>(dialog, "color1")->colorChanged(Rgb(0x11, 0x22, 0x33));
        emit Find<CClrButton>(dialog, "background")->colorChanged(Rgb(0x44, 0x55, 0x66));
        EXPECT_TRUE(page->SampleHtml().contains("#112233"));
        EXPECT_TRUE(page->SampleHtml().contains("Courier New"));
        page->ChooseStyle(CSettings::MenuDayTitle);
        EXPECT_FALSE(Find<QComboBox>(dialog, "size")->isEnabled()) << "the day title has no size";
        EXPECT_TRUE(page->SampleHtml().contains("Monday"));
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    const CTextStyle& style = m_settings.TextStyle(CSettings::RecipeIngredients);
    EXPECT_EQ(style.Name, "Courier New");
    EXPECT_EQ(style.Italic, 1);
    // Entry 3 of the size list is stored as 140.
    EXPECT_EQ(style.Size, 140);
    EXPECT_EQ(style.Color1, Rgb(0x11, 0x22, 0x33));
    EXPECT_EQ(m_settings.m_backgroundColor, Rgb(0x44, 0x55, 0x66));

    // The page opens again on the style chosen last.
    m_script = [](COptionsDlg& dialog) {
        // The page reopens on MenuDayTitle, the style chosen last before OK.
        EXPECT_EQ(Find<QComboBox>(dialog, "styles")->currentIndex(), CSettings::MenuDayTitle);
        return Press(dialog, "cancel");
    };
    // The result is not checked; the expectation inside the script is the test.
    m_doc->OnOptions(-1);
}

// Soups starts ticked and Cakes unticked, and two file answers are queued for the two newBook
// clicks; the second path differs from Soups only in case and is not added, so three books are
// listed; deleting row 0 removes Soups, Cakes is ticked, Pies is kept ticked, and the list is
// stored although unticking openBooks disables it.
TEST_F(OptionsEditorTest, TheStartupPageEditsTheKnownBooks) {
    m_settings.SetBook("/books/Soups.rcp", 1);
    m_settings.SetBook("/books/Cakes.rcp", 0);
    m_prompts.QueueFiles({"/books/Pies.rcp"});
    m_prompts.QueueFiles({"/BOOKS/soups.rcp"});
    m_script = [](COptionsDlg& dialog) {
        auto* books = Find<QListWidget>(dialog, "books");
        EXPECT_EQ(books->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(books->item(1)->checkState(), Qt::Unchecked);
        Find<QPushButton>(dialog, "newBook")->click();
        Find<QPushButton>(dialog, "newBook")->click();
        EXPECT_EQ(books->count(), 3) << "a book already listed is not added again";
        books->setCurrentRow(0);
        Find<QPushButton>(dialog, "deleteBook")->click();
        books->item(0)->setCheckState(Qt::Checked);
        Find<QCheckBox>(dialog, "openBooks")->setChecked(false);
        EXPECT_FALSE(books->isEnabled());
        return Press(dialog, "ok");
    };
    // Page 1 is the page holding the book list.
    ASSERT_TRUE(m_doc->OnOptions(1));
    const std::vector<CSettings::KnownBook> expected{{"/books/Cakes.rcp", 1}, {"/books/Pies.rcp", 1}};
    EXPECT_EQ(m_settings.m_books, expected);
    EXPECT_EQ(m_settings.m_openBooksOnStartUp, 0);
}

// An unchanged web site is not written to the profile; once changed, it is.
TEST_F(OptionsEditorTest, TheWebSiteIsKeptInTheProfileOnlyWhenChanged) {
    m_script = [](COptionsDlg& dialog) { return Press(dialog, "ok"); };
    ASSERT_TRUE(m_doc->OnOptions(0));
    EXPECT_EQ(m_profile.GetString(CSettings::kSection, "Web Host", "absent"), "absent");
    m_script = [](COptionsDlg& dialog) {
        SetText(dialog, "webHost", "https://recipes.example.org");
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(0));
    EXPECT_EQ(m_profile.GetString(CSettings::kSection, "Web Host", ""), "https://recipes.example.org");
}

// Moving the data folder writes the document's menus into the menu file of the new folder; no file
// was there, so no question is asked.
TEST_F(OptionsEditorTest, MovesTheMenusToANewDataFolder) {
    m_doc->Menus().AddMenu(std::make_unique<CSBMenu>());
    const fs::path target = m_dir / "moved";
    m_script = [&](COptionsDlg& dialog) {
        SetText(dialog, "dataFolder", QString::fromStdString(target.string()));
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(1));
    EXPECT_EQ(m_settings.m_dataStoragePath, target.string());
    EXPECT_TRUE(m_dataQuestions.empty());
    EXPECT_EQ(MenuFile::Load(target / MenuFile::kFileName).menus.size(), 1U);
}

// The target already holds a menu file with two menus: Overwrite writes the document's one menu
// over it, while Open takes the file's two menus into the document and leaves the file with two.
TEST_F(OptionsEditorTest, AMenuFileAlreadyThereIsMergedOverwrittenOrOpenedAsTheUserSays) {
    const struct {
        int answer;
        std::size_t menusAfter;
        std::size_t fileMenusAfter;
    } cases[] = {
        {CDataExistsDlg::kOverwrite, 1, 1},
        {CDataExistsDlg::kOpen, 2, 2},
    };
    for (const auto& c : cases) {
        m_doc->Menus().DeleteAllMenus();
        m_doc->Menus().AddMenu(std::make_unique<CSBMenu>());
        const fs::path target = m_dir / ("there" + std::to_string(c.answer));
        fs::create_directories(target);
        {
            TickedChecklist checklist;
            CSBDocBase other({m_settings, m_prompts, checklist});
            other.Menus().AddMenu(std::make_unique<CSBMenu>());
            other.Menus().AddMenu(std::make_unique<CSBMenu>());
            ASSERT_TRUE(other.Menus().SaveMenuFileCopy(target / MenuFile::kFileName));
        }
        // A case before moved the data folder, so each case starts again from the same folder.
        m_settings.m_dataStoragePath = (m_dir / "data").string();
        m_dataQuestions.clear();
        m_dataAnswer = c.answer;
        m_script = [&](COptionsDlg& dialog) {
            SetText(dialog, "dataFolder", QString::fromStdString(target.string()));
            return Press(dialog, "ok");
        };
        ASSERT_TRUE(m_doc->OnOptions(1));
        // The question is asked once and names the menu file in the target.
        EXPECT_EQ(m_dataQuestions, std::vector<std::string>{(target / MenuFile::kFileName).string()});
        EXPECT_EQ(m_doc->Menus().All().size(), c.menusAfter) << c.answer;
        EXPECT_EQ(MenuFile::Load(target / MenuFile::kFileName).menus.size(), c.fileMenusAfter) << c.answer;
        EXPECT_EQ(m_settings.m_dataStoragePath, target.string());
    }
}

// A folder under a plain file cannot be made, so OK is refused on the Startup page with one prompt
// naming the path, and the data folder stays as it was.
TEST_F(OptionsEditorTest, AFolderThatCannotTakeTheDataIsRefusedOnThePage) {
    m_dir.Write("plainfile", "x");
    const std::string bad = (m_dir / "plainfile" / "data").string();
    m_script = [&](COptionsDlg& dialog) {
        SetText(dialog, "dataFolder", QString::fromStdString(bad));
        EXPECT_NE(Press(dialog, "ok"), QDialog::Accepted);
        EXPECT_EQ(dialog.ActivePageIndex(), dialog.FindPage("Startup"));
        return Press(dialog, "cancel");
    };
    EXPECT_FALSE(m_doc->OnOptions(0));
    EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>{FormatMessage(DataFolderMove::kNotWritable, {bad})});
    EXPECT_EQ(m_settings.m_dataStoragePath, (m_dir / "data").string());
}

// Values changed on the Menu Display page must be stored on OK, among them the start date and the
// calendar days, stored as 0 once unticked.
TEST_F(OptionsEditorTest, TheMenuDisplayPageRoundTripsItsValues) {
    m_settings.m_daysForCalendar = 7;
    m_script = [](COptionsDlg& dialog) {
        dialog.SetActivePage(dialog.FindPage("Menu Display"));
        EXPECT_EQ(Find<QLineEdit>(dialog, "menuDays")->text(), "30");
        EXPECT_TRUE(Find<QCheckBox>(dialog, "calendarChoice")->isChecked());
        EXPECT_EQ(Find<QLineEdit>(dialog, "daysForCalendar")->text(), "7");
        Find<QCheckBox>(dialog, "menuInContents")->setChecked(true);
        Find<QCheckBox>(dialog, "displayShoppingList")->setChecked(true);
        Find<QDateEdit>(dialog, "menuStart")->setDate(QDate(2005, 3, 1));
        SetText(dialog, "menuDays", "14");
        // The up button adds one to the typed 14, giving the 15 stored.
        Find<QAbstractButton>(dialog, "menuDaysUp")->click();
        Find<QCheckBox>(dialog, "calendarChoice")->setChecked(false);
        EXPECT_FALSE(Find<QLineEdit>(dialog, "daysForCalendar")->isEnabled());
        Find<QCheckBox>(dialog, "displayMenuRecipes")->setChecked(true);
        Find<QCheckBox>(dialog, "showMealInfo")->setChecked(true);
        Find<QCheckBox>(dialog, "showDayInfo")->setChecked(false);
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    EXPECT_EQ(m_settings.m_menuInContents, 1);
    EXPECT_EQ(m_settings.m_displayShoppingList, 1);
    EXPECT_EQ(MenuDates::FromTime(m_settings.m_menuDisplayStart), (std::chrono::year(2005) / 3 / 1));
    EXPECT_EQ(m_settings.m_menuDisplayDays, 15);
    EXPECT_EQ(m_settings.m_daysForCalendar, 0) << "unticked";
    EXPECT_EQ(m_settings.m_displayMenuRecipes, 1);
    EXPECT_EQ(m_settings.m_showMealInfo, 1);
    EXPECT_EQ(m_settings.m_showDayInfo, 0);
}

// A bad day count is refused twice, once on leaving the page and once on OK, with the same prompt
// each time, and the stored 30 and 7 do not change.
TEST_F(OptionsEditorTest, MenuDayCountsOutOfRangeAreRefusedAtTheFieldAndNeverStored) {
    const struct {
        const char* field;
        const char* text;
    } cases[] = {
        {"menuDays", "0"}, {"menuDays", "1001"}, {"menuDays", "2.5"}, {"menuDays", "many"}, {"daysForCalendar", "-3"}};
    for (const auto& c : cases) {
        m_prompts = ScriptedPrompts();
        bool refused = false;
        m_script = [&](COptionsDlg& dialog) {
            dialog.show();
            const int page = dialog.FindPage("Menu Display");
            dialog.SetActivePage(page);
            SetText(dialog, c.field, c.text);
            // Moving to page 0 checks the Menu Display page first, and a refusal keeps that page
            // active.
            dialog.SetActivePage(0);
            refused = dialog.ActivePageIndex() == page;
            EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, c.field)) << c.text;
            // This OK is refused too, so OnOptions returns false.
            return Press(dialog, "ok");
        };
        EXPECT_FALSE(m_doc->OnOptions(-1)) << c.text;
        EXPECT_TRUE(refused) << "leaving the page with " << c.text;
        EXPECT_EQ(m_prompts.Texts(), std::vector<std::string>(2, "Enter a number between 1 and 1000.")) << c.text;
        EXPECT_EQ(m_settings.m_menuDisplayDays, 30) << c.text;
        EXPECT_EQ(m_settings.m_daysForCalendar, 7) << c.text;
    }
}

// OK rebuilds the menus of the Contents tree when "Menu in Contents" or the
// range changed, and only then.
TEST_F(OptionsEditorTest, OkShowsTheMenusInTheContentsTreeWhenTurnedOn) {
    // One menu, and a Contents tree left empty while menus are not shown there.
    auto menu = std::make_unique<CSBMenu>();
    menu->SetMeal("Dinner");
    m_doc->Menus().AddMenu(std::move(menu));
    const CContentsPP contents(*m_doc);
    ASSERT_EQ(contents.Tree()->topLevelItemCount(), 0);
    m_script = [](COptionsDlg& dialog) {
        dialog.SetActivePage(dialog.FindPage("Menu Display"));
        Find<QCheckBox>(dialog, "menuInContents")->setChecked(true);
        SetText(dialog, "menuDays", "3");
        return Press(dialog, "ok");
    };
    ASSERT_TRUE(m_doc->OnOptions(-1));
    ASSERT_EQ(contents.Tree()->topLevelItemCount(), 1);
    // With a range of 3 days, the one top-level item gets 3 children.
    EXPECT_EQ(contents.Tree()->topLevelItem(0)->childCount(), 3);
    // The item is kept so it can be compared by address after an OK that changes nothing the menus
    // show; the same pointer means the tree was not rebuilt.
    QTreeWidgetItem* root = contents.Tree()->topLevelItem(0);
    m_script = [](COptionsDlg& dialog) {
        Find<QCheckBox>(dialog, "displayPictures")->setChecked(false);
        return Press(dialog, "ok");
    };
    // Page 0 holds displayPictures.
    ASSERT_TRUE(m_doc->OnOptions(0));
    EXPECT_EQ(contents.Tree()->topLevelItem(0), root) << "nothing the menus show changed";
}
