// Window tests of the rich-text display view: recipes, books and menus as styled text, appending, and its commands.
#include "gui/display/CSavorbridgeView.h"

#include "core/commands/CommandIds.h"
#include "core/menus/CSBMenu.h"
#include "gui/display/CSBHtmlViewM.h"
#include "gui/support/RichTextFrame.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QPrinter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace CommandId;

// Builds on RichTextFrame, whose m_frame, m_doc, m_settings and m_book the tests use, and adds the
// full recipes. Tests use the first and second of these.
class CSavorbridgeViewTest : public RichTextFrame {
protected:
    void SetUp() override {
        RichTextFrame::SetUp();
        // Returns early when the base SetUp recorded a fatal failure, so FullRecipes is never
        // asked of a frame that was not built.
        if (HasFatalFailure()) {
            return;
        }
        m_recipes = FullRecipes();
        // At least two recipes are needed because the append test displays m_recipes[0] and then
        // m_recipes[1].
        ASSERT_GE(m_recipes.size(), 2U);
    }

    // ASSERT_* can only appear in functions returning void, so this reference-returning helper
    // checks the rich view with a non-fatal EXPECT.
    CSavorbridgeView& View() {
        EXPECT_NE(m_frame->RichView(), nullptr);
        return *m_frame->RichView();
    }
    QString Text() { return View().toPlainText(); }
    // Converts with the explicit length, so the string_view need not end in a null character.
    static QString Q(std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    std::vector<CRecipe*> m_recipes;
};

TEST_F(CSavorbridgeViewTest, TakesTheDisplaysPlaceWhenViewIsHtmlIsOff) {
    EXPECT_EQ(m_frame->DisplayView(), nullptr);
    EXPECT_EQ(m_frame->RightView(), m_frame->RichView());
    // The right view's seat in the routing, before the help that comes last.
    const auto targets = m_frame->CommandTargets();
    ASSERT_GE(targets.size(), 2U);
    // targets.size() - 2 is the next-to-last entry; the size check above keeps the subtraction
    // from wrapping around.
    EXPECT_EQ(targets[targets.size() - 2], m_frame->RichView());
    EXPECT_EQ(m_settings.m_viewIsHtml, 0);
}

TEST_F(CSavorbridgeViewTest, ShowsARecipeInItsStylesWithThePortionInTheTitle) {
    CRecipe& recipe = *m_recipes.front();
    m_doc.Display(&recipe);
    EXPECT_TRUE(Text().startsWith(Q(recipe.Title()) + "\n")) << Text().toStdString();
    EXPECT_TRUE(Text().contains(Q(recipe.Ingredients().front().Description())));
    QTextCursor title(View().document());
    // charFormat at a position gives the format of the character before it, so position 1 reads
    // the title's first character.
    title.setPosition(1);
    const QTextCharFormat format = title.charFormat();
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(format.fontItalic());
    EXPECT_DOUBLE_EQ(format.fontPointSize(), 14.0) << "size 180 is 28 half-points in the RTF";
    EXPECT_EQ(format.foreground().color(), QColor(0, 0, 220)) << "the recipe title's blue";

    // Changing the portion redisplays the recipe, and SetPortion(3, 2) shows as "(3:2)" after two
    // spaces on the title line.
    m_doc.SetPortion(3, 2);
    EXPECT_TRUE(Text().startsWith(Q(recipe.Title()) + "  (3:2)\n")) << Text().toStdString();
}

TEST_F(CSavorbridgeViewTest, IngredientsInColumnsAreATableOfThreeColumns) {
    // Ingredient format 2 is the setting value under which the ingredients are expected as a
    // table.
    m_settings.m_ingredientFormat = 2;
    CRecipe& recipe = *m_recipes.front();
    m_doc.Display(&recipe);
    QTextTable* table = nullptr;
    // Keeps the first QTextTable among the root frame's child frames and ignores any later ones.
    for (QTextFrame* frame : View().document()->rootFrame()->childFrames()) {
        table = table != nullptr ? table : qobject_cast<QTextTable*>(frame);
    }
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns(), 3);
    // There is one row per ingredient, and column 2, the third, holds the description.
    EXPECT_EQ(table->rows(), static_cast<int>(recipe.Ingredients().size()));
    EXPECT_EQ(table->cellAt(0, 2).firstCursorPosition().block().text(), Q(recipe.Ingredients().front().Description()));
}

