// Tests of the sheets that add and modify recipes, chapters and books, and of the document opening them.
#include "gui/sheets/RecipeSheets.h"
#include "gui/platform/QtUserFolders.h"

#include "core/app/BookChecklist.h"
#include "core/app/CSBDocBase.h"
#include "core/app/IngredientNames.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CInPlaceEdit.h"
#include "gui/controls/CSBGridEx.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/sheets/CIconPP.h"
#include "gui/sheets/CRecipeIngredPP.h"
#include "gui/sheets/CRecipeOwnerPP.h"
#include "gui/support/QtTestPicture.h"
#include "support/BookDump.h"
#include "support/MemoryProfile.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/TickedChecklist.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Looks up a widget by object name on the given page only. findChild returns nullptr when the page
// has no such child, and callers dereference the result directly, so name and page number must
// match the sheet.
template <typename T>
T* Child(CGenericPS& sheet, const char* name, int page) {
    return sheet.Page(page)->findChild<T*>(name);
}

void SetTitle(CGenericPS& sheet, const QString& title) {
    Child<QLineEdit>(sheet, "title", 0)->setText(title);
}

// Returns the sheet's result after the click. When a page's check refuses OK, the sheet stays open
// and the result is not QDialog::Accepted, which several tests rely on.
int PressOk(CGenericPS& sheet) {
    QTest::mouseClick(sheet.findChild<QPushButton*>("ok"), Qt::LeftButton);
    return sheet.result();
}

int PressCancel(CGenericPS& sheet) {
    QTest::mouseClick(sheet.findChild<QPushButton*>("cancel"), Qt::LeftButton);
    return sheet.result();
}

// The note the title page shows when it is entered again.
int ReadSizeNote(CGenericPS& sheet, QString& note) {
    // Going to page 1 and back to page 0 while the sheet is shown makes the title page be entered
    // again, which is when the note is filled. Cancel then leaves the item as it was.
    sheet.SetActivePage(1);
    sheet.show();
    sheet.SetActivePage(0);
    note = sheet.findChild<QLabel*>("sizeNote")->text();
    return PressCancel(sheet);
}

// Only amount, unit and description are compared, as strings; links and other ingredient data are
// left out.
std::vector<IngredientParts> PartsOf(const CRecipe& recipe) {
    std::vector<IngredientParts> parts;
    for (const auto& line : recipe.Ingredients()) {
        parts.push_back({std::string(line.Amount()), std::string(line.Unit()), std::string(line.Description())});
    }
    return parts;
}

} // namespace

