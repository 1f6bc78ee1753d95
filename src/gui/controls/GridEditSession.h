// The in-place edit of a grid's cells: the cell being edited and the control over it.
#pragma once

#include "core/grid/GridEditNavigation.h"
#include "gui/controls/GridComboRequest.h"
#include "gui/controls/GridEditResult.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>

#include <optional>

class CGridEx;
class QModelIndex;
class QWidget;

// Edits one cell of a grid at a time with a text box or, when the owner asks
// for one while it answers the begin-edit query, a list. Asks the owner and
// tells it the outcome through the grid's notifications, and moves the edit
// on with Tab and the row keys.
class GridEditSession {
public:
    explicit GridEditSession(CGridEx& grid);

    // The control that opened, or none.
    QWidget* BeginEdit(int row, int column);
    // Opens the first cell of the row that the owner lets open.
    void EditRow(int row);
    // While the owner answers the begin-edit query: edit with a list instead.
    void RequestCombo(GridComboRequest request);
    // The column of the edit the owner is being asked about.
    int EditColumn() const { return m_editColumn; }
    // Ends an open edit as leaving its control would, keeping its text.
    void CommitOpenEdit();
    // An editor left over a deleted row would show text that no longer
    // belongs anywhere; it goes without a word, as there is no row to tell
    // about.
    void CloseEditOfDeletedRow();
    // Called when the in-place control closed.
    void EndEdit(const GridEditResult& result);
    void MoveEdit(int row, int column, GridEditMove move);

private:
    QModelIndex Index(int row, int column) const;
    int FirstEditableColumn(int column) const;
    QWidget* Open(int row, int column, const std::optional<GridComboRequest>& combo);
    QRect EditorRect(int row, int column) const;
    QWidget* OpenCombo(int row, int column, const GridComboRequest& request);
    QWidget* OpenTextBox(int row, int column);
    GridEditNavigation Navigation() const;
    int RowsPerPage() const;
    void TabFrom(GridCell cell, GridEditMove move);
    void OpenRow(int row, int column);

    CGridEx& m_grid;
    std::optional<GridComboRequest> m_comboRequest;
    int m_editColumn = -1;
    // The open in-place control and the cell it edits. The cell is followed
    // through inserts, deletes and sorts, so that the text goes to the row the
    // user was editing even when the rows moved meanwhile.
    QPointer<QWidget> m_editor;
    QPersistentModelIndex m_editCell;
    // Where the last ended edit's row went while its owner answered editEnded
    // (-1: the row is gone), so that Tab and the row keys move on from there.
    int m_endedEditRow = -1;
    int m_endedEditNewRow = -1;
};
