// Tests of the ingredients page: the line grid, its editor keys, pasting, units and column widths.
#include "gui/sheets/CRecipeIngredPP.h"

#include "core/model/CIngredient.h"
#include "core/quantities/UnitTables.h"
#include "gui/controls/CInPlaceEdit.h"
#include "gui/controls/CSBGridEx.h"

#include <QAction>
#include <QBrush>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Collects the descriptions in row order, so that a comparison checks both the content and the
// order.
std::vector<std::string> Descriptions(const CRecipeIngredPP& page) {
    std::vector<std::string> descriptions;
    for (const auto& line : page.Lines()) {
        descriptions.push_back(line.parts.description);
    }
    return descriptions;
}

void Click(CRecipeIngredPP& page, const char* name) {
    QTest::mouseClick(page.findChild<QPushButton*>(name), Qt::LeftButton);
}

} // namespace

class CRecipeIngredPPTest : public ::testing::Test {
protected:
    // m_units is declared before m_page, so it is built first. Each line holds amount, unit and
    // description parts plus a link, and only eggs has a link (31).
    CRecipeIngredPPTest() : m_page(m_units) {
        m_page.SetLines({{{"1", "C", "flour"}, 0}, {{"2", "", "eggs"}, 31}, {{"1", "t", "salt"}, 0}});
    }

    UnitTables m_units;
    CRecipeIngredPP m_page;
};

TEST_F(CRecipeIngredPPTest, MovesTheSelectedLineWithItsLinkAndKeepsItSelected) {
    // Moving eggs up carries its link 31 with it and moves the selection to row 0. Move up on the
    // first row and move down on the last row change nothing.
    m_page.Grid()->SelectRow(1, true);
    Click(m_page, "moveUp");
    EXPECT_EQ(Descriptions(m_page), (std::vector<std::string>{"eggs", "flour", "salt"}));
    EXPECT_EQ(m_page.Lines()[0].link, 31);
    EXPECT_EQ(m_page.Grid()->GetCurrentRow(), 0);
    Click(m_page, "moveUp");
    EXPECT_EQ(Descriptions(m_page), (std::vector<std::string>{"eggs", "flour", "salt"}));

    m_page.Grid()->SelectRow(2, true);
    Click(m_page, "moveDown");
    EXPECT_EQ(Descriptions(m_page), (std::vector<std::string>{"eggs", "flour", "salt"}));
}

TEST_F(CRecipeIngredPPTest, NewAddsACupLineAtTheSelectionAndDeleteSelectsTheNext) {
    m_page.Grid()->SelectRow(1, true);
    // New inserts at the selected row, pushing eggs down; the new line has amount "1", unit "C"
    // and no description.
    Click(m_page, "new");
    ASSERT_EQ(m_page.Lines().size(), 4U);
    EXPECT_EQ(m_page.Lines()[1].parts, (IngredientParts{"1", "C", ""}));

    // Deleting the inserted line restores the original order and selects the line now at row 1,
    // eggs.
    m_page.Grid()->SelectRow(1, true);
    Click(m_page, "delete");
    EXPECT_EQ(Descriptions(m_page), (std::vector<std::string>{"flour", "eggs", "salt"}));
    EXPECT_EQ(m_page.Grid()->GetCurrentRow(), 1);
}

TEST_F(CRecipeIngredPPTest, PastingThreeLinesAppendsThreeRows) {
    // The three pasted lines are appended to the three existing ones, so there are 6 lines with no
    // row for the trailing newline. The unit "c" comes back as "C".
    m_page.PasteText("1 lb carrots\n2 T honey\n1/2 c orange juice\n");
    ASSERT_EQ(m_page.Lines().size(), 6U);
    EXPECT_EQ(m_page.Lines()[5].parts, (IngredientParts{"1/2", "C", "orange juice"}));
}

