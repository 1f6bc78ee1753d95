// Window tests of the grid: clicks, keys, the in-place editors, the placeholder row and sorting.
#include "gui/controls/CGridEx.h"

#include "core/render/CHtmlWriter.h"
#include "gui/controls/CGridHeader.h"
#include "gui/controls/CInPlaceCombo.h"
#include "gui/controls/CInPlaceEdit.h"
#include "gui/controls/CSBGridEx.h"
#include "support/TempDir.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

struct Rows {
    std::vector<std::vector<QString>> m_cells;
};

// Builds a shown, active dialog holding a grid of three columns and three rows, editable and
// sortable, so real clicks and keys reach it. Item data is row + 100 at fill time: Flour 100, milk
// 101, Eggs 102.
class CGridExTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_grid = new CSBGridEx(m_window.get());
        m_grid->setObjectName("grid");
        layout->addWidget(m_grid);
        m_grid->InsertColumn(0, "Item");
        m_grid->InsertColumn(1, "Qty", Qt::AlignRight);
        m_grid->InsertColumn(2, "Aisle");
        // Quantities 2, 10 and 9 sort differently as text ("10" before "2") than as numbers, which
        // the header-sort test relies on; both Dairy rows give a tie on column 2.
        Fill({{"Flour", "2", "Baking"}, {"milk", "10", "Dairy"}, {"Eggs", "9", "Dairy"}});
        m_grid->SetEditable(true);
        m_grid->SetSortingEnabled(true);
        m_window->resize(500, 300);
        m_window->show();
        m_window->activateWindow();
        // Key and focus tests need the window active; the assertion stops the test here rather
        // than letting later key clicks go nowhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        m_grid->setFocus();
    }

    void TearDown() override { m_window.reset(); }

    void Fill(const std::vector<std::vector<QString>>& rows) {
        for (const auto& cells : rows) {
            const int row = m_grid->InsertRow(m_grid->GetRowCount(), cells[0]);
            for (int column = 1; column < static_cast<int>(cells.size()); ++column) {
                m_grid->SetCellText(row, column, cells[column]);
            }
            // Each row's data is its insertion index plus 100, so sort tests can tell which
            // original row moved where.
            m_grid->SetItemData(row, static_cast<quintptr>(row) + 100);
        }
    }

    // BeginEdit returns null while no slot is connected to beginEditQuery (see
    // NoCellOpensWhenNobodyAnswersTheBeginEditQuery), so connecting a slot that leaves the refuse
    // flag alone lets every cell open.
    void AllowEditing() {
        QObject::connect(m_grid, &CGridEx::beginEditQuery, m_grid, [](int, bool*) {});
    }

    // visualRect is in viewport coordinates, which is what mouse clicks sent to the viewport
    // expect.
    QPoint CellCentre(int row, int column) const {
        return m_grid->visualRect(m_grid->model()->index(row, column)).center();
    }

    void ClickCell(int row, int column) {
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellCentre(row, column));
    }

    // Clicks the middle of the section in the header's own viewport, away from the resize handles
    // at the section edges.
    void ClickHeader(int column) {
        QHeaderView* header = m_grid->horizontalHeader();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    template <typename Control>
    Control* Open(const char* name) const {
        // Pending events and deferred deletes are processed first, so an editor closed with a
        // deferred delete no longer counts. Only a visible child of the viewport with the given
        // object name is returned; nullptr means no editor is open.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (Control* control : m_grid->viewport()->findChildren<Control*>(name)) {
            if (control->isVisible()) {
                return control;
            }
        }
        return nullptr;
    }

    CInPlaceEdit* Editor() const { return Open<CInPlaceEdit>("inPlaceEdit"); }
    CInPlaceCombo* Combo() const { return Open<CInPlaceCombo>("inPlaceCombo"); }

    // Reads the first GetRowCount rows; with the placeholder row shown, GetRowCount still counts
    // only data rows, so the placeholder text never appears here.
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < m_grid->GetRowCount(); ++row) {
            texts << m_grid->GetCellText(row, column);
        }
        return texts;
    }

    std::unique_ptr<QDialog> m_window;
    CSBGridEx* m_grid = nullptr;
};

// The first click only makes row 1 current. The second click on the same row opens the text box on
// (1,2) with all its text selected. rowSelected fires for both clicks, hence {1, 1}.
TEST_F(CGridExTest, FirstClickSelectsAndSecondClickOnTheCurrentRowOpensTheEditor) {
    AllowEditing();
    std::vector<int> selected;
    QObject::connect(m_grid, &CGridEx::rowSelected, [&](int row) { selected.push_back(row); });
    ClickCell(1, 2);
    EXPECT_EQ(m_grid->GetCurrentRow(), 1);
    EXPECT_EQ(Editor(), nullptr);
    ClickCell(1, 2);
    CInPlaceEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Row(), 1);
    EXPECT_EQ(editor->Column(), 2);
    EXPECT_EQ(editor->text(), "Dairy");
    EXPECT_EQ(editor->selectedText(), "Dairy");
    EXPECT_EQ(selected, (std::vector<int>{1, 1}));
}