TEST_F(CSavorbridgeViewTest, ShowsTheMenuDaysAsText) {
    auto menu = std::make_unique<CSBMenu>();
    menu->SetMeal("Supper");
    menu->AddRecipe("Supper", *m_recipes.front());
    m_doc.Menus().AddMenu(std::move(menu));
    // 7 March 2005 fell on a Monday, which matches the day heading checked below.
    const MenuDates::Date monday{std::chrono::year(2005), std::chrono::March, std::chrono::day(7)};
    m_doc.Display(&m_doc.MenuDays(monday, 1, 0));
    EXPECT_TRUE(Text().startsWith("Menu\n")) << Text().toStdString();
    EXPECT_TRUE(Text().contains("Monday, March 07, 2005"));
    EXPECT_TRUE(Text().contains("· Supper:"));
    EXPECT_TRUE(Text().contains(Q(m_recipes.front()->Title())));
}

TEST_F(CSavorbridgeViewTest, AppendsItemsAfterThreeLineFeedsWhenAskedAndNoItemClears) {
    // With appending on, each Display adds after what is already shown instead of replacing it.
    m_settings.m_appendItemsToView = 1;
    const QString first = Q(m_recipes[0]->Title());
    const QString second = Q(m_recipes[1]->Title());
    m_doc.Display(m_recipes[0]);
    EXPECT_TRUE(Text().startsWith(first)) << "no blank lines before the first item";
    m_doc.Display(m_recipes[1]);
    EXPECT_TRUE(Text().startsWith(first));
    // Items are separated by three line feeds: the end of the first item's last line, then two
    // empty lines.
    EXPECT_TRUE(Text().contains("\n\n\n" + second)) << Text().toStdString();
    EXPECT_EQ(View().textCursor().block().text(), second) << "the new item's first line is where the view stands";

    // Displaying nullptr empties the view even while appending is on.
    m_doc.Display(nullptr);
    EXPECT_TRUE(Text().isEmpty());
    m_settings.m_appendItemsToView = 0;
    m_doc.Display(m_recipes[0]);
    m_doc.Display(m_recipes[1]);
    // With appending off, the second Display replaces the first, so the first title no longer
    // starts a line.
    EXPECT_TRUE(Text().startsWith(second));
    EXPECT_FALSE(Text().contains(first + "\n"));
}

TEST_F(CSavorbridgeViewTest, CopiesFindsAndPrints) {
    m_doc.Display(m_book);
    m_frame->UpdateCommandStates();
    // Nothing is selected yet, so Copy starts disabled; routing Select All is what enables it.
    EXPECT_FALSE(m_frame->State(kCopy).enabled);
    EXPECT_TRUE(m_frame->Route(kSelectAll));
    EXPECT_TRUE(m_frame->State(kCopy).enabled);
    EXPECT_TRUE(m_frame->Route(kCopy));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(Q(m_book->Title())));

    m_doc.Display(m_recipes.front());
    // section(' ', 0, 0) takes the first space-separated word of the first ingredient's
    // description, for example "olive" from "olive oil".
    const QString word = Q(m_recipes.front()->Ingredients().front().Description()).section(' ', 0, 0);
    // The scripted prompt stands in for the find dialog and answers with that word. After Find the
    // match is selected and Find Next becomes enabled.
    View().SetFindPrompt([&](CSavorbridgeView&) { return std::optional<QString>(word); });
    EXPECT_TRUE(m_frame->Route(kFind));
    EXPECT_EQ(View().textCursor().selectedText(), word);
    EXPECT_TRUE(m_frame->State(kFindNext).enabled);

    TempDir dir;
    // PDF output to a temporary file lets the test check printing by the file's size, with no
    // printer attached.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((dir.Path() / "recipe.pdf").string()));
    EXPECT_TRUE(View().PrintTo(printer));
    EXPECT_GT(std::filesystem::file_size(dir.Path() / "recipe.pdf"), 0U);
    bool routed = false;
    // Replaces the print path, so routing kPrint only records whether it was asked for a preview.
    View().SetPrintRoute([&](CSavorbridgeView&, bool preview) { routed = !preview; });
    EXPECT_TRUE(m_frame->Route(kPrint));
    EXPECT_TRUE(routed);
}

TEST_F(CSavorbridgeViewTest, TheOptionsSwitchingToHtmlBringTheBrowserViewBack) {
    m_doc.Display(m_recipes.front());
    m_settings.m_viewIsHtml = 1;
    // The settings signal makes the frame rebuild its right side: the rich view goes, and the
    // display view takes its place and its tab.
    emit m_doc.settingsChanged();
    EXPECT_EQ(m_frame->RichView(), nullptr);
    ASSERT_NE(m_frame->DisplayView(), nullptr);
    EXPECT_EQ(m_frame->RightView(), m_frame->DisplayView());
    EXPECT_EQ(m_frame->CurrentTab(), CMainFrame::DisplayTab);
}

} // namespace