class RecipeSheetsTest : public ::testing::Test {
protected:
    // m_settings, m_prompts, m_checklist and m_profile are declared before m_doc and m_sheets. C++
    // therefore builds them before the document and the sheets receive them, and reordering the
    // fields would break that.
    RecipeSheetsTest()
        : m_doc({m_settings, m_prompts, m_checklist}), m_sheets(m_doc, m_settings, m_profile, m_prompts) {
        // Book 7 has id assignment on, so new items get nonzero ids; it holds one chapter "Soups"
        // with three recipes. The modified flag is cleared last so tests can see whether an OK or
        // a Cancel set it.
        CRecipeBook& book = m_doc.Books().AppendBook(std::make_unique<CRecipeBook>(7));
        book.SetTitle("Family");
        book.SetIdAssignment(true);
        CRecipeChapter& chapter = book.AddChapter(std::make_unique<CRecipeChapter>());
        chapter.SetTitle("Soups");
        for (int i = 0; i < 3; ++i) {
            chapter.AddRecipe(std::make_unique<CRecipe>());
        }
        book.SetModified(false);
        m_book = &book;
        m_chapter = &chapter;
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    TickedChecklist m_checklist;
    MemoryProfile m_profile;
    CSBDocBase m_doc;
    RecipeSheets m_sheets;
    // Both point into m_doc's books as set up in the constructor.
    CRecipeBook* m_book;
    CRecipeChapter* m_chapter;
};

TEST_F(RecipeSheetsTest, AddsARecipeWithTypedAndPastedIngredientsToTheChosenChapter) {
    QString proposed;
    // The runner receives the sheet built for the call and returns the dialog result the sheet
    // ended with.
    m_sheets.SetRunner([&](CGenericPS& sheet) {
        proposed = Child<QLineEdit>(sheet, "title", 0)->text();
        SetTitle(sheet, "Onion Soup");
        // Page 1 is the ingredients page. Page 2 holds text, servings and preparation time, and
        // page 4 holds the keywords.
        auto* page = static_cast<CRecipeIngredPP*>(sheet.Page(1));
        page->PasteText("2 c water\n1 tsp salt\n3 onions, sliced\n");
        CSBGridEx* grid = page->Grid();
        // Inserting at the row count appends a line and opens the in-place editor on it, which the
        // following key clicks type into.
        const int row = grid->GetRowCount();
        emit grid->insertRequested(row);
        auto* editor = grid->viewport()->findChild<CInPlaceEdit*>();
        EXPECT_EQ(editor->Row(), row);
        QTest::keyClicks(editor, "1 1/2 tbsp butter");
        QTest::keyClick(editor, Qt::Key_Return);
        Child<QTextEdit>(sheet, "text", 2)->setPlainText("Stir.");
        Child<QSpinBox>(sheet, "servings", 2)->setValue(4);
        Child<QLineEdit>(sheet, "prepTime", 2)->setText("1 hour");
        Child<QTextEdit>(sheet, "text", 4)->setPlainText("soup onion");
        return PressOk(sheet);
    });

    EXPECT_EQ(m_sheets.RecipeSheet(nullptr, m_book, m_chapter), RecipeSheets::Added);

    // The chapter already holds three recipes, so the proposed title is "Recipe 4".
    EXPECT_EQ(proposed, "Recipe 4");
    ASSERT_EQ(m_chapter->Recipes().size(), 4U);
    const CRecipe& recipe = *m_chapter->Recipes().back();
    EXPECT_EQ(recipe.Title(), "Onion Soup");
    EXPECT_EQ(recipe.Book(), m_book);
    EXPECT_NE(recipe.Id(), 0U);
    // Units come back normalised: "c" as "C", "tsp" as "t", "tbsp" as "T", and the mixed number "1
    // 1/2" as "1-1/2". A line without a unit keeps the rest of its text as the description.
    EXPECT_EQ(PartsOf(recipe),
              (std::vector<IngredientParts>{
                  {"2", "C", "water"}, {"1", "t", "salt"}, {"3", "", "onions, sliced"}, {"1-1/2", "T", "butter"}}));
    EXPECT_EQ(recipe.Text(), "Stir.");
    EXPECT_EQ(recipe.Servings(), 4);
    EXPECT_EQ(recipe.PrepTime(), "1 hour");
    EXPECT_EQ(recipe.Keywords(), "soup onion");
    EXPECT_TRUE(m_book->Modified());
}

TEST_F(RecipeSheetsTest, CancelLeavesTheRecipeUntouchedAndOkTouchesItOnce) {
    CRecipe& recipe = *m_chapter->Recipes().front();
    recipe.SetTitle("Broth");
    // The link 12 is checked after the OK to show that untouched ingredients keep it.
    recipe.AppendIngredient(CIngredient("1", "qt", "stock", 12));
    // Marking the recipe synchronised gives a known counter to compare against.
    recipe.Sync().MarkSynchronised();
    const SyncPair before = recipe.Sync();

    m_sheets.SetRunner([](CGenericPS& sheet) {
        SetTitle(sheet, "Changed");
        static_cast<CRecipeIngredPP*>(sheet.Page(1))->PasteText("1 egg\n");
        return PressCancel(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(&recipe, nullptr, nullptr), RecipeSheets::Cancelled);
    EXPECT_EQ(recipe.Title(), "Broth");
    EXPECT_EQ(recipe.Ingredients().size(), 1U);
    // Cancel leaves the change counter as it was, even though the title and ingredients were
    // edited on the pages.
    EXPECT_EQ(recipe.Sync().current, before.current);
    EXPECT_FALSE(m_book->Modified());

    m_sheets.SetRunner([](CGenericPS& sheet) {
        SetTitle(sheet, "Clear Broth");
        Child<QTextEdit>(sheet, "text", 3)->setPlainText("Keeps a week.");
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(&recipe, nullptr, nullptr), RecipeSheets::Changed);
    EXPECT_EQ(recipe.Title(), "Clear Broth");
    EXPECT_EQ(recipe.Comments(), "Keeps a week.");
    // Title and comments both changed, yet the counter rises by exactly one for the single OK.
    EXPECT_EQ(recipe.Sync().current, before.current + 1);
    ASSERT_EQ(recipe.Ingredients().size(), 1U);
    EXPECT_EQ(recipe.Ingredients()[0].Link(), 12);
    EXPECT_TRUE(m_book->Modified());
}

TEST_F(RecipeSheetsTest, MovesARecipeToTheTopOfItsBook) {
    CRecipe* recipe = m_chapter->Recipes().front().get();
    m_sheets.SetRunner([](CGenericPS& sheet) {
        // Index 0 of the chapter box is the book itself, so the recipe leaves its chapter for the
        // top of the book. Such a move is reported as Added, not Changed.
        Child<QComboBox>(sheet, "chapter", 0)->setCurrentIndex(0);
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(recipe, nullptr, nullptr), RecipeSheets::Added);
    EXPECT_EQ(m_chapter->Recipes().size(), 2U);
    ASSERT_EQ(m_book->Recipes().size(), 1U);
    EXPECT_EQ(m_book->Recipes()[0].get(), recipe);
    EXPECT_EQ(recipe->Chapter(), nullptr);
}

TEST_F(RecipeSheetsTest, OkIsOneStepOfTheBooksHistoryAMoveIncluded) {
    CRecipe* recipe = m_chapter->Recipes().front().get();
    // The dumps taken before and after let undo and redo be compared against the whole book.
    const std::string before = BookDump::Of(*m_book);
    m_sheets.SetRunner([](CGenericPS& sheet) {
        SetTitle(sheet, "Leek Soup");
        static_cast<CRecipeIngredPP*>(sheet.Page(1))->PasteText("2 leeks\n");
        Child<QComboBox>(sheet, "chapter", 0)->setCurrentIndex(0);
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(recipe, nullptr, nullptr), RecipeSheets::Added);
    const std::string after = BookDump::Of(*m_book);
    // The undo text names the recipe as 'Recipe', not by its new title. The edit and the move
    // together make a single history entry.
    EXPECT_EQ(m_doc.Undo().UndoText(m_book), "Undo Change Recipe 'Recipe'");
    EXPECT_EQ(m_doc.Undo().HistoryOf(*m_book)->Count(), 1U);

    // Undo also restores the unmodified flag the fixture set.
    m_doc.Undo().Undo(*m_book);
    EXPECT_EQ(BookDump::Of(*m_book), before);
    EXPECT_FALSE(m_book->Modified());
    m_doc.Undo().Redo(*m_book);
    EXPECT_EQ(BookDump::Of(*m_book), after);
}

TEST_F(RecipeSheetsTest, AnEmptyTitleKeepsTheSheetOpenWithTheMessage) {
    m_sheets.SetRunner([](CGenericPS& sheet) {
        SetTitle(sheet, "");
        // OK is refused, the sheet stays open and the message goes through the prompts; Cancel
        // then ends the sheet.
        EXPECT_NE(PressOk(sheet), QDialog::Accepted);
        return PressCancel(sheet);
    });
    // With a book and no chapter the recipe would go to the top of the book, which must stay
    // empty.
    EXPECT_EQ(m_sheets.RecipeSheet(nullptr, m_book, nullptr), RecipeSheets::Cancelled);
    EXPECT_EQ(m_prompts.Texts(), (std::vector<std::string>{"Please enter a title.\n"}));
    EXPECT_TRUE(m_book->Recipes().empty());
}

TEST_F(RecipeSheetsTest, AddsAChapterToTheChosenBook) {
    m_sheets.SetRunner([](CGenericPS& sheet) {
        // The book has one chapter, so the proposed title is "Chapter 2". A chapter's text is on
        // page 1.
        EXPECT_EQ(Child<QLineEdit>(sheet, "title", 0)->text(), "Chapter 2");
        SetTitle(sheet, "Desserts");
        Child<QTextEdit>(sheet, "text", 1)->setPlainText("Sweet things.");
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.ChapterSheet(nullptr, m_book), RecipeSheets::Added);
    ASSERT_EQ(m_book->Chapters().size(), 2U);
    EXPECT_EQ(m_book->Chapters()[1]->Title(), "Desserts");
    EXPECT_EQ(m_book->Chapters()[1]->Text(), "Sweet things.");
    EXPECT_NE(m_book->Chapters()[1]->Id(), 0U);
    EXPECT_TRUE(m_book->Modified());
}

TEST_F(RecipeSheetsTest, AddsABookToTheWorkspaceButLeavesTheStartListUntilItIsSaved) {
    m_sheets.SetRunner([](CGenericPS& sheet) {
        EXPECT_EQ(Child<QLineEdit>(sheet, "title", 0)->text(), "Recipe Book 2");
        Child<QLineEdit>(sheet, "path", 0)->setText("/tmp/party.rcp");
        SetTitle(sheet, "Party");
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.BookSheet(nullptr), RecipeSheets::Added);
    ASSERT_EQ(m_doc.Books().All().size(), 2U);
    EXPECT_EQ(m_doc.Books().All()[1]->Title(), "Party");
    EXPECT_EQ(m_doc.Books().All()[1]->Path(), "/tmp/party.rcp");
    // The start list in the settings gains a book only once the book is saved to its path.
    for (const CSettings::KnownBook& known : m_settings.m_books) {
        EXPECT_NE(known.path, "/tmp/party.rcp") << "a book without a file would be missing at the next start";
    }
}

TEST_F(RecipeSheetsTest, ANewBookOpensInItsTitleAndIsNamedAfterItInTheDocumentsFolder) {
    m_sheets.SetRunner([](CGenericPS& sheet) {
        // The sheet is shown first so that focus can be checked: a new book's sheet opens with
        // focus in the title.
        sheet.show();
        auto* title = Child<QLineEdit>(sheet, "title", 0);
        EXPECT_EQ(sheet.focusWidget(), title);
        title->selectAll();
        QTest::keyClicks(title, "Party: Food");
        const std::filesystem::path path = Child<QLineEdit>(sheet, "path", 0)->text().toStdString();
        // The path follows the title inside the documents folder, with ':' turned into '_' and the
        // ".rcp" extension added.
        EXPECT_EQ(path, QtUserFolders::Documents() / "Party_ Food.rcp");
        Child<QLineEdit>(sheet, "path", 0)->setText(QString::fromStdString((path.parent_path() / "mine.rcp").string()));
        // Typing "x" is the user's own edit of the path. From then on, the "!" typed into the
        // title no longer changes the path.
        QTest::keyClicks(Child<QLineEdit>(sheet, "path", 0), "x");
        QTest::keyClicks(title, "!");
        EXPECT_EQ(Child<QLineEdit>(sheet, "path", 0)->text().toStdString(), (path.parent_path() / "mine.rcpx").string())
            << "a path the user typed stays";
        return PressCancel(sheet);
    });
    EXPECT_EQ(m_sheets.BookSheet(nullptr), RecipeSheets::Cancelled);
}

TEST(CRecipeOwnerPPFileName, RefusedCharactersBecomeUnderscoresAndEmptyTitlesAName) {
    // '/', '?' and '"' become '_', and spaces and dots are trimmed at both ends. A title left
    // empty gives "RecipeBook", and letters beyond ASCII are kept.
    const std::pair<std::string, std::string> cases[] = {
        {"Party Food", "Party Food"},
        {"Soups/Stews", "Soups_Stews"},
        {"What? \"Now\"", "What_ _Now_"},
        {"  ..Hidden.  ", "Hidden"},
        {"", "RecipeBook"},
        {"...", "RecipeBook"},
        {"Crème brûlée", "Crème brûlée"},
    };
    for (const auto& [title, name] : cases) {
        EXPECT_EQ(CRecipeOwnerPP::FileNameFor(title), name) << title;
    }
}

TEST_F(RecipeSheetsTest, ABookNeedsAFileAndAUniqueName) {
    m_sheets.SetRunner([](CGenericPS& sheet) {
        // An empty path and the title "Family", which the fixture's book already has, fail
        // together. Both messages come in one prompt, the filename message first.
        Child<QLineEdit>(sheet, "path", 0)->setText("");
        SetTitle(sheet, "Family");
        EXPECT_NE(PressOk(sheet), QDialog::Accepted);
        return PressCancel(sheet);
    });
    EXPECT_EQ(m_sheets.BookSheet(nullptr), RecipeSheets::Cancelled);
    EXPECT_EQ(m_prompts.Texts(), (std::vector<std::string>{"Please enter a filename to store the recipe book.\n"
                                                           "The name of the recipe book is not unique.\n"}));
    EXPECT_EQ(m_doc.Books().All().size(), 1U);
}

TEST_F(RecipeSheetsTest, ModifyingShowsThePageLastLeftOpen) {
    CRecipe* recipe = m_chapter->Recipes().front().get();
    m_sheets.SetRunner([](CGenericPS& sheet) {
        sheet.SetActivePage(2);
        return PressCancel(sheet);
    });
    m_sheets.RecipeSheet(recipe, nullptr, nullptr);
    // The page is stored in the profile even though the sheet was cancelled, and the next modify
    // sheet opens on it.
    EXPECT_EQ(m_profile.GetInt("SettingsV4\\Dialogs", "RecipePage", -1), 2);

    int shown = -1;
    m_sheets.SetRunner([&](CGenericPS& sheet) {
        shown = sheet.ActivePageIndex();
        return PressCancel(sheet);
    });
    m_sheets.RecipeSheet(recipe, nullptr, nullptr);
    EXPECT_EQ(shown, 2);
}

TEST_F(RecipeSheetsTest, TheTitlePageWarnsOfARecipeTooLargeForAHandheld) {
    CRecipe& recipe = *m_chapter->Recipes().front();
    // 9000 title bytes and 1500 text bytes make 10500. The note counts 3 more, 10503, which is
    // over the 10000 limit.
    recipe.SetTitle(std::string(9000, 't'));
    recipe.SetText(std::string(1500, 'x'));
    QString note;
    m_sheets.SetRunner([&](CGenericPS& sheet) { return ReadSizeNote(sheet, note); });
    m_sheets.RecipeSheet(&recipe, nullptr, nullptr);
    EXPECT_EQ(note, "This item will use 10503 bytes on a Palm OS device. 10000 bytes is the maximum.");
}

namespace {

// Recipe sheets have the icon page at 5 and pictures at 6. Book and chapter sheets have the icon
// page at 2 and pictures on the page right after it.
constexpr int kRecipeIconPage = 5;
constexpr int kRecipePicturePage = 6;
constexpr int kContainerIconPage = 2;
// An icon number that differs from the defaults the tests check.
constexpr int kCookies = 175;

} // namespace

TEST_F(RecipeSheetsTest, TheIconEqualToTheDefaultIsStoredAsNoneAndANewDefaultIsReported) {
    CRecipe& recipe = *m_chapter->Recipes().front();
    // An icon equal to the current default is stored as -1 after OK.
    recipe.SetIcon(m_settings.m_defaultRecipeIcon);
    m_sheets.SetRunner([](CGenericPS& sheet) { return PressOk(sheet); });
    EXPECT_EQ(m_sheets.RecipeSheet(&recipe, nullptr, nullptr), RecipeSheets::Changed);
    EXPECT_EQ(recipe.Icon(), -1);

    m_sheets.SetRunner([](CGenericPS& sheet) {
        auto* icons = static_cast<CIconPP*>(sheet.Page(kRecipeIconPage));
        icons->SelectIcon(kCookies);
        // Ticking the default makes the chosen icon the new recipe default, and the result is
        // DefaultIconChanged. The recipe still stores -1 because its icon now equals the default,
        // and the chapter default stays 2.
        icons->SetDefaultTicked(true);
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(&recipe, nullptr, nullptr), RecipeSheets::DefaultIconChanged);
    EXPECT_EQ(recipe.Icon(), -1);
    EXPECT_EQ(m_settings.m_defaultRecipeIcon, kCookies);
    EXPECT_EQ(m_settings.m_defaultChapterIcon, 2);
}

TEST_F(RecipeSheetsTest, PicturesAreAddedAndRemovedThroughTheSheet) {
    TempDir dir;
    const auto picture = WriteTestPicture(dir, "soup.png");
    CRecipe& recipe = *m_chapter->Recipes().front();
    // The queued file answers the file dialog that the "new" button opens; the added picture is
    // shown by default.
    m_prompts.QueueFiles({picture});
    m_sheets.SetRunner([](CGenericPS& sheet) {
        QTest::mouseClick(sheet.Page(kRecipePicturePage)->findChild<QPushButton*>("new"), Qt::LeftButton);
        return PressOk(sheet);
    });
    m_sheets.RecipeSheet(&recipe, nullptr, nullptr);
    ASSERT_EQ(recipe.Pictures().size(), 1U);
    EXPECT_EQ(recipe.Pictures()[0].Path(), picture.string());
    EXPECT_TRUE(recipe.Pictures()[0].Shown());

    m_sheets.SetRunner([](CGenericPS& sheet) {
        auto* page = sheet.Page(kRecipePicturePage);
        // Delete removes the selected row, so row 0 is chosen first.
        page->findChild<QListWidget*>("pictures")->setCurrentRow(0);
        QTest::mouseClick(page->findChild<QPushButton*>("delete"), Qt::LeftButton);
        return PressOk(sheet);
    });
    m_sheets.RecipeSheet(&recipe, nullptr, nullptr);
    EXPECT_TRUE(recipe.Pictures().empty());
}

// Whatever the pages did, Cancel leaves the item, its book and the settings
// as they were.
TEST_F(RecipeSheetsTest, CancelLeavesPicturesIngredientsAndTheDefaultIconAlone) {
    TempDir dir;
    CRecipe& recipe = *m_chapter->Recipes().front();
    recipe.AddPicture(RecipeImage(WriteTestPicture(dir, "old.png").string(), true));
    recipe.AppendIngredient(CIngredient("2", "C", "stock", 0));
    recipe.Sync().MarkSynchronised();
    const SyncPair before = recipe.Sync();
    m_prompts.QueueFiles({WriteTestPicture(dir, "new.png")});
    m_sheets.SetRunner([](CGenericPS& sheet) {
        // Every page gets changed: the last action of the units menu is applied to the selected
        // line, a line is pasted, a new default icon is ticked and a new picture is added.
        auto* ingredients = static_cast<CRecipeIngredPP*>(sheet.Page(1));
        ingredients->Grid()->SelectRow(0, true);
        ingredients->UnitsMenu()->actions().back()->trigger();
        ingredients->PasteText("1 onion\n");
        auto* icons = static_cast<CIconPP*>(sheet.Page(kRecipeIconPage));
        icons->SelectIcon(kCookies);
        icons->SetDefaultTicked(true);
        QTest::mouseClick(sheet.Page(kRecipePicturePage)->findChild<QPushButton*>("new"), Qt::LeftButton);
        return PressCancel(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(&recipe, nullptr, nullptr), RecipeSheets::Cancelled);
    EXPECT_EQ(PartsOf(recipe), (std::vector<IngredientParts>{{"2", "C", "stock"}}));
    ASSERT_EQ(recipe.Pictures().size(), 1U);
    EXPECT_TRUE(recipe.Pictures()[0].Path().ends_with("old.png"));
    EXPECT_EQ(recipe.Icon(), -1);
    // The default recipe icon is still 4, so the ticked default never reached the settings.
    EXPECT_EQ(m_settings.m_defaultRecipeIcon, 4);
    EXPECT_EQ(recipe.Sync().current, before.current);
    // Both sync counters are unchanged.
    EXPECT_EQ(recipe.Sync().synchronised, before.synchronised);
    EXPECT_FALSE(m_book->Modified());
}

TEST_F(RecipeSheetsTest, NewBesideTheBookAddsABookAndSelectsIt) {
    // The runner serves both the recipe sheet and the Add Recipe Book sheet that its newBook
    // button opens; the window title tells which one is running.
    m_sheets.SetRunner([this](CGenericPS& sheet) {
        if (sheet.windowTitle() == "Add Recipe Book") {
            Child<QLineEdit>(sheet, "path", 0)->setText("/tmp/new.rcp");
            SetTitle(sheet, "Weekday Dinners");
            return PressOk(sheet);
        }
        QTest::mouseClick(Child<QPushButton>(sheet, "newBook", 0), Qt::LeftButton);
        // After the nested sheet's OK, the new book is selected and its chapter box has a single
        // entry. The document already holds the book before the recipe sheet's own OK.
        EXPECT_EQ(Child<QComboBox>(sheet, "book", 0)->currentText(), "Weekday Dinners");
        EXPECT_EQ(Child<QComboBox>(sheet, "chapter", 0)->count(), 1);
        EXPECT_EQ(m_doc.Books().All().size(), 2U);
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(nullptr, m_book, m_chapter), RecipeSheets::Added);
    ASSERT_EQ(m_doc.Books().All().size(), 2U);
    const CRecipeBook& added = *m_doc.Books().All()[1];
    ASSERT_EQ(added.Recipes().size(), 1U);
    // AddedItem is the recipe placed at the top of the new book.
    EXPECT_EQ(m_sheets.AddedItem(), added.Recipes()[0].get());
}

TEST_F(RecipeSheetsTest, NewBesideTheChapterAddsAChapterAndSelectsIt) {
    m_sheets.SetRunner([](CGenericPS& sheet) {
        if (sheet.windowTitle() == "Add Chapter") {
            SetTitle(sheet, "Stews");
            return PressOk(sheet);
        }
        // The nested Add Chapter sheet adds "Stews" to the book and selects it, so the new recipe
        // goes into that chapter.
        QTest::mouseClick(Child<QPushButton>(sheet, "newChapter", 0), Qt::LeftButton);
        EXPECT_EQ(Child<QComboBox>(sheet, "chapter", 0)->currentText(), "Stews");
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(nullptr, m_book, nullptr), RecipeSheets::Added);
    ASSERT_EQ(m_book->Chapters().size(), 2U);
    EXPECT_EQ(m_book->Chapters()[1]->Recipes().size(), 1U);
}

TEST_F(RecipeSheetsTest, BrowseChoosesTheBooksFileAndAddsTheExtension) {
    // The browse dialog returns a path without an extension, and ".rcp" is added. For an existing
    // book the OK is reported as Changed.
    m_prompts.QueueFiles({"/books/summer"});
    m_sheets.SetRunner([](CGenericPS& sheet) {
        QTest::mouseClick(Child<QPushButton>(sheet, "browse", 0), Qt::LeftButton);
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.BookSheet(m_book), RecipeSheets::Changed);
    EXPECT_EQ(m_book->Path(), "/books/summer.rcp");
}

TEST_F(RecipeSheetsTest, AFavouriteMovedToAnotherBookTakesItsFavouritesEntryAlong) {
    CRecipeBook& other = m_doc.Books().AppendBook(std::make_unique<CRecipeBook>(8));
    other.SetTitle("Other");
    CRecipe* recipe = m_chapter->Recipes().front().get();
    recipe->SetFavourite(true, true);
    m_sheets.SetRunner([](CGenericPS& sheet) {
        // Index 1 of the book box is the second book, "Other".
        Child<QComboBox>(sheet, "book", 0)->setCurrentIndex(1);
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(recipe, nullptr, nullptr), RecipeSheets::Added);
    EXPECT_EQ(recipe->Book(), &other);
    // The favourites entry moves along with the recipe, and the receiving book is marked modified.
    EXPECT_TRUE(m_book->Favourites().empty());
    EXPECT_EQ(other.Favourites(), std::vector<CRecipe*>{recipe});
    EXPECT_TRUE(other.Modified());
}

TEST_F(RecipeSheetsTest, NamesTypedAnewAreWrittenToTheUsersListOnOkOnly) {
    TempDir program;
    TempDir data;
    // The program folder holds the shipped name list; the data folder is where the user's list is
    // written.
    program.Write(IngredientNames::kFileName, "flour\nsalt\n");
    m_settings.m_programDirectory = program.Path().string();
    m_settings.m_dataStoragePath = data.Path().string();
    // Appends, through the in-place editor, a line whose name is not in the shipped list.
    const auto typeLine = [](CGenericPS& sheet) {
        auto* page = static_cast<CRecipeIngredPP*>(sheet.Page(1));
        emit page->Grid()->insertRequested(0);
        auto* editor = page->Grid()->viewport()->findChild<CInPlaceEdit*>();
        QTest::keyClicks(editor, "3 c kohlrabi");
        QTest::keyClick(editor, Qt::Key_Return);
    };
    m_sheets.SetRunner([&](CGenericPS& sheet) {
        typeLine(sheet);
        return PressCancel(sheet);
    });
    m_sheets.RecipeSheet(nullptr, m_book, nullptr);
    // Cancel writes no list at all.
    EXPECT_FALSE(std::filesystem::exists(data / IngredientNames::kFileName));

    m_sheets.SetRunner([&](CGenericPS& sheet) {
        typeLine(sheet);
        return PressOk(sheet);
    });
    m_sheets.RecipeSheet(nullptr, m_book, nullptr);
    // OK writes the shipped names plus the new one to the data folder and leaves the program's
    // file as it was.
    EXPECT_EQ(IngredientNames::Load(data / IngredientNames::kFileName),
              (std::vector<std::string>{"flour", "salt", "kohlrabi"}));
    EXPECT_EQ(IngredientNames::Load(program / IngredientNames::kFileName), (std::vector<std::string>{"flour", "salt"}));
}

TEST_F(RecipeSheetsTest, AChapterAndABookKeepTheirIconsAndPictures) {
    TempDir dir;
    const auto picture = WriteTestPicture(dir, "cover.png");
    m_prompts.QueueFiles({picture});
    m_sheets.SetRunner([](CGenericPS& sheet) {
        // In a book sheet page 2 is the icon page and page 3 the pictures; path and title are on
        // page 0.
        static_cast<CIconPP*>(sheet.Page(kContainerIconPage))->SelectIcon(kCookies);
        QTest::mouseClick(sheet.Page(kContainerIconPage + 1)->findChild<QPushButton*>("new"), Qt::LeftButton);
        Child<QLineEdit>(sheet, "path", 0)->setText("/tmp/cakes.rcp");
        SetTitle(sheet, "Cakes");
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.BookSheet(nullptr), RecipeSheets::Added);
    const CRecipeBook& book = *m_doc.Books().All().back();
    EXPECT_EQ(book.Icon(), kCookies);
    ASSERT_EQ(book.Pictures().size(), 1U);
    EXPECT_EQ(book.Pictures()[0].Path(), picture.string());
    EXPECT_TRUE(book.Modified());

    m_sheets.SetRunner([](CGenericPS& sheet) {
        static_cast<CIconPP*>(sheet.Page(kContainerIconPage))->SelectIcon(kCookies);
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.ChapterSheet(m_chapter, nullptr), RecipeSheets::Changed);
    EXPECT_EQ(m_chapter->Icon(), kCookies);
}

// The document opens the sheets for its commands and the "#MOD" link, and
// tells the panes what changed.
class RecipeSheetsDocTest : public ::testing::Test {
protected:
    // The book gets a path and synchronised counters, and the modified flag is cleared last, so
    // each check starts from a known state.
    RecipeSheetsDocTest() : m_doc(m_settings, m_prompts, &m_profile) {
        CRecipeBook& book = m_doc.Books().AppendBook(std::make_unique<CRecipeBook>(9));
        book.SetTitle("Family");
        book.SetIdAssignment(true);
        m_chapter = &book.AddChapter(std::make_unique<CRecipeChapter>());
        m_chapter->SetTitle("Soups");
        book.SetPath("/books/family.rcp");
        book.Sync().MarkSynchronised();
        m_chapter->Sync().MarkSynchronised();
        book.SetModified(false);
        m_book = &book;
    }

    CSettings m_settings;
    ScriptedPrompts m_prompts;
    MemoryProfile m_profile;
    CSavorbridgeDoc m_doc;
    CRecipeBook* m_book;
    CRecipeChapter* m_chapter;
};

TEST_F(RecipeSheetsDocTest, PropertiesOfABookAndAChapterOpenTheirModifySheets) {
    struct Case {
        CRecipeObj* object;
        const char* caption;
    };
    const Case cases[] = {{m_book, "Modify Recipe Book"}, {m_chapter, "Modify Chapter"}};
    for (const Case& c : cases) {
        // The spy is created in each pass, so its counts are per object.
        QSignalSpy changed(&m_doc, &CSavorbridgeDoc::booksChanged);
        QString caption;
        QString title;
        m_doc.SetSheetRunner([&](CGenericPS& sheet) {
            caption = sheet.windowTitle();
            title = Child<QLineEdit>(sheet, "title", 0)->text();
            SetTitle(sheet, title + " (edited)");
            return PressOk(sheet);
        });
        const std::string before = c.object->Title();
        const std::uint32_t counter = c.object->Sync().current;
        // Properties opens the modify sheet showing the current title. OK raises the counter by
        // one, marks the book modified and emits booksChanged once.
        m_doc.OnProperties(*c.object);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(title.toStdString(), before);
        EXPECT_EQ(c.object->Title(), before + " (edited)");
        EXPECT_EQ(c.object->Sync().current, counter + 1);
        EXPECT_TRUE(m_book->Modified());
        EXPECT_EQ(changed.count(), 1);

        m_doc.SetSheetRunner([](CGenericPS& sheet) {
            SetTitle(sheet, "Never");
            return PressCancel(sheet);
        });
        // Cancel changes nothing and emits no further signal.
        m_doc.OnProperties(*c.object);
        EXPECT_EQ(c.object->Title(), before + " (edited)");
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(RecipeSheetsDocTest, ANewRecipeGoesIntoTheChapterOnShowAndIsShown) {
    // The chapter on show is proposed as the new recipe's chapter. After OK the recipe becomes the
    // current item, and one display request is emitted.
    m_doc.Display(m_chapter);
    QSignalSpy shown(&m_doc, &CSavorbridgeDoc::displayRequested);
    m_doc.SetSheetRunner([](CGenericPS& sheet) {
        EXPECT_EQ(Child<QComboBox>(sheet, "chapter", 0)->currentText(), "Soups");
        return PressOk(sheet);
    });
    m_doc.OnNewRecipe();
    ASSERT_EQ(m_chapter->Recipes().size(), 1U);
    EXPECT_EQ(m_doc.CurrentItem(), m_chapter->Recipes()[0].get());
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(RecipeSheetsTest, LeavingTheTitlePageWithProblemsShowsThemAndStays) {
    m_sheets.SetRunner([](CGenericPS& sheet) {
        SetTitle(sheet, "");
        // Leaving page 0 with an empty title shows the message and stays on the page. Once a title
        // is set, the move to page 2 succeeds, and the message appears only once.
        sheet.SetActivePage(2);
        EXPECT_EQ(sheet.ActivePageIndex(), 0);
        SetTitle(sheet, "Stews");
        sheet.SetActivePage(2);
        EXPECT_EQ(sheet.ActivePageIndex(), 2);
        return PressCancel(sheet);
    });
    m_sheets.ChapterSheet(nullptr, m_book);
    EXPECT_EQ(m_prompts.Texts(), (std::vector<std::string>{"Please enter a title.\n"}));
}

TEST_F(RecipeSheetsTest, AChaptersHandheldSizeCountsItsIntroduction) {
    m_chapter->SetTitle(std::string(5000, 't'));
    // 5000 plus 5200 is 10200, and the note counts 2 more, 10202, so the chapter's introduction
    // text is part of the size.
    m_chapter->SetText(std::string(5200, 'x'));
    QString note;
    m_sheets.SetRunner([&](CGenericPS& sheet) { return ReadSizeNote(sheet, note); });
    m_sheets.ChapterSheet(m_chapter, nullptr);
    EXPECT_EQ(note, "This item will use 10202 bytes on a Palm OS device. 10000 bytes is the maximum.");
}

TEST_F(RecipeSheetsTest, ABookIsNotPutIntoAFileThatHoldsSomethingElse) {
    TempDir dir;
    // The file exists with other content, so the first OK asks a Yes/No question and the No
    // refuses it. The Yes given on the second OK accepts the file.
    const auto existing = dir.Write("kept.rcp", "another book");
    m_prompts.QueueAnswer(PromptAnswer::No);
    m_prompts.QueueAnswer(PromptAnswer::Yes);
    m_sheets.SetRunner([&](CGenericPS& sheet) {
        Child<QLineEdit>(sheet, "path", 0)->setText(QString::fromStdString(existing.string()));
        EXPECT_NE(PressOk(sheet), QDialog::Accepted);
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.BookSheet(nullptr), RecipeSheets::Added);
    ASSERT_EQ(m_prompts.Questions().size(), 2U);
    EXPECT_EQ(m_prompts.Questions()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(m_doc.Books().All().back()->Path(), existing);

    // A book being modified may not take a file that another open book already uses. The message
    // is shown, OK is refused, and Cancel keeps the book's path.
    CRecipeBook& first = *m_doc.Books().All().front();
    first.SetPath(dir / "family.rcp");
    m_sheets.SetRunner([&](CGenericPS& sheet) {
        Child<QLineEdit>(sheet, "path", 0)->setText(QString::fromStdString(existing.string()));
        EXPECT_NE(PressOk(sheet), QDialog::Accepted);
        return PressCancel(sheet);
    });
    EXPECT_EQ(m_sheets.BookSheet(&first), RecipeSheets::Cancelled);
    EXPECT_EQ(m_prompts.Texts().back(),
              "A recipe book with that filename already exists. \nPlease select a different file.\n");
    EXPECT_EQ(first.Path(), dir / "family.rcp");
}

// Enter and Escape belong to the ingredient grid and its editor while the
// user types, not to the sheet's OK and Cancel.
TEST_F(RecipeSheetsTest, EnterAndEscapeInTheIngredientGridLeaveTheSheetOpen) {
    CRecipe& recipe = *m_chapter->Recipes().front();
    recipe.AppendIngredient(CIngredient("2", "C", "stock", 0));
    m_sheets.SetRunner([](CGenericPS& sheet) {
        // The window must be active so the key clicks reach the grid.
        sheet.show();
        sheet.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
        sheet.SetActivePage(1);
        auto* page = static_cast<CRecipeIngredPP*>(sheet.Page(1));
        CSBGridEx* grid = page->Grid();
        grid->SelectRow(0, true);
        grid->setFocus();
        // Return on the selected row opens the editor; Return inside the editor commits "3" while
        // the sheet stays open.
        QTest::keyClick(grid, Qt::Key_Return);
        auto* editor = grid->viewport()->findChild<CInPlaceEdit*>();
        EXPECT_NE(editor, nullptr);
        // Without an editor the rest would dereference null, so the sheet is cancelled here and
        // the failed check reports the problem.
        if (editor == nullptr) {
            return PressCancel(sheet);
        }
        QTest::keyClicks(editor, "3");
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(grid->GetCellText(0, CRecipeIngredPP::kAmountColumn), "3");

        // Escape in the description editor drops the edit and leaves the sheet open.
        grid->BeginEdit(0, CRecipeIngredPP::kDescriptionColumn);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(grid->GetCellText(0, CRecipeIngredPP::kDescriptionColumn), "stock");
        return PressOk(sheet);
    });
    EXPECT_EQ(m_sheets.RecipeSheet(&recipe, nullptr, nullptr), RecipeSheets::Changed);
    // The unit and description stay as they were; only the amount changed.
    EXPECT_EQ(PartsOf(recipe), (std::vector<IngredientParts>{{"3", "C", "stock"}}));
}