TEST_F(CGridExTest, NoCellOpensWhenNobodyAnswersTheBeginEditQuery) {
    EXPECT_EQ(m_grid->BeginEdit(0, 0), nullptr);
    AllowEditing();
    EXPECT_NE(m_grid->BeginEdit(0, 0), nullptr);
}

// With three data rows, the placeholder row sits at index 3. Its caption is shown in the chosen
// column 1, and its other cells stay empty. Reaching it by a click, by Down from row 2, or by Down
// inside an open editor each emits insertRequested(3) once. No editor is left open on it.
TEST_F(CGridExTest, SelectingThePlaceholderRowRequestsAnInsertAndOpensNoEditor) {
    AllowEditing();
    m_grid->SetPlaceholderColumn(1);
    m_grid->SetPlaceholderRow(true);
    EXPECT_EQ(m_grid->GetRowCount(), 3);
    EXPECT_EQ(m_grid->GetCellText(3, 1), "[Click here to add item]");
    EXPECT_EQ(m_grid->GetCellText(3, 0), "");
    std::vector<int> inserts;
    QObject::connect(m_grid, &CGridEx::insertRequested, [&](int row) { inserts.push_back(row); });

    ClickCell(3, 0);
    EXPECT_EQ(inserts, (std::vector<int>{3}));
    EXPECT_EQ(m_grid->GetSelectedRows(), (std::vector<int>{3}));

    ClickCell(2, 0);
    QTest::keyClick(m_grid, Qt::Key_Down);
    EXPECT_EQ(inserts, (std::vector<int>{3, 3}));

    m_grid->SelectRow(2, true);
    ASSERT_NE(m_grid->BeginEdit(2, 0), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Down);
    EXPECT_EQ(inserts, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(Editor(), nullptr);
}

// Asking for row 99 inserts at 3, just before the placeholder, which moves to 4. The placeholder
// cannot be deleted, survives DeleteAllRows at index 0, and cannot be selected: SelectRow returns
// -1.
TEST_F(CGridExTest, RowsAreInsertedBeforeThePlaceholderRowWhichSurvivesDeleteAll) {
    m_grid->SetPlaceholderRow(true);
    EXPECT_EQ(m_grid->InsertRow(99, "Butter"), 3);
    EXPECT_EQ(m_grid->GetCellText(4, 0), "[Click here to add item]");
    EXPECT_FALSE(m_grid->DeleteRow(4));
    m_grid->DeleteAllRows();
    EXPECT_EQ(m_grid->GetRowCount(), 0);
    EXPECT_TRUE(m_grid->IsPlaceholderRow(0));
    EXPECT_EQ(m_grid->GetCellText(0, 0), "[Click here to add item]");
    EXPECT_EQ(m_grid->SelectRow(0, true), -1);
}

TEST_F(CGridExTest, HeaderClicksSortAscendingThenDescendingWithThePreviousColumnAsTieBreaker) {
    std::vector<QString> events;
    // This slot runs before the sort, so numeric comparison is on only while column 1 is the sort
    // column. The first click gives 2, 9, 10; the second click on the same header reverses it.
    QObject::connect(m_grid, &CGridEx::sortColumnChosen, [&](int column) {
        events.push_back("chosen " + QString::number(column));
        m_grid->SetNumericSort(column == 1);
    });
    QObject::connect(m_grid, &CGridEx::columnSorted,
                     [&](int column) { events.push_back("sorted " + QString::number(column)); });

    ClickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{"2", "9", "10"}));
    EXPECT_TRUE(m_grid->GridHeader()->IsAscending());
    ClickHeader(1);
    EXPECT_EQ(Column(1), (QStringList{"10", "9", "2"}));
    EXPECT_FALSE(m_grid->GridHeader()->IsAscending());
    EXPECT_EQ(m_grid->GridHeader()->SortColumn(), 1);

    ClickHeader(2);
    // Both dairy rows tie; the quantity column sorted last breaks the tie, numerically.
    EXPECT_EQ(Column(0), (QStringList{"Flour", "Eggs", "milk"}));
    EXPECT_TRUE(m_grid->IsAscending());
    // Each header click emits sortColumnChosen before columnSorted, and a click on a new column
    // starts ascending.
    EXPECT_EQ(events, (std::vector<QString>{"chosen 1", "sorted 1", "chosen 1", "sorted 1", "chosen 2", "sorted 2"}));
}

TEST_F(CGridExTest, HeaderClicksDoNothingWithSortingDisabled) {
    // With sorting off, a header click leaves the fill order as it was.
    m_grid->SetSortingEnabled(false);
    ClickHeader(0);
    EXPECT_EQ(Column(0), (QStringList{"Flour", "milk", "Eggs"}));
}

TEST_F(CGridExTest, SelectionAndItemDataFollowTheirRowsThroughASort) {
    m_grid->SetPlaceholderRow(true);
    // milk (data 101) is selected at row 1. After sorting column 0 ascending it lands at row 2,
    // and the selection and its data move with it. Eggs carries 102 to row 0, and the placeholder
    // stays last at row 3.
    m_grid->SelectRow(1, true);
    ASSERT_TRUE(m_grid->Sort(0, true, false));
    EXPECT_EQ(Column(0), (QStringList{"Eggs", "Flour", "milk"}));
    EXPECT_EQ(m_grid->GetSelectedRows(), (std::vector<int>{2}));
    EXPECT_EQ(m_grid->FindRowByData(101), 2);
    EXPECT_EQ(m_grid->GetItemData(0), 102u);
    EXPECT_TRUE(m_grid->IsPlaceholderRow(3));
    // Column 7 does not exist, so Sort reports failure.
    EXPECT_FALSE(m_grid->Sort(7, true, false));
}