namespace {

// Returns the in-place editor in the grid's viewport that is not hidden, or null when no editor is
// open.
CInPlaceEdit* Editor(const CRecipeIngredPP& page) {
    for (auto* edit : page.Grid()->viewport()->findChildren<CInPlaceEdit*>()) {
        if (!edit->isHidden()) {
            return edit;
        }
    }
    return nullptr;
}

} // namespace

// The hidden first column never opens, so the keys pass over it between rows,
// and a step below the last line opens a new one for typing.
TEST_F(CRecipeIngredPPTest, EditorKeysMoveOverTheHiddenColumnAndOntoANewLine) {
    struct Cell {
        int row;
        int column;
    };
    struct Case {
        const char* name;
        Cell start;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Cell opened;
    };
    constexpr int amount = CRecipeIngredPP::kAmountColumn;
    constexpr int description = CRecipeIngredPP::kDescriptionColumn;
    const Case cases[] = {
        {"Tab from a description", {0, description}, Qt::Key_Tab, Qt::NoModifier, {1, amount}},
        {"Shift+Tab from an amount", {1, amount}, Qt::Key_Backtab, Qt::ShiftModifier, {0, description}},
        {"Down keeps the column", {0, amount}, Qt::Key_Down, Qt::NoModifier, {1, amount}},
        {"Up keeps the column", {2, description}, Qt::Key_Up, Qt::NoModifier, {1, description}},
        {"Down from the last line opens a new one", {2, amount}, Qt::Key_Down, Qt::NoModifier, {3, description}},
    };
    // The page is sized and shown before any editor is opened.
    m_page.resize(500, 300);
    m_page.show();
    for (const Case& c : cases) {
        m_page.Grid()->SelectRow(c.start.row, true);
        // ASSERT ends the test if the editor cannot open at the starting cell, since the key press
        // needs an editor.
        ASSERT_NE(m_page.Grid()->BeginEdit(c.start.row, c.start.column), nullptr) << c.name;
        QTest::keyClick(Editor(m_page), c.key, c.modifiers);
        // The editor is looked up again because the key may have opened an editor in a different
        // cell.
        CInPlaceEdit* editor = Editor(m_page);
        ASSERT_NE(editor, nullptr) << c.name;
        EXPECT_EQ(editor->Row(), c.opened.row) << c.name;
        EXPECT_EQ(editor->Column(), c.opened.column) << c.name;
        QTest::keyClick(editor, Qt::Key_Escape);
        // Escape leaves every line as it was and drops a line opened for typing.
        EXPECT_EQ(Descriptions(m_page), (std::vector<std::string>{"flour", "eggs", "salt"})) << c.name;
    }
}

TEST_F(CRecipeIngredPPTest, ALineTypedIntoTheNewLineIsSplitAndItsNameLearned) {
    m_page.SetNames({"flour", "butter"});
    m_page.show();
    // Asking to insert at the row count, just past the last line, opens an editor for a new line.
    emit m_page.Grid()->insertRequested(m_page.Grid()->GetRowCount());
    ASSERT_NE(Editor(m_page), nullptr);
    EXPECT_NE(Editor(m_page)->completer(), nullptr);
    // The typed line is split into amount, unit and description, with "lg" read as "large". Only
    // "eggplants" is learned as a name, without the text after it, and it is appended after the
    // known names.
    QTest::keyClicks(Editor(m_page), "2 lg eggplants -- diced");
    QTest::keyClick(Editor(m_page), Qt::Key_Return);

    ASSERT_EQ(m_page.Lines().size(), 4U);
    EXPECT_EQ(m_page.Lines()[3].parts, (IngredientParts{"2", "large", "eggplants -- diced"}));
    EXPECT_TRUE(m_page.NamesAdded());
    EXPECT_EQ(m_page.Names(), (std::vector<std::string>{"flour", "butter", "eggplants"}));
}

