// Showing a shopping list's rows in the grid and handing the grid's edits, inserts, deletes and sorts back to it.
#include "gui/lists/CShoppingListCtrl.h"

#include "core/platform/StringTable.h"
#include "core/settings/CSettings.h"
#include "core/shopping/ShoppingList.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>

namespace {

// The column widths of the settings are the dialog units of the original
// layout, about two pixels each.
constexpr int kPixelsPerWidthUnit = 2;
constexpr int kCaptions = 569;
constexpr std::array<int, ShoppingRow::kColumnCount> kDefaultWidths = {20, 150, 20, 50, 50};

// The five columns as the settings describe them, or as they start before the
// settings were read. Every column exists so that a column is a cell of the
// row; one the settings hide is hidden.
std::vector<CSettings::ShoppingColumn> Columns(const CSettings& settings) {
    if (settings.m_shoppingColumns.size() == ShoppingRow::kColumnCount) {
        return settings.m_shoppingColumns;
    }
    std::vector<CSettings::ShoppingColumn> columns;
    const std::vector<std::string> captions = StringTable::List(kCaptions);
    for (std::size_t i = 0; i < ShoppingRow::kColumnCount; ++i) {
        columns.push_back({captions.at(i), kDefaultWidths.at(i), 1});
    }
    return columns;
}

} // namespace

CShoppingListCtrl::CShoppingListCtrl(ShoppingList& list, const CSettings& settings, QWidget* parent)
    : CSBGridEx(parent), m_list(list) {
    int column = 0;
    for (const CSettings::ShoppingColumn& shown : Columns(settings)) {
        InsertColumn(column, QString::fromStdString(shown.name), Qt::AlignLeft, shown.width * kPixelsPerWidthUnit);
        setColumnHidden(column++, shown.visible == 0);
    }
    // The amount column holds "1-1/2 cup" without cutting it short.
    const int amountWidth = fontMetrics().horizontalAdvance("1-1/2 cup") + 12;
    setColumnWidth(ShoppingRow::Amount, std::max(columnWidth(ShoppingRow::Amount), amountWidth));
    SetFullRowSelect();
    SetGridLines();
    SetEditable(true);
    SetSortingEnabled(true);
    SetPlaceholderColumn(ShoppingRow::Item);
    SetPlaceholderRow(true);
    SetAskTextColor(true);
    connect(this, &CGridEx::editEnded, this, &CShoppingListCtrl::ApplyEdit);
    m_list.SetObserver(this);
    Refill();
}

CShoppingListCtrl::~CShoppingListCtrl() {
    m_list.SetObserver(nullptr);
}

void CShoppingListCtrl::Refill() {
    DeleteAllRows();
    const int columns = GetColumnCount();
    for (std::size_t index = 0; index < m_list.RowCount(); ++index) {
        const ShoppingRow& row = m_list.Row(index);
        const int at = InsertRow(static_cast<int>(index), QString::fromStdString(row.cells[0]));
        for (int column = 1; column < columns && column < static_cast<int>(ShoppingRow::kColumnCount); ++column) {
            SetCellText(at, column, QString::fromStdString(row.cells[static_cast<std::size_t>(column)]));
        }
        SetItemData(at, index);
    }
}

void CShoppingListCtrl::InsertItem(int row) {
    std::size_t at = 0;
    m_recorder.Make("New Shopping List Item",
                    [&] { at = m_list.InsertRow(row < 0 ? m_list.RowCount() : static_cast<std::size_t>(row)); });
    ActivateRow(static_cast<int>(at));
    BeginEdit(static_cast<int>(at), ShoppingRow::Item);
}

void CShoppingListCtrl::DeleteItem(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_list.RowCount()) {
        return;
    }
    m_recorder.Make("Delete from Shopping List", [&] { m_list.DeleteRow(static_cast<std::size_t>(row)); });
    const int rows = GetRowCount();
    if (rows > 0) {
        SelectRow(std::min(row, rows - 1), true);
    }
}

void CShoppingListCtrl::OnInsertRequest(int row) {
    InsertItem(row);
}

void CShoppingListCtrl::OnDeleteRequest(int row) {
    DeleteItem(row);
}

// Aisle numbers and costs sort as numbers; the other columns as text.
void CShoppingListCtrl::OnSortColumn(int column) {
    SetNumericSort(column == ShoppingRow::Aisle || column == ShoppingRow::Cost);
}

// The grid sorted its rows; the list takes their new order, each row known by
// the index it had.
void CShoppingListCtrl::OnSortedColumn(int /*column*/) {
    std::vector<std::size_t> order;
    for (int row = 0; row < GetRowCount(); ++row) {
        order.push_back(static_cast<std::size_t>(GetItemData(row)));
    }
    m_recorder.Make("Sort Shopping List", [&] { m_list.Reorder(order); });
}

// An inventory row's item names the inventory item it stands for.
bool CShoppingListCtrl::OnBeginEdit(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_list.RowCount()) {
        return true;
    }
    return EditColumn() == ShoppingRow::Item && m_list.Row(static_cast<std::size_t>(row)).inventory;
}

void CShoppingListCtrl::OnRowTextColour(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < m_list.RowCount() &&
        m_list.Row(static_cast<std::size_t>(row)).inventory) {
        SetTextColorReply(kInventoryRowColor);
    }
}

void CShoppingListCtrl::ShoppingListChanged() {
    if (!m_applyingEdit) {
        Refill();
    }
}

void CShoppingListCtrl::ApplyEdit(int row, const GridEditResult& result) {
    if (result.m_cancelled || row < 0 || result.m_column < 0 ||
        result.m_column >= static_cast<int>(ShoppingRow::kColumnCount)) {
        return;
    }
    m_applyingEdit = true;
    m_recorder.Make("Edit Shopping List", [&] {
        m_list.SetCell(static_cast<std::size_t>(row), static_cast<ShoppingRow::Column>(result.m_column),
                       result.m_text.toStdString());
    });
    m_applyingEdit = false;
}