TEST_F(CGridExTest, EnterCommitsAndEscapeCancelsTheTextBox) {
    AllowEditing();
    std::vector<GridEditResult> ended;
    // editEnded fires for both the committed and the cancelled edit; each result carries its row,
    // the text, and the list index, which is -1 for a text box.
    QObject::connect(m_grid, &CGridEx::editEnded, [&](int, const GridEditResult& result) { ended.push_back(result); });

    ASSERT_NE(m_grid->BeginEdit(0, 0), nullptr);
    QTest::keyClicks(Editor(), "Rye flour");
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(m_grid->GetCellText(0, 0), "Rye flour");

    ASSERT_NE(m_grid->BeginEdit(0, 0), nullptr);
    QTest::keyClicks(Editor(), "oops");
    // Escape is taken by the editor. It cancels the edit, leaves the cell as committed before, and
    // reports null text. It does not reach the dialog, which stays visible.
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(m_grid->GetCellText(0, 0), "Rye flour");
    EXPECT_TRUE(m_window->isVisible());

    ASSERT_EQ(ended.size(), 2u);
    EXPECT_FALSE(ended[0].m_cancelled);
    EXPECT_EQ(ended[0].m_text, "Rye flour");
    EXPECT_EQ(ended[0].m_listIndex, -1);
    EXPECT_TRUE(ended[1].m_cancelled);
    EXPECT_TRUE(ended[1].m_text.isNull());
    EXPECT_EQ(ended[1].m_row, 0);
}

// A default OK button would normally accept the dialog on Enter. Here Enter and F2 on the grid
// open an editor instead. Column 0 is refused, so the editor opens on column 1, the first cell
// that accepts, for both keys.
TEST_F(CGridExTest, EnterOrF2OnTheGridOpensTheFirstEditableCellInsteadOfTheDefaultButton) {
    auto* ok = new QPushButton("OK", m_window.get());
    ok->setDefault(true);
    bool accepted = false;
    QObject::connect(m_window.get(), &QDialog::accepted, [&] { accepted = true; });
    QObject::connect(m_grid, &CGridEx::beginEditQuery, [&](int, bool* refuse) { *refuse = m_grid->EditColumn() == 0; });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F2}) {
        m_grid->SelectRow(1, true);
        m_grid->setFocus();
        QTest::keyClick(m_grid, key);
        EXPECT_FALSE(accepted) << key;
        ASSERT_NE(Editor(), nullptr) << key;
        EXPECT_EQ(Editor()->Column(), 1) << key;
        QTest::keyClick(Editor(), Qt::Key_Escape);
    }
}