TEST_F(CRecipeIngredPPTest, AnEditStillOpenIsKeptWhenTheSheetIsConfirmed) {
    m_page.show();
    // The editor is left open with no Return; OnApply must take its text and still return true.
    ASSERT_NE(m_page.Grid()->BeginEdit(0, CRecipeIngredPP::kDescriptionColumn), nullptr);
    QTest::keyClicks(Editor(m_page), "rye flour");
    EXPECT_TRUE(m_page.OnApply());
    EXPECT_EQ(m_page.Lines()[0].parts.description, "rye flour");
}

TEST_F(CRecipeIngredPPTest, TheUnitsMenuListsNamesWithAbbreviationsAndSetsTheSelectedUnit) {
    // Each action reads name, tab, abbreviation; Qt shows the part after the tab in the menu's
    // shortcut column.
    const auto actions = m_page.UnitsMenu()->actions();
    ASSERT_EQ(actions.size(), 13);
    EXPECT_EQ(actions.front()->text(), "Cup\tC");
    EXPECT_EQ(actions[8]->text(), "Ounce\toz");
    EXPECT_EQ(actions.back()->text(), "Kilogram\tkg");

    auto* units = m_page.findChild<QPushButton*>("units");
    // The units button needs a selected line.
    m_page.Grid()->ClearSelection();
    EXPECT_FALSE(units->isEnabled());
    m_page.Grid()->SelectRow(1, true);
    EXPECT_TRUE(units->isEnabled());
    // The last action, index 12, puts the abbreviation "kg" on the selected row 1.
    actions[12]->trigger();
    EXPECT_EQ(m_page.Lines()[1].parts.unit, "kg");
}

TEST_F(CRecipeIngredPPTest, ButtonsFollowTheSelectionAndLinkingIsShownAsNotYetAvailable) {
    struct Case {
        int row;
        bool up;
        bool down;
        bool remove;
    };
    // A row of -1 means nothing is selected. The first row cannot move up, the last cannot move
    // down, and delete only needs a selection.
    const Case cases[] = {
        {-1, false, false, false}, {0, false, true, true}, {1, true, true, true}, {2, true, false, true}};
    for (const Case& c : cases) {
        m_page.Grid()->ClearSelection();
        if (c.row >= 0) {
            m_page.Grid()->SelectRow(c.row, true);
        }
        EXPECT_EQ(m_page.findChild<QPushButton*>("moveUp")->isEnabled(), c.up) << c.row;
        EXPECT_EQ(m_page.findChild<QPushButton*>("moveDown")->isEnabled(), c.down) << c.row;
        EXPECT_EQ(m_page.findChild<QPushButton*>("delete")->isEnabled(), c.remove) << c.row;
    }
    // Link needs the nutrient database, which the program hands over as a linker.
    EXPECT_FALSE(m_page.findChild<QPushButton*>("link")->isEnabled());
    // Any linker enables Link, even one that does nothing.
    m_page.SetLinker([](const std::vector<CIngredient*>&, int) {});
    EXPECT_TRUE(m_page.findChild<QPushButton*>("link")->isEnabled());
}

TEST_F(CRecipeIngredPPTest, LinkOpensOnTheSelectedLineAndKeepsTheLinksGiven) {
    std::vector<std::string> seen;
    // Starting at -2 lets the later -1 prove that the linker ran and was told there is no
    // selection.
    int seenStart = -2;
    // The linker gets every line in order and the selected row as start, and any links it sets are
    // copied back into the lines.
    m_page.SetLinker([&](const std::vector<CIngredient*>& ingredients, int start) {
        seenStart = start;
        for (CIngredient* ingredient : ingredients) {
            seen.push_back(ingredient->Description() + "/" + std::to_string(ingredient->Link()));
        }
        ingredients[0]->SetLink(20081);
        ingredients[1]->SetLink(0);
    });
    m_page.Grid()->SelectRow(2, true);
    Click(m_page, "link");
    EXPECT_EQ(seenStart, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"flour/0", "eggs/31", "salt/0"}));
    const auto lines = m_page.Lines();
    EXPECT_EQ(lines[0].link, 20081);
    EXPECT_EQ(lines[1].link, 0);
    EXPECT_EQ(lines[2].link, 0);
    m_page.Grid()->selectionModel()->clear();
    Click(m_page, "link");
    EXPECT_EQ(seenStart, -1);
}

