// Tests of the small editor over a displayed title, introduction or ingredient line.
#include "gui/display/CMiniEditor.h"

#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/settings/CTextStyle.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Size is in tenths of a point, as the 14.0 point expectation shows; Bold and Italic are flags set
// to 1.
CTextStyle Style() {
    CTextStyle style;
    style.Name = "DejaVu Serif";
    style.Size = 140;
    style.Bold = 1;
    style.Italic = 1;
    return style;
}

void Press(CMiniEditor& editor, const char* button) {
    QTest::mouseClick(editor.findChild<QPushButton*>(button), Qt::LeftButton);
}

// Selecting all first makes the typed text replace the old contents instead of adding to them.
void Retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

TEST(CMiniEditor, CoversTheGivenRectangleInTheStylesFont) {
    CRecipe recipe;
    recipe.SetTitle("Soup");
    // 234 by 24 is the title editor's minimum, so the rectangle is covered exactly and not
    // enlarged.
    CMiniEditor editor(QRect(100, 120, 234, 24), CMiniEditor::Title, recipe, Style());
    editor.show();
    EXPECT_EQ(editor.geometry(), QRect(100, 120, 234, 24));
    EXPECT_EQ(editor.font().family(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(editor.font().pointSizeF(), 14.0);
    EXPECT_TRUE(editor.font().bold());
    EXPECT_TRUE(editor.font().italic());
    EXPECT_FALSE(editor.font().underline());
}

TEST(CMiniEditor, StoresAChangedTitleAndRefusesAnEmptyOne) {
    CRecipe recipe;
    recipe.SetTitle("Soup");
    CMiniEditor editor(QRect(0, 0, 234, 24), CMiniEditor::Title, recipe, Style());
    editor.show();
    auto* text = editor.findChild<QLineEdit*>("text");
    ASSERT_EQ(text->text(), "Soup");
    // The title uses the one-line field, so the multi-line edit is hidden.
    EXPECT_FALSE(editor.findChild<QPlainTextEdit*>("multiLine")->isVisible());

    text->clear();
    // An empty title is refused: the recipe keeps "Soup" and the editor stays open for another
    // try.
    Press(editor, "ok");
    EXPECT_EQ(recipe.Title(), "Soup");
    EXPECT_TRUE(editor.isVisible()) << "an empty title keeps the editor open";

    Retype(text, "Onion Soup");
    Press(editor, "ok");
    EXPECT_EQ(recipe.Title(), "Onion Soup");
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

TEST(CMiniEditor, EditsTheIntroductionInTheMultiLineEdit) {
    CRecipe recipe;
    recipe.SetTitle("Soup");
    recipe.SetText("Old words");
    CMiniEditor editor(QRect(0, 0, 229, 80), CMiniEditor::Introduction, recipe, Style());
    editor.show();
    EXPECT_FALSE(editor.findChild<QLineEdit*>("text")->isVisible());
    auto* intro = editor.findChild<QPlainTextEdit*>("multiLine");
    EXPECT_EQ(editor.focusWidget(), intro) << "the cursor waits in the text";
    EXPECT_EQ(intro->toPlainText(), "Old words");
    // The edit holds a plain "\n", which is stored as "\r\n" as the expectation below shows.
    intro->setPlainText("A warming soup\nfor cold days");
    Press(editor, "ok");
    // Stored with the line ends of book texts, where the page breaks the line.
    EXPECT_EQ(recipe.Text(), "A warming soup\r\nfor cold days");
    EXPECT_EQ(recipe.Title(), "Soup");
}

TEST(CMiniEditor, StoresAmountUnitAndDescriptionOfAnIngredient) {
    CIngredient line("1", "cup", "flour");
    // This constructor takes an ingredient line, which gets amount, unit and description fields
    // instead of a kind.
    CMiniEditor editor(QRect(0, 0, 300, 24), line, Style());
    editor.show();
    auto* amount = editor.findChild<QLineEdit*>("amount");
    auto* unit = editor.findChild<QLineEdit*>("unit");
    // Amount and unit are fixed at 50 pixels each and sit left of the description field.
    EXPECT_EQ(amount->width(), 50);
    EXPECT_EQ(unit->width(), 50);
    EXPECT_LT(amount->x(), editor.findChild<QLineEdit*>("text")->x());
    Retype(amount, "2");
    Retype(unit, "tbsp");
    Retype(editor.findChild<QLineEdit*>("text"), "sugar");
    Press(editor, "ok");
    EXPECT_EQ(line.Amount(), "2");
    EXPECT_EQ(line.Unit(), "tbsp");
    EXPECT_EQ(line.Description(), "sugar");
}

TEST(CMiniEditor, CancelLeavesTheObjectAsItWas) {
    CRecipe recipe;
    recipe.SetTitle("Soup");
    CMiniEditor editor(QRect(0, 0, 234, 24), CMiniEditor::Title, recipe, Style());
    editor.show();
    Retype(editor.findChild<QLineEdit*>("text"), "Stew");
    Press(editor, "cancel");
    EXPECT_EQ(recipe.Title(), "Soup");
    EXPECT_EQ(editor.result(), QDialog::Rejected);
}

TEST(CMiniEditor, EnterAndClickingAwayKeepTheChangeEscapeDropsIt) {
    struct Case {
        const char* name;
        std::function<void(CMiniEditor&)> finish;
        const char* expectedTitle;
        int expectedResult;
    };
    const std::vector<Case> cases = {
        {"enter", [](CMiniEditor& e) { QTest::keyClick(e.findChild<QLineEdit*>("text"), Qt::Key_Return); }, "Stew",
         QDialog::Accepted},
        {"escape", [](CMiniEditor& e) { QTest::keyClick(e.findChild<QLineEdit*>("text"), Qt::Key_Escape); }, "Soup",
         QDialog::Rejected},
        // A click outside the popup closes it, which is what close() does here.
        {"click away", [](CMiniEditor& e) { e.close(); }, "Stew", QDialog::Accepted},
    };
    // A fresh recipe and editor for each case, so one case's outcome cannot carry into the next.
    for (const Case& c : cases) {
        CRecipe recipe;
        recipe.SetTitle("Soup");
        CMiniEditor editor(QRect(0, 0, 234, 24), CMiniEditor::Title, recipe, Style());
        editor.show();
        Retype(editor.findChild<QLineEdit*>("text"), "Stew");
        c.finish(editor);
        EXPECT_EQ(recipe.Title(), c.expectedTitle) << c.name;
        EXPECT_EQ(editor.result(), c.expectedResult) << c.name;
        EXPECT_FALSE(editor.isVisible()) << c.name;
    }
}

TEST(CMiniEditor, ClickingAwayFromAnEmptyTitleDropsTheEdit) {
    CRecipe recipe;
    recipe.SetTitle("Soup");
    CMiniEditor editor(QRect(0, 0, 234, 24), CMiniEditor::Title, recipe, Style());
    editor.show();
    editor.findChild<QLineEdit*>("text")->clear();
    // Closing keeps a change only when it is valid; with an empty title the close counts as
    // Rejected and the old title stays.
    editor.close();
    EXPECT_EQ(recipe.Title(), "Soup");
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_FALSE(editor.isVisible());
}