// Each case types "x" and then a key. The typed text must be committed to the starting cell before
// the editor reopens elsewhere. The selection must follow the new row. For example, Tab from (0,2)
// wraps to (1,0), and Page Down from row 0 stops at row 2 because there are only three rows.
TEST_F(CGridExTest, KeysMoveTheEditorAsTheUserExpects) {
    struct Case {
        const char* name;
        int startRow;
        int startColumn;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
        int column;
    };
    const Case cases[] = {
        {"Tab moves right", 0, 0, Qt::Key_Tab, Qt::NoModifier, 0, 1},
        {"Tab wraps to the next row", 0, 2, Qt::Key_Tab, Qt::NoModifier, 1, 0},
        {"Shift+Tab moves left", 1, 1, Qt::Key_Backtab, Qt::ShiftModifier, 1, 0},
        {"Shift+Tab wraps to the previous row", 1, 0, Qt::Key_Backtab, Qt::ShiftModifier, 0, 2},
        {"Down keeps the column", 0, 2, Qt::Key_Down, Qt::NoModifier, 1, 2},
        {"Up keeps the column", 2, 1, Qt::Key_Up, Qt::NoModifier, 1, 1},
        {"Ctrl+Home opens row 0", 2, 1, Qt::Key_Home, Qt::ControlModifier, 0, 1},
        {"Ctrl+End opens the last row", 0, 1, Qt::Key_End, Qt::ControlModifier, 2, 1},
        {"Page Down stops at the last row", 0, 0, Qt::Key_PageDown, Qt::NoModifier, 2, 0},
        {"Page Up stops at the first row", 2, 0, Qt::Key_PageUp, Qt::NoModifier, 0, 0},
    };
    AllowEditing();
    for (const Case& c : cases) {
        m_grid->SelectRow(c.startRow, true);
        ASSERT_NE(m_grid->BeginEdit(c.startRow, c.startColumn), nullptr) << c.name;
        QTest::keyClicks(Editor(), "x");
        QTest::keyClick(Editor(), c.key, c.modifiers);
        EXPECT_TRUE(m_grid->GetCellText(c.startRow, c.startColumn).endsWith("x")) << c.name;
        CInPlaceEdit* editor = Editor();
        ASSERT_NE(editor, nullptr) << c.name;
        EXPECT_EQ(editor->Row(), c.row) << c.name;
        EXPECT_EQ(editor->Column(), c.column) << c.name;
        EXPECT_EQ(m_grid->GetSelectedRows(), std::vector<int>{c.row}) << c.name;
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// Tab past the last cell of the last row, Up from row 0, and Down from the last row leave the
// data. Each closes the editor. The last two also leave no current row (-1).
TEST_F(CGridExTest, MovingOffTheDataEndsEditing) {
    AllowEditing();
    m_grid->SelectRow(2, true);
    ASSERT_NE(m_grid->BeginEdit(2, 2), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    EXPECT_EQ(Editor(), nullptr);

    ASSERT_NE(m_grid->BeginEdit(0, 1), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Up);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(m_grid->GetCurrentRow(), -1);

    ASSERT_NE(m_grid->BeginEdit(2, 1), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Down);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(m_grid->GetCurrentRow(), -1);
}

TEST_F(CGridExTest, TabPassesOverCellsThatDoNotOpen) {
    // Column 1 is refused. Column 2 is narrowed to 3 pixels. Tab from (0,0) is expected to land on
    // (1,0), so neither cell opens on the way.
    QObject::connect(m_grid, &CGridEx::beginEditQuery, [&](int, bool* refuse) { *refuse = m_grid->EditColumn() == 1; });
    m_grid->setColumnWidth(2, 3);
    ASSERT_NE(m_grid->BeginEdit(0, 0), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Row(), 1);
    EXPECT_EQ(Editor()->Column(), 0);
}

TEST_F(CGridExTest, LosingTheFocusCommitsTheTextBox) {
    AllowEditing();
    auto* other = new QPushButton("Other", m_window.get());
    other->show();
    ASSERT_NE(m_grid->BeginEdit(1, 0), nullptr);
    QTest::keyClicks(Editor(), "Oat milk");
    // Moving focus to another widget commits the typed text and closes the editor without any key
    // press.
    other->setFocus();
    EXPECT_EQ(m_grid->GetCellText(1, 0), "Oat milk");
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(CGridExTest, RequestedListOpensOnTheCellsEntryAndCommitsTheChosenEntry) {
    // Calling RequestComboEdit from inside the query turns this edit into a list instead of a text
    // box; the request applies to the cell being opened.
    QObject::connect(m_grid, &CGridEx::beginEditQuery, [&](int, bool*) {
        m_grid->RequestComboEdit({"Baking", "Dairy", "Produce"}, -1, GridComboInput::ListOnly, GridComboOrder::AsGiven);
    });
    std::vector<GridEditResult> ended;
    QObject::connect(m_grid, &CGridEx::editEnded, [&](int, const GridEditResult& result) { ended.push_back(result); });

    ASSERT_NE(m_grid->BeginEdit(1, 2), nullptr);
    CInPlaceCombo* combo = Combo();
    ASSERT_NE(combo, nullptr);
    // A list-only list opens already dropped down on the entry matching the cell text. Down then
    // Return picks "Produce", reported as list index 2.
    EXPECT_EQ(combo->currentText(), "Dairy");
    EXPECT_TRUE(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(Combo(), nullptr);
    EXPECT_EQ(m_grid->GetCellText(1, 2), "Produce");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].m_listIndex, 2);

    ASSERT_NE(m_grid->BeginEdit(0, 2), nullptr);
    ASSERT_NE(Combo(), nullptr);
    QTest::keyClick(Combo()->view(), Qt::Key_Down);
    // Escape in the dropped list keeps "Baking" and emits no second editEnded, so the count stays
    // 1.
    QTest::keyClick(Combo()->view(), Qt::Key_Escape);
    EXPECT_EQ(Combo(), nullptr);
    EXPECT_EQ(m_grid->GetCellText(0, 2), "Baking");
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(CGridExTest, TypedListTakesTheCellTextWhenNoEntryMatches) {
    QObject::connect(m_grid, &CGridEx::beginEditQuery, [&](int, bool*) {
        // With Sorted order, "Alpha" comes first whatever the given order. With typed input
        // allowed and no matching entry, the box shows the cell text "Flour"; Escape leaves the
        // cell unchanged.
        m_grid->RequestComboEdit({"Zeta", "Alpha"}, -1, GridComboInput::ListOrTyped, GridComboOrder::Sorted);
    });
    ASSERT_NE(m_grid->BeginEdit(0, 0), nullptr);
    CInPlaceCombo* combo = Combo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(0), "Alpha");
    EXPECT_EQ(combo->currentText(), "Flour");
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_EQ(Combo(), nullptr);
    EXPECT_EQ(m_grid->GetCellText(0, 0), "Flour");
}

TEST_F(CGridExTest, TabInAListCommitsAndMovesOnLikeTheTextBox) {
    struct Case {
        const char* name;
        GridComboInput input;
        Qt::Key key;
        int column;
    };
    const Case cases[] = {
        {"typed list, Tab", GridComboInput::ListOrTyped, Qt::Key_Tab, 2},
        {"typed list, Shift+Tab", GridComboInput::ListOrTyped, Qt::Key_Backtab, 0},
        {"dropped list, Tab", GridComboInput::ListOnly, Qt::Key_Tab, 2},
    };
    for (const Case& c : cases) {
        // Each case drops the previous case's slot, so only one handler answers the query, and the
        // lambda's reference to c never outlives its loop pass.
        QObject::disconnect(m_grid, &CGridEx::beginEditQuery, nullptr, nullptr);
        QObject::connect(m_grid, &CGridEx::beginEditQuery, [&](int, bool*) {
            // Start index 2 selects "3", so Tab or Shift+Tab must commit "3" to (0,1) before a new
            // list opens on column 2 or column 0 of the same row.
            m_grid->RequestComboEdit({"1", "2", "3"}, 2, c.input, GridComboOrder::AsGiven);
        });
        m_grid->SelectRow(0, true);
        ASSERT_NE(m_grid->BeginEdit(0, 1), nullptr) << c.name;
        CInPlaceCombo* combo = Combo();
        ASSERT_NE(combo, nullptr) << c.name;
        // A dropped-down list takes keys in its view; otherwise the combo itself does.
        QWidget* target = combo->view()->isVisible() ? static_cast<QWidget*>(combo->view()) : combo;
        QTest::keyClick(target, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(m_grid->GetCellText(0, 1), "3") << c.name;
        CInPlaceCombo* next = Combo();
        ASSERT_NE(next, nullptr) << c.name;
        EXPECT_EQ(next->Row(), 0) << c.name;
        EXPECT_EQ(next->Column(), c.column) << c.name;
        QTest::keyClick(next->view()->isVisible() ? static_cast<QWidget*>(next->view()) : next, Qt::Key_Escape);
        // Puts the cell back to "2" so the next case starts from the same text.
        m_grid->SetCellText(0, 1, "2");
    }
}

TEST_F(CGridExTest, ClickingAnEnabledCheckImageTogglesItAndReportsTheCell) {
    m_grid->EnableCellChecks();
    m_grid->SetCellCheck(0, 1, false, true, true);
    m_grid->SetCellCheck(1, 1, true, false, true);
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(m_grid, &CGridEx::cellCheckClicked,
                     [&](int row, int column) { clicks.emplace_back(row, column); });
    // 10 pixels in from the cell's left edge, where the check image is clicked.
    const auto imagePoint = [&](int row) {
        const QRect cell = m_grid->visualRect(m_grid->model()->index(row, 1));
        return QPoint(cell.left() + 10, cell.center().y());
    };
    // Only the (0,1) check toggles and is reported. A click on (1,1), set up with other flags,
    // leaves it checked, keeps its image at 3 and emits nothing.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, imagePoint(0));
    EXPECT_TRUE(m_grid->IsCellChecked(0, 1));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, imagePoint(1));
    EXPECT_TRUE(m_grid->IsCellChecked(1, 1));
    EXPECT_EQ(m_grid->GetCellImage(1, 1), 3);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 1}}));
    m_grid->SetCellCheck(0, 1, true, true, false);
    EXPECT_FALSE(m_grid->IsCellChecked(0, 1));
}

