// Where Tab and the row keys take an in-place edit of a grid.
#include "core/grid/GridEditNavigation.h"

#include <algorithm>

GridEditNavigation::GridEditNavigation(int dataRows, int columns, int rowsPerPage)
    : m_dataRows(dataRows), m_columns(columns), m_rowsPerPage(rowsPerPage) {}

bool GridEditNavigation::IsTab(GridEditMove move) {
    return move == GridEditMove::NextCell || move == GridEditMove::PreviousCell;
}

std::optional<GridCell> GridEditNavigation::TabFrom(GridCell cell, GridEditMove move) const {
    // With 3 columns and 3 data rows, Tab from (2,2) gives column 3, wraps to (3,0) and returns
    // none. Shift+Tab from (0,0) gives (-1,2) and also returns none.
    cell.m_column += move == GridEditMove::PreviousCell ? -1 : 1;
    if (cell.m_column >= m_columns) {
        ++cell.m_row;
        cell.m_column = 0;
    } else if (cell.m_column < 0) {
        --cell.m_row;
        cell.m_column = m_columns - 1;
    }
    if (m_columns <= 0 || cell.m_row < 0 || cell.m_row >= m_dataRows) {
        return std::nullopt;
    }
    return cell;
}

// Up and Down are not clamped, so the caller gets -1 or the row after the data. With 10 rows per
// page, Page Up from row 4 gives 0. Without data rows, last is -1, so Page Down also gives -1.
int GridEditNavigation::RowFrom(int row, GridEditMove move) const {
    const int last = m_dataRows - 1;
    switch (move) {
    case GridEditMove::NextCell:
    case GridEditMove::PreviousCell:
        return row;
    case GridEditMove::RowUp:
        return row - 1;
    case GridEditMove::RowDown:
        return row + 1;
    case GridEditMove::FirstRow:
        return last >= 0 ? 0 : -1;
    case GridEditMove::LastRow:
        return last;
    case GridEditMove::PageUp:
        return last >= 0 ? std::max(row - m_rowsPerPage, 0) : -1;
    case GridEditMove::PageDown:
        return std::min(row + m_rowsPerPage, last);
    }
    // Reached only for a value outside the named moves.
    return row;
}
