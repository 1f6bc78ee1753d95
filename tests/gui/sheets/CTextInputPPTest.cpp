// Tests of the text pages of the sheets: bold and italic, special characters, and the caret on entry.
#include "gui/sheets/CTextInputPP.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Anchors the cursor at from and moves its position to to, so equal values leave a bare caret with
// no selection. The cursor is set back because textCursor() returns a copy.
void Select(QTextEdit& edit, int from, int to) {
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

} // namespace

TEST(CTextInputPPTest, BoldAndItalicWrapTheSelectionAndKeepItSelected) {
    struct Case {
        const char* button;
        int from;
        int to;
        const char* text;
        const char* selected;
    };
    // In "Mix well. Bake." positions 4 to 9 cover "well.", which is wrapped in the tag pair and
    // stays selected. An empty selection at 4 inserts an empty tag pair before "well." and leaves
    // nothing selected.
    const Case cases[] = {
        {"bold", 4, 9, "Mix <b>well.</b> Bake.", "well."},
        {"italic", 0, 3, "<i>Mix</i> well. Bake.", "Mix"},
        {"bold", 4, 4, "Mix <b></b>well. Bake.", ""},
    };
    for (const Case& c : cases) {
        CTextInputPP page(CTextInputPP::kInstructionsTemplate);
        page.SetText("Mix well. Bake.");
        Select(*page.TextEdit(), c.from, c.to);
        // The buttons are found by object name, so c.button must match the names the page gives
        // them.
        QTest::mouseClick(page.findChild<QPushButton*>(c.button), Qt::LeftButton);
        EXPECT_EQ(page.Text(), c.text) << c.button;
        EXPECT_EQ(page.TextEdit()->textCursor().selectedText(), c.selected) << c.button;
    }
}

TEST(CTextInputPPTest, TheInstructionsOfferSpecialCharactersAtTheCaret) {
    CTextInputPP page(CTextInputPP::kInstructionsTemplate);
    page.SetText("Bake at 350F");
    // Position 11 lies between "350" and "F", so the inserted degree sign lands before the F.
    Select(*page.TextEdit(), 11, 11);
    auto* special = page.findChild<QComboBox*>("special");
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->itemText(1), "°");
    EXPECT_EQ(special->itemText(2), "½");
    EXPECT_EQ(special->itemText(3), "¼");
    // Emitting activated stands in for the user's pick of item 1, the first special character.
    // Afterwards the box must be back on item 0.
    emit special->activated(1);
    EXPECT_EQ(page.Text(), "Bake at 350°F");
    EXPECT_EQ(special->currentIndex(), 0);

    // Only the instructions template gets the special-character box; the comments page has none.
    EXPECT_EQ(CTextInputPP(CTextInputPP::kCommentsTemplate).findChild<QComboBox*>("special"), nullptr);
}

TEST(CTextInputPPTest, EnteringTheTextPutsTheCaretAtTheStart) {
    CTextInputPP page(CTextInputPP::kKeywordsTemplate);
    page.SetText("soup onion");
    // A selection from 3 to 8 is made first, so the check shows that focus both collapses it and
    // moves the caret to position 0.
    Select(*page.TextEdit(), 3, 8);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(page.TextEdit(), &focusIn);
    EXPECT_EQ(page.TextEdit()->textCursor().position(), 0);
    EXPECT_FALSE(page.TextEdit()->textCursor().hasSelection());
}

// Books keep CR LF between lines, which the edit box turns into LF: a text
// taken back unchanged must be the text given, or every OK would join the
// paragraphs of the page.
TEST(CTextInputPPTest, GivesBackTheLineEndsOfBookTexts) {
    CTextInputPP page(CTextInputPP::kInstructionsTemplate);
    page.SetText("Whisk.\r\n\r\nCook.");
    EXPECT_EQ(page.Text(), "Whisk.\r\n\r\nCook.");
    // Text typed with LF alone also comes back with CR LF.
    page.TextEdit()->setPlainText("Typed\nlines");
    EXPECT_EQ(page.Text(), "Typed\r\nlines");
}