TEST_F(CGridExTest, RowCheckBoxClickOrSpaceIsReportedForColumnZero) {
    m_grid->SetCheckBoxes();
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(m_grid, &CGridEx::cellCheckClicked,
                     [&](int row, int column) { clicks.emplace_back(row, column); });
    // The check indicator's rect is computed through the grid's style, the way an item view places
    // it, so the click lands on the box itself.
    QStyleOptionViewItem option;
    option.initFrom(m_grid);
    option.rect = m_grid->visualRect(m_grid->model()->index(2, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = m_grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, m_grid);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_TRUE(m_grid->GetCheck(2));
    // Space on the current row toggles its box too, and both the click and the key report column
    // 0.
    ClickCell(1, 2);
    QTest::keyClick(m_grid, Qt::Key_Space);
    EXPECT_TRUE(m_grid->GetCheck(1));
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 0}, {1, 0}}));
}

TEST_F(CGridExTest, RowColoursAndAskedTextColours) {
    m_grid->SetPlaceholderRow(true);
    // Row 0 takes the first colour, row 1 the second, and the placeholder row (3) the third.
    m_grid->SetRowColors(Rgb(255, 255, 255), Rgb(240, 240, 240), Rgb(255, 255, 0));
    m_grid->SetAskTextColor(true);
    // The grid asks the owner for each row's text colour. Only row 1 gets a reply, so rows 0 and 2
    // keep the default black.
    QObject::connect(m_grid, &CGridEx::rowTextColorQuery, [&](int row) {
        if (row == 1) {
            m_grid->SetTextColorReply(Rgb(255, 0, 0));
        }
    });
    const auto colour = [&](int row, int role) {
        return m_grid->model()->index(row, 0).data(role).value<QBrush>().color();
    };
    EXPECT_EQ(colour(0, Qt::BackgroundRole), QColor(255, 255, 255));
    EXPECT_EQ(colour(1, Qt::BackgroundRole), QColor(240, 240, 240));
    EXPECT_EQ(colour(3, Qt::BackgroundRole), QColor(255, 255, 0));
    EXPECT_EQ(colour(0, Qt::ForegroundRole), QColor(0, 0, 0));
    EXPECT_EQ(colour(1, Qt::ForegroundRole), QColor(255, 0, 0));
    EXPECT_EQ(colour(2, Qt::ForegroundRole), QColor(0, 0, 0));
}

