// The in-place edit of a grid's cells: opening, ending and moving it on.
#include "gui/controls/GridEditSession.h"

#include "gui/controls/CGridEx.h"
#include "gui/controls/CInPlaceCombo.h"
#include "gui/controls/CInPlaceEdit.h"

#include <QHeaderView>

#include <algorithm>
#include <utility>

namespace {

// Columns narrower than this many pixels are passed over as if hidden.
constexpr int kNarrowestEditableColumn = 5;

} // namespace

GridEditSession::GridEditSession(CGridEx& grid) : m_grid(grid) {}

QModelIndex GridEditSession::Index(int row, int column) const {
    return m_grid.model()->index(row, column);
}

void GridEditSession::RequestCombo(GridComboRequest request) {
    m_comboRequest = std::move(request);
}

// Scans rightward from the given column. For example, with column 2 hidden, column 3 three pixels
// wide and column 4 sixty pixels wide, a start of 2 gives 4. Returns -1 when no column to the
// right qualifies, or when the start is out of range.
int GridEditSession::FirstEditableColumn(int column) const {
    for (; column >= 0 && column < m_grid.GetColumnCount(); ++column) {
        if (!m_grid.isColumnHidden(column) && m_grid.columnWidth(column) >= kNarrowestEditableColumn) {
            return column;
        }
    }
    return -1;
}

QWidget* GridEditSession::BeginEdit(int row, int column) {
    if (row < 0 || row >= m_grid.model()->rowCount() || column < 0) {
        return nullptr;
    }
    // Any editor still open is committed first, so at most one editor stands over the grid.
    CommitOpenEdit();
    m_grid.scrollTo(Index(row, 0));
    // The placeholder row only gets selected; no editor opens on it.
    if (m_grid.IsPlaceholderRow(row)) {
        m_grid.OnSelectRow(row);
        return nullptr;
    }
    m_editColumn = column;
    // Cleared before asking the owner, who may call RequestCombo from OnBeginEdit; std::exchange
    // then takes the request and empties it, so it cannot carry over to a later edit.
    m_comboRequest.reset();
    const bool refused = m_grid.OnBeginEdit(row);
    const std::optional<GridComboRequest> combo = std::exchange(m_comboRequest, std::nullopt);
    column = FirstEditableColumn(column);
    if (refused || column < 0) {
        return nullptr;
    }
    return Open(row, column, combo);
}

// Tries the columns left to right and stops at the first one that opens an editor.
void GridEditSession::EditRow(int row) {
    for (int column = 0; column < m_grid.GetColumnCount(); ++column) {
        if (BeginEdit(row, column)) {
            return;
        }
    }
}

QWidget* GridEditSession::Open(int row, int column, const std::optional<GridComboRequest>& combo) {
    m_grid.scrollTo(Index(row, column));
    m_editor = combo ? OpenCombo(row, column, *combo) : OpenTextBox(row, column);
    // A persistent index follows the cell when rows above it are inserted or removed, and turns
    // invalid when its row is deleted.
    m_editCell = QPersistentModelIndex(Index(row, column));
    return m_editor;
}

QRect GridEditSession::EditorRect(int row, int column) const {
    // The cell's rectangle is clipped to the viewport, so a cell that is only partly scrolled into
    // view gets an editor that stays inside it.
    return m_grid.visualRect(Index(row, column)).intersected(m_grid.viewport()->rect());
}

QWidget* GridEditSession::OpenCombo(int row, int column, const GridComboRequest& request) {
    auto* combo = new CInPlaceCombo(m_grid, row, column, request, m_grid.GetCellText(row, column));
    // The list is shifted one pixel up and left over the grid lines and is made at least as tall
    // as its size hint, so its text is not cut off.
    const QRect cell = EditorRect(row, column).adjusted(-1, -1, 0, 0);
    combo->setGeometry(cell.x(), cell.y(), cell.width(), std::max(cell.height(), combo->sizeHint().height()));
    combo->show();
    combo->Start();
    return combo;
}

QWidget* GridEditSession::OpenTextBox(int row, int column) {
    auto* edit = new CInPlaceEdit(m_grid, row, column, m_grid.GetCellText(row, column));
    edit->setGeometry(EditorRect(row, column).adjusted(2, 0, -1, 0));
    edit->show();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return edit;
}