TEST_F(CRecipeIngredPPTest, LinkedLinesAreBlue) {
    // Reads the text colour of a description cell: black for an unlinked line, blue for a linked
    // one such as eggs (31).
    const auto colour = [&](int row) {
        return m_page.Grid()
            ->model()
            ->index(row, CRecipeIngredPP::kDescriptionColumn)
            .data(Qt::ForegroundRole)
            .value<QBrush>()
            .color();
    };
    EXPECT_EQ(colour(0), QColor(0, 0, 0));
    EXPECT_EQ(colour(1), QColor(0, 0, 255));
}

TEST_F(CRecipeIngredPPTest, ThePasteButtonFollowsTheClipboardAndAppendsItsLines) {
    auto* paste = m_page.findChild<QPushButton*>("paste");
    // Paste is enabled only while the clipboard holds text, so clearing the clipboard disables the
    // button and setting text enables it.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(paste->isEnabled());
    QGuiApplication::clipboard()->setText("1 lb carrots\n2 T honey\n");
    EXPECT_TRUE(paste->isEnabled());
    QTest::mouseClick(paste, Qt::LeftButton);
    EXPECT_EQ(Descriptions(m_page), (std::vector<std::string>{"flour", "eggs", "salt", "carrots", "honey"}));
}

TEST(CRecipeIngredPPWidthsTest, ColumnsStartAtAQuarterAndASixthAndThenKeepTheUsersWidths) {
    // Column widths are kept across pages, so forgetting them first keeps this test independent of
    // earlier ones.
    CRecipeIngredPP::ForgetColumnWidths();
    UnitTables units;
    {
        CRecipeIngredPP page(units);
        page.resize(600, 300);
        page.show();
        // room is the viewport width minus 4. For room 592, amount is 592*25/100 = 148, unit is
        // 592*15/100 = 88, and description must be at least 355 - 1 = 354, allowing for rounding.
        const int room = page.Grid()->viewport()->width() - 4;
        EXPECT_EQ(page.Grid()->columnWidth(CRecipeIngredPP::kAmountColumn), room * 25 / 100);
        EXPECT_EQ(page.Grid()->columnWidth(CRecipeIngredPP::kUnitColumn), room * 15 / 100);
        EXPECT_GE(page.Grid()->columnWidth(CRecipeIngredPP::kDescriptionColumn), room * 60 / 100 - 1);
        // A width the user sets on one page is reused by the next page, even at another size.
        page.Grid()->setColumnWidth(CRecipeIngredPP::kAmountColumn, 33);
    }
    CRecipeIngredPP again(units);
    again.resize(800, 300);
    again.show();
    EXPECT_EQ(again.Grid()->columnWidth(CRecipeIngredPP::kAmountColumn), 33);
}

TEST_F(CRecipeIngredPPTest, TheDeleteAndInsertKeysRemoveAndOpenLines) {
    m_page.show();
    m_page.Grid()->SelectRow(1, true);
    // The Delete key removes the selected line, and Insert opens an editor whose line is placed at
    // the selected row, ahead of salt.
    QTest::keyClick(m_page.Grid(), Qt::Key_Delete);
    EXPECT_EQ(Descriptions(m_page), (std::vector<std::string>{"flour", "salt"}));

    m_page.Grid()->SelectRow(1, true);
    QTest::keyClick(m_page.Grid(), Qt::Key_Insert);
    ASSERT_NE(Editor(m_page), nullptr);
    QTest::keyClicks(Editor(m_page), "1 t cinnamon");
    QTest::keyClick(Editor(m_page), Qt::Key_Return);
    EXPECT_EQ(Descriptions(m_page), (std::vector<std::string>{"flour", "cinnamon", "salt"}));
}