TEST_F(CGridExTest, InsertDeleteAndMoveKeysAreReported) {
    std::vector<QString> events;
    QObject::connect(m_grid, &CGridEx::insertRequested,
                     [&](int row) { events.push_back("insert " + QString::number(row)); });
    QObject::connect(m_grid, &CGridEx::deleteRequested,
                     [&](int row) { events.push_back("delete " + QString::number(row)); });
    QObject::connect(m_grid, &CGridEx::rowSelected,
                     [&](int row) { events.push_back("select " + QString::number(row)); });
    m_grid->SelectRow(1, true);
    QTest::keyClick(m_grid, Qt::Key_Delete);
    QTest::keyClick(m_grid, Qt::Key_Insert);
    QTest::keyClick(m_grid, Qt::Key_Down);
    // Delete and Insert each emit their request for row 1 and then select row 1 again; Down then
    // selects row 2.
    EXPECT_EQ(events, (std::vector<QString>{"delete 1", "select 1", "insert 1", "select 1", "select 2"}));
    // NotifyingGrid names the grid that last emitted, and is null again once that grid is
    // destroyed with its window.
    EXPECT_EQ(CGridEx::NotifyingGrid(), m_grid);
    m_window.reset();
    EXPECT_EQ(CGridEx::NotifyingGrid(), nullptr);
}

TEST_F(CGridExTest, ColumnHelpers) {
    m_grid->SetPlaceholderRow(true);
    m_grid->AutoSizeColumns();
    const QFontMetrics metrics(m_grid->font());
    // The placeholder row counts: it is the widest text of column 0.
    EXPECT_EQ(m_grid->columnWidth(0), metrics.horizontalAdvance("[Click here to add item]") + 25);
    EXPECT_EQ(m_grid->columnWidth(2), metrics.horizontalAdvance("Baking") + 25);
    m_grid->SetColumnCaption(1, QString(60, 'c'));
    // A 60-character caption is kept only to its first 48 characters.
    EXPECT_EQ(m_grid->GetColumnCaption(1).size(), 48);
    m_grid->EqualColumns();
    EXPECT_EQ(m_grid->columnWidth(0), m_grid->columnWidth(2));
}

TEST_F(CGridExTest, TextExportsSkipThePlaceholderAndReadBackBeforeIt) {
    m_grid->SetPlaceholderRow(true);
    m_grid->SetCellText(0, 2, "Baking, \"dry\"");
    std::ostringstream fixed;
    // Each column is padded to its widest text plus one space. For example, Aisle is as wide as
    // the 13-character "Baking, \"dry\"", so it gets 14 characters. Lines start with three spaces,
    // and dash rules frame the captions. The placeholder row is not written.
    m_grid->WriteFixedText(fixed);
    EXPECT_EQ(fixed.str(), "   ----- --- ------------- \n"
                           "   Item  Qty Aisle         \n"
                           "   ----- --- ------------- \n"
                           "   Flour 2   Baking, \"dry\" \n"
                           "   milk  10  Dairy         \n"
                           "   Eggs  9   Dairy         \n");
    std::ostringstream delimited;
    m_grid->WriteDelimitedText(delimited, ',');
    // A field holding the delimiter is quoted, and its double quotes become single quotes so the
    // quoting stays unambiguous.
    EXPECT_EQ(delimited.str(), "Item,Qty,Aisle\nFlour,2,\"Baking, 'dry'\"\nmilk,10,Dairy\nEggs,9,Dairy\n");

    TempDir dir;
    ASSERT_TRUE(m_grid->WriteFixedTextFile(dir / "list.txt", GridFileWrite::Replace));
    ASSERT_TRUE(m_grid->WriteDelimitedTextFile(dir / "list.csv", ',', GridFileWrite::Replace));
    // Reading both files back gives 3 + 3 data rows; the caption lines are not read as rows, and
    // the placeholder ends at row 6.
    m_grid->DeleteAllRows();
    ASSERT_TRUE(m_grid->ReadFixedTextFile(dir / "list.txt"));
    ASSERT_TRUE(m_grid->ReadDelimitedTextFile(dir / "list.csv", ','));
    EXPECT_EQ(Column(2), (QStringList{"Baking, \"dry\"", "Dairy", "Dairy", "Baking, \"dry\"", "Dairy", "Dairy"}));
    EXPECT_TRUE(m_grid->IsPlaceholderRow(6));
    EXPECT_FALSE(m_grid->ReadFixedTextFile(dir / "missing.txt"));
}

TEST_F(CGridExTest, AppendingAddsToTheFileAndAFailedWriteKeepsTheOldOne) {
    TempDir dir;
    const auto path = dir.Write("list.txt", "before\n");
    // Append keeps the existing first line "before" ahead of the written rows.
    ASSERT_TRUE(m_grid->WriteDelimitedTextFile(path, '\t', GridFileWrite::Append));
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "before");
    // A path inside a folder that does not exist makes every writer report failure.
    EXPECT_FALSE(m_grid->WriteFixedTextFile(dir / "no-such-folder" / "list.txt", GridFileWrite::Replace));
    EXPECT_FALSE(m_grid->WriteHtmlFile(dir / "no-such-folder" / "list.html"));
}

