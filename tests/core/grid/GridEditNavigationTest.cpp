// Tests of where Tab and the row keys take an in-place edit.
#include "core/grid/GridEditNavigation.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(GridEditNavigationTest, TabWalksTheDataCellsInReadingOrder) {
    struct Case {
        const char* name;
        int columns;
        GridCell from;
        GridEditMove move;
        std::optional<GridCell> to;
    };
    const Case cases[] = {
        {"Tab moves right", 3, {1, 0}, GridEditMove::NextCell, GridCell{1, 1}},
        {"Tab wraps to the next row", 3, {0, 2}, GridEditMove::NextCell, GridCell{1, 0}},
        {"Tab stops after the last data cell", 3, {2, 2}, GridEditMove::NextCell, std::nullopt},
        {"Shift+Tab moves left", 3, {1, 2}, GridEditMove::PreviousCell, GridCell{1, 1}},
        {"Shift+Tab wraps to the previous row", 3, {1, 0}, GridEditMove::PreviousCell, GridCell{0, 2}},
        {"Shift+Tab stops before the first cell", 3, {0, 0}, GridEditMove::PreviousCell, std::nullopt},
        {"a single column moves down", 1, {0, 0}, GridEditMove::NextCell, GridCell{1, 0}},
        {"no columns give no cell", 0, {0, 0}, GridEditMove::NextCell, std::nullopt},
    };
    for (const Case& c : cases) {
        // The arguments are data rows, columns and page step. Here there are 3 data rows, so the
        // last data cell is (2, 2) when there are three columns.
        const GridEditNavigation navigation(3, c.columns, 10);
        // Cells are walked in reading order: (0, 2) goes on to (1, 0), and one column turns Tab
        // into a move down. Zero columns or a step past either end gives nullopt.
        EXPECT_EQ(navigation.TabFrom(c.from, c.move), c.to) << c.name;
    }
}

TEST(GridEditNavigationTest, RowKeysOpenTheRowTheUserExpects) {
    struct Case {
        const char* name;
        int dataRows;
        int from;
        GridEditMove move;
        int to;
    };
    const Case cases[] = {
        {"Up", 10, 5, GridEditMove::RowUp, 4},
        {"Up from the first row leaves the data", 10, 0, GridEditMove::RowUp, -1},
        {"Down", 10, 5, GridEditMove::RowDown, 6},
        {"Down from the last row reaches the placeholder row", 10, 9, GridEditMove::RowDown, 10},
        {"Ctrl+Home", 10, 5, GridEditMove::FirstRow, 0},
        {"Ctrl+End", 10, 5, GridEditMove::LastRow, 9},
        {"Page Up", 10, 5, GridEditMove::PageUp, 1},
        {"Page Up stops at the first row", 10, 2, GridEditMove::PageUp, 0},
        {"Page Down", 10, 2, GridEditMove::PageDown, 6},
        {"Page Down stops at the last row", 10, 7, GridEditMove::PageDown, 9},
        {"Ctrl+Home without data rows", 0, 0, GridEditMove::FirstRow, -1},
        {"Ctrl+End without data rows", 0, 0, GridEditMove::LastRow, -1},
        {"Page Up without data rows", 0, 0, GridEditMove::PageUp, -1},
        {"Page Down without data rows", 0, 0, GridEditMove::PageDown, -1},
        {"Tab stays on the row", 10, 5, GridEditMove::NextCell, 5},
    };
    for (const Case& c : cases) {
        // The third argument is the page step, 4 here. Page Up from 5 gives 1, and from 2 it
        // clamps to 0. Page Down from 7 would reach 11 and clamps to 9.
        const GridEditNavigation navigation(c.dataRows, 3, 4);
        // -1 means no data row. The value equal to dataRows is the placeholder row reached by Down
        // from the last row. With no data rows, the first, last and page moves all give -1.
        EXPECT_EQ(navigation.RowFrom(c.from, c.move), c.to) << c.name;
    }
}

} // namespace
