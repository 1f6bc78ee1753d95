// Where Tab and the row keys take an in-place edit, worked out from the size of the grid alone.
#pragma once

#include "core/grid/GridEditMove.h"

#include <optional>

// A cell of a grid by its row and column.
struct GridCell {
    int m_row = -1;
    int m_column = -1;

    bool operator==(const GridCell&) const = default;
};

// The arithmetic of moving an in-place edit. Whether the cell reached really
// opens is up to the grid and its owner; this only says which cell to try.
class GridEditNavigation {
public:
    GridEditNavigation(int dataRows, int columns, int rowsPerPage);

    // Tab and Shift+Tab walk the cells; the other moves go to another row.
    static bool IsTab(GridEditMove move);

    // The cell after (Tab) or before (Shift+Tab) cell in reading order,
    // wrapping from the end of one row to the start of the next and back;
    // none past either end of the data rows.
    std::optional<GridCell> TabFrom(GridCell cell, GridEditMove move) const;

    // The row a row key opens from row. Up from the first row gives -1 and
    // Down from the last data row the row after the data, which is the
    // placeholder row when the grid has one. On a grid without data rows,
    // Ctrl+Home, Ctrl+End and Page Up give -1. Tab moves stay on the row.
    int RowFrom(int row, GridEditMove move) const;

private:
    int m_dataRows;
    int m_columns;
    int m_rowsPerPage;
};