TEST_F(CGridExTest, HtmlFileHoldsTheBoldCaptionsAndTheDataRows) {
    m_grid->SetPlaceholderRow(true);
    TempDir dir;
    ASSERT_TRUE(m_grid->WriteHtmlFile(dir / "list.html"));
    std::ifstream in(dir / "list.html");
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Captions are bold, and the first column is 10% wide. The table closes right after the Eggs
    // row, so the placeholder row is not written.
    EXPECT_NE(page.find("<td width=\"10%\" nowrap>\n<b>Item</b></td><td nowrap>\n<b>Qty</b></td>"), std::string::npos);
    EXPECT_NE(page.find("<td nowrap>\nEggs</td><td nowrap>\n9</td><td nowrap>\nDairy</td></tr></table>"),
              std::string::npos);
    EXPECT_EQ(page.find('*'), std::string::npos);
}

TEST_F(CGridExTest, ClickingThePlaceholderRowAgainAsksForOneInsertOnly) {
    AllowEditing();
    m_grid->SetPlaceholderRow(true);
    std::vector<int> inserts;
    // The owner answers as the ingredient page does: a new row, edited at once.
    QObject::connect(m_grid, &CGridEx::insertRequested, [&](int row) {
        inserts.push_back(row);
        const int inserted = m_grid->InsertRow(row, QString());
        m_grid->SelectRow(inserted, true);
        m_grid->BeginEdit(inserted, 2);
    });
    ClickCell(3, 0);
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Escape);
    m_grid->SelectRow(4, true);
    // Selecting row 4 and then clicking it must give one insert request, not one for the selection
    // and another for the click.
    ClickCell(4, 0);
    EXPECT_EQ(inserts, (std::vector<int>{3, 4}));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Row(), 4);
    EXPECT_EQ(Editor()->Column(), 2);
}

TEST_F(CGridExTest, SortingWhileEditingCommitsTheTextToTheRowBeingEdited) {
    AllowEditing();
    ASSERT_NE(m_grid->BeginEdit(0, 0), nullptr);
    QTest::keyClicks(Editor(), "Rye");
    // The header click commits "Rye" to Flour's row before sorting. Rye therefore sorts last and
    // keeps Flour's item data 100.
    ClickHeader(0);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Column(0), (QStringList{"Eggs", "milk", "Rye"}));
    EXPECT_EQ(m_grid->GetItemData(2), 100u);
}

TEST_F(CGridExTest, AnEditFollowsItsRowWhenTheOwnerMovesRows) {
    AllowEditing();
    std::vector<int> endedRows;
    QObject::connect(m_grid, &CGridEx::editEnded, [&](int row, const GridEditResult& result) {
        endedRows.push_back(row);
        EXPECT_EQ(result.m_row, row);
        // The owner splits the typed line: a new row goes in above it.
        if (endedRows.size() == 1) {
            m_grid->InsertRow(0, "Salt");
        }
    });
    ASSERT_NE(m_grid->BeginEdit(1, 0), nullptr);
    // Inserting Butter above the open edit moves the edited row from 1 to 2. The commit below is
    // reported for row 2, and the result's m_row agrees with it.
    m_grid->InsertRow(0, "Butter");
    QTest::keyClicks(Editor(), "Oat milk");
    QTest::keyClick(Editor(), Qt::Key_Tab);
    // The owner's Salt insert pushes the edited row to 3, and the Tab move reopens on that same
    // row, column 1.
    EXPECT_EQ(Column(0), (QStringList{"Salt", "Butter", "Flour", "Oat milk", "Eggs"}));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Row(), 3);
    EXPECT_EQ(Editor()->Column(), 1);

    QTest::keyClicks(Editor(), "5");
    // Deleting the row being edited closes the editor. The typed "5" is not committed and no
    // editEnded follows, so endedRows stays {2}.
    m_grid->DeleteRow(3);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Column(1), (QStringList{"", "", "2", "9"}));
    EXPECT_EQ(endedRows, (std::vector<int>{2}));
}

TEST_F(CGridExTest, UserResizeOfAColumnIsReportedOnceWhenItEnds) {
    std::vector<std::pair<int, int>> reported;
    QObject::connect(m_grid, &CGridEx::columnWidthChanged,
                     [&](int column, int width) { reported.emplace_back(column, width); });
    // A width set in code is not reported; only a drag by the user is.
    m_grid->setColumnWidth(0, 120);
    EXPECT_TRUE(reported.empty());

    QHeaderView* header = m_grid->horizontalHeader();
    // The last pixel of section 0 is on its resize handle, so the press starts a resize rather
    // than a header click.
    const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int y = header->height() / 2;
    auto send = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(x, y), header->viewport()->mapToGlobal(QPointF(x, y)), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &event);
    };
    send(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    send(QEvent::MouseMove, edge + 10, Qt::LeftButton);
    send(QEvent::MouseMove, edge + 30, Qt::LeftButton);
    // Two moves give one report, at release, carrying the final width. It started at 120 and was
    // dragged 30 pixels, so it is over 140. The unchanged order shows the press did not also sort.
    send(QEvent::MouseButtonRelease, edge + 30, Qt::NoButton);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, 0);
    EXPECT_EQ(reported[0].second, header->sectionSize(0));
    EXPECT_GT(reported[0].second, 140);
    EXPECT_EQ(Column(0), (QStringList{"Flour", "milk", "Eggs"}));
}