void GridEditSession::CommitOpenEdit() {
    if (auto* edit = qobject_cast<CInPlaceEdit*>(m_editor)) {
        edit->Commit();
    } else if (auto* combo = qobject_cast<CInPlaceCombo*>(m_editor)) {
        combo->Commit();
    }
    m_editor = nullptr;
}

// Acts only while an editor is open on a row that has since been deleted.
void GridEditSession::CloseEditOfDeletedRow() {
    if (m_editor == nullptr || m_editCell.isValid()) {
        return;
    }
    const QPointer<QWidget> editor = std::exchange(m_editor, nullptr);
    editor->hide();
    if (editor != nullptr) {
        editor->deleteLater();
    }
}

void GridEditSession::EndEdit(const GridEditResult& result) {
    m_editor = nullptr;
    const QPersistentModelIndex cell = std::exchange(m_editCell, QPersistentModelIndex());
    m_endedEditRow = result.m_row;
    // m_endedEditRow keeps the row the editor was opened on, and m_endedEditNewRow where that row
    // is now, or -1 when the row is gone. MoveEdit uses the pair to translate the editor's old
    // row.
    m_endedEditNewRow = -1;
    // The row was deleted while it was being edited: there is nothing left to
    // write the text into, nor anyone to tell about it.
    if (!cell.isValid()) {
        return;
    }
    GridEditResult ended = result;
    // The row's current position is used: an edit opened on row 5, with a row inserted above it
    // meanwhile, writes into row 6.
    ended.m_row = cell.row();
    if (!ended.m_cancelled) {
        m_grid.SetCellText(ended.m_row, ended.m_column, ended.m_text);
    }
    m_grid.ReportEndedEdit(ended);
    // The row is read again because the owner may move or delete it while handling
    // ReportEndedEdit.
    m_endedEditNewRow = cell.isValid() ? cell.row() : -1;
}

GridEditNavigation GridEditSession::Navigation() const {
    return GridEditNavigation(m_grid.GetRowCount(), m_grid.GetColumnCount(), RowsPerPage());
}

int GridEditSession::RowsPerPage() const {
    // The height is held at 1 or more so the division cannot be by zero. For example, a 200-pixel
    // viewport with 18-pixel rows gives 11 rows per page.
    const int rowHeight = std::max(m_grid.verticalHeader()->defaultSectionSize(), 1);
    return std::max(m_grid.viewport()->height() / rowHeight, 1);
}

void GridEditSession::MoveEdit(int row, int column, GridEditMove move) {
    // The editor passes the row it was opened on; after its edit ended, that row may have moved or
    // been deleted.
    if (row == m_endedEditRow) {
        row = m_endedEditNewRow;
    }
    if (row < 0) {
        return;
    }
    if (GridEditNavigation::IsTab(move)) {
        TabFrom({row, column}, move);
        return;
    }
    OpenRow(Navigation().RowFrom(row, move), column);
}

// Cells that do not open are passed over. The rows are counted afresh at each
// step, as the owner may add or remove rows while it is asked about a cell.
void GridEditSession::TabFrom(GridCell cell, GridEditMove move) {
    const int startRow = cell.m_row;
    // A fresh Navigation is built at each step, so the bounds follow any rows the owner added or
    // removed.
    for (auto next = Navigation().TabFrom(cell, move); next; next = Navigation().TabFrom(*next, move)) {
        // BeginEdit passes a narrow or hidden cell on to its right; moving
        // left that would open the cell just left, so such a cell is skipped.
        if (move == GridEditMove::PreviousCell && FirstEditableColumn(next->m_column) != next->m_column) {
            continue;
        }
        if (next->m_row != startRow) {
            m_grid.SelectRowAlone(next->m_row);
        }
        if (BeginEdit(next->m_row, next->m_column)) {
            return;
        }
    }
}

void GridEditSession::OpenRow(int row, int column) {
    if (row < 0 || row >= m_grid.model()->rowCount()) {
        m_grid.ClearSelection();
        return;
    }
    // The placeholder row is left unselected here because BeginEdit selects it through
    // OnSelectRow.
    if (!m_grid.IsPlaceholderRow(row)) {
        m_grid.SelectRowAlone(row);
    }
    BeginEdit(row, column);
}