TEST_F(CGridExTest, CtrlCCopiesTheSelectedDataRowsAsTabSeparatedLines) {
    m_grid->SetPlaceholderRow(true);
    m_grid->SetCellText(2, 2, "");
    m_grid->selectAll();
    QTest::keyClick(m_grid, Qt::Key_C, Qt::ControlModifier);
    // Only data rows are copied, with the placeholder excluded; the emptied cell (2,2) is written
    // as a single space.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Flour\t2\tBaking\nmilk\t10\tDairy\nEggs\t9\t \n");
}

TEST_F(CGridExTest, ReadsListFilesInUtf8OrWindows1252) {
    TempDir dir;
    // The first file is in a single-byte encoding and the second in UTF-8. Both must read back as
    // the same expected text, appended in reading order.
    const auto latin = dir.Write("latin.txt", "Item,Qty\nCr\xE8me fra\xEE\x63he,1\n");
    const auto utf8 = dir.Write("utf8.txt", "\xEF\xBB\xBFItem,Qty\nCr\xC3\xA8me,2\n");
    m_grid->DeleteAllRows();
    ASSERT_TRUE(m_grid->ReadDelimitedTextFile(latin, ','));
    ASSERT_TRUE(m_grid->ReadDelimitedTextFile(utf8, ','));
    EXPECT_EQ(Column(0), (QStringList{QString::fromUtf8("Crème fraîche"), QString::fromUtf8("Crème")}));
    EXPECT_EQ(Column(1), (QStringList{"1", "2"}));
}

TEST_F(CGridExTest, HtmlTableGoesIntoTheOwnersPageWithItsStyles) {
    m_grid->SetPlaceholderRow(true);
    m_grid->SetCellText(0, 0, "Salt & <pepper>");
    CHtmlWriter page;
    GridHtmlStyles styles;
    styles.m_headerCellColor = Rgb(0xD6, 0xD6, 0xD6);
    styles.m_bodyText.m_italic = true;
    // The header-cell colour appears as a lowercase bgcolor. Body text is wrapped in italics and
    // has its HTML special characters escaped. The placeholder caption is left out of the table.
    m_grid->AddHtmlTable(page, styles);
    const std::string html = page.GetHtml();
    EXPECT_NE(html.find("<td width=\"10%\" bgcolor=\"#d6d6d6\" nowrap>\nItem</td>"), std::string::npos);
    EXPECT_NE(html.find("<i>Salt &amp; &lt;pepper&gt;</i>"), std::string::npos);
    EXPECT_EQ(html.find("[Click here"), std::string::npos);
}

TEST_F(CGridExTest, TheSortColumnsCaptionStopsShortOfTheArrow) {
    m_grid->setColumnWidth(0, 120);
    m_grid->Sort(0, true, false);
    m_grid->GridHeader()->SetSortColumn(0, true);
    QHeaderView* header = m_grid->horizontalHeader();
    const int space = header->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int right = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    // Starts two spaces in from the left and ends at right - 8 spaces - 1. With a 4-pixel space
    // and right at 119, that is x 8 to 86. The gap below then runs from 88 to 98, just before the
    // arrow.
    const QRect captionArea(2 * space, 0, right - 10 * space, header->height());
    const QRect gapBeforeArrow(right - 8 * space + 1, 0, 3 * space - 1, header->height());
    auto look = [&](const QString& caption) {
        m_grid->SetColumnCaption(0, caption);
        return header->viewport()->grab().toImage();
    };
    const QImage captioned = look("Description of every ingredient");
    const QImage empty = look("");
    // The long caption changes the caption area but leaves the gap identical to an empty caption,
    // so its text is clipped before the arrow.
    EXPECT_NE(captioned.copy(captionArea), empty.copy(captionArea)) << "the caption is drawn";
    EXPECT_EQ(captioned.copy(gapBeforeArrow), empty.copy(gapBeforeArrow)) << "and ends before the arrow";
}

TEST_F(CGridExTest, ScrollingCommitsAnOpenEditInsteadOfLeavingItOverAnotherRow) {
    AllowEditing();
    // Sixty more rows give the view room to scroll.
    for (int i = 0; i < 60; ++i) {
        m_grid->InsertRow(m_grid->GetRowCount(), QString("Row %1").arg(i));
    }
    ASSERT_NE(m_grid->BeginEdit(0, 0), nullptr);
    QTest::keyClicks(Editor(), "Spelt");
    // One wheel notch down, -120, scrolls the view. The open editor must commit "Spelt" to row 0
    // and close rather than stay over a different row.
    QWheelEvent wheel(QPointF(50, 50), m_grid->viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_grid->viewport(), &wheel);
    EXPECT_GT(m_grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(m_grid->GetCellText(0, 0), "Spelt");
}

} // namespace
