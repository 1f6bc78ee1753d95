// Showing inventory items in the grid, writing edits into them and keeping the sorted order.
#include "gui/lists/CInvListCtrl.h"

#include "core/shopping/Inventory.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Captions and widths are indexed by the column constants, so their order must follow the columns.
constexpr std::array<const char*, CInvListCtrl::ColumnCount> kCaptions = {"Item",  "# on Hand", "Goal", "Misc.",
                                                                          "Aisle", "Cost",      "Store"};
constexpr std::array<int, CInvListCtrl::ColumnCount> kWidths = {200, 70, 50, 90, 50, 50, 70};

// Counts typed into the grid; an empty or unreadable cell counts as 0.
std::int32_t CountOf(const QString& text) {
    const std::string digits = text.trimmed().toStdString();
    std::int32_t value = 0;
    // The result of from_chars is ignored: text that does not start with a digit or a minus sign,
    // or a number out of range, leaves 0, and "12 cans" reads as 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Only the five text columns have a field here; the two counts return null and are parsed in
// WriteEdit.
std::string* TextField(CInvItem& item, int column) {
    switch (column) {
    case CInvListCtrl::Name:
        return &item.name;
    case CInvListCtrl::Misc:
        return &item.misc;
    case CInvListCtrl::Aisle:
        return &item.aisle;
    case CInvListCtrl::Cost:
        return &item.cost;
    case CInvListCtrl::Store:
        return &item.store;
    default:
        return nullptr;
    }
}

// The cells follow the column order, the counts written as decimal numbers.
QStringList Cells(const CInvItem& item) {
    return {QString::fromStdString(item.name), QString::number(item.onHand),       QString::number(item.goal),
            QString::fromStdString(item.misc), QString::fromStdString(item.aisle), QString::fromStdString(item.cost),
            QString::fromStdString(item.store)};
}

} // namespace

CInvListCtrl::CInvListCtrl(Inventory& inventory, QWidget* parent) : CSBGridEx(parent), m_inventory(inventory) {
    for (int column = 0; column < ColumnCount; ++column) {
        // The two count columns are right-aligned and all others left-aligned.
        InsertColumn(column, kCaptions.at(static_cast<std::size_t>(column)),
                     column == OnHand || column == Goal ? Qt::AlignRight : Qt::AlignLeft,
                     kWidths.at(static_cast<std::size_t>(column)));
    }
    SetFullRowSelect();
    SetGridLines();
    SetEditable(true);
    SetSortingEnabled(true);
    SetAskTextColor(true);
    connect(this, &CGridEx::editEnded, this, &CInvListCtrl::ApplyEdit);
    Refill();
}

void CInvListCtrl::Refill() {
    // Rows and m_places are cleared together, because each row's item data is an index into
    // m_places.
    DeleteAllRows();
    m_places.clear();
    if (m_inventory.ShowsAll()) {
        for (const auto& category : m_inventory.AllCategories()) {
            AddRows(*category);
        }
    } else {
        AddRows(m_inventory.Category(static_cast<std::size_t>(m_inventory.CurrentCategory())));
    }
    for (const int column : {Aisle, Cost, Store}) {
        // Aisle, Cost and Store show only while the extra-columns option is on.
        setColumnHidden(column, !m_inventory.Options().showExtraColumns);
    }
}

void CInvListCtrl::AddRows(CInvCat& category) {
    for (std::size_t index = 0; index < category.Items().size(); ++index) {
        const QStringList cells = Cells(category.Items()[index]);
        const int row = InsertRow(GetRowCount(), cells.front());
        for (int column = 1; column < ColumnCount; ++column) {
            SetCellText(row, column, cells.at(column));
        }
        // The item data holds the row's place in m_places, not its row number, so it still finds
        // the item after the grid sorts; the third row added gets 2.
        SetItemData(row, m_places.size());
        m_places.push_back({&category, index});
    }
}

CInvItem* CInvListCtrl::ItemAt(int row) const {
    if (row < 0 || row >= GetRowCount()) {
        return nullptr;
    }
    CInvCat* category = CategoryAt(row);
    // The index is used only when the category still exists and still has that many items;
    // otherwise the row has no item.
    const std::size_t index = m_places.at(static_cast<std::size_t>(GetItemData(row))).index;
    return category != nullptr && index < category->Items().size() ? &category->Items()[index] : nullptr;
}

// The Options dialog can delete categories, and moving the data folder can
// replace the whole inventory, before the view is filled again (a question
// in between lets the grid paint): a row whose category went has none.
CInvCat* CInvListCtrl::CategoryAt(int row) const {
    if (row < 0 || row >= GetRowCount()) {
        return nullptr;
    }
    CInvCat* category = m_places.at(static_cast<std::size_t>(GetItemData(row))).category;
    const auto& categories = m_inventory.AllCategories();
    // A linear scan compares the stored pointer with every category the inventory holds now.
    const bool present =
        std::any_of(categories.begin(), categories.end(), [&](const auto& kept) { return kept.get() == category; });
    return present ? category : nullptr;
}

int CInvListCtrl::RowOf(const CInvItem* item) const {
    // A linear scan of every row; -1 when no row shows the item.
    for (int row = 0; row < GetRowCount(); ++row) {
        if (ItemAt(row) == item) {
            return row;
        }
    }
    return -1;
}

std::vector<CInvItem*> CInvListCtrl::SelectedItems() const {
    std::vector<CInvItem*> items;
    for (const int row : GetSelectedRows()) {
        // Rows whose item has gone are left out.
        if (CInvItem* item = ItemAt(row)) {
            items.push_back(item);
        }
    }
    return items;
}

// The counts sort as numbers.
void CInvListCtrl::OnSortColumn(int column) {
    // The two counts sort as numbers, every other column as text.
    SetNumericSort(column == OnHand || column == Goal);
}

void CInvListCtrl::OnSortedColumn(int /*column*/) {
    // The categories take the grid's new order inside the recorder call named "Sort Inventory";
    // Refill then rebuilds the rows, because m_places still holds the old positions.
    m_recorder.Make("Sort Inventory", [this] { TakeShownOrder(); });
    Refill();
    emit inventoryEdited();
}

// Each category takes its items in the order the grid now shows them.
void CInvListCtrl::TakeShownOrder() {
    // Categories keep the order they first appear in the rows, and each one collects copies of its
    // items in row order.
    std::vector<std::pair<CInvCat*, std::vector<CInvItem>>> sorted;
    for (int row = 0; row < GetRowCount(); ++row) {
        CInvCat* category = CategoryAt(row);
        const CInvItem* item = ItemAt(row);
        // A row with no item is skipped, which covers every row whose category has gone.
        if (item == nullptr) {
            continue;
        }
        auto found =
            std::find_if(sorted.begin(), sorted.end(), [&](const auto& entry) { return entry.first == category; });
        if (found == sorted.end()) {
            found = sorted.insert(sorted.end(), {category, {}});
        }
        found->second.push_back(*item);
    }
    for (auto& [category, items] : sorted) {
        // Each category with rows on show has its items replaced whole; categories with no rows
        // are not touched.
        category->Items() = std::move(items);
    }
    m_inventory.SetModified();
}

bool CInvListCtrl::OnBeginEdit(int row) {
    return ItemAt(row) == nullptr;
}

void CInvListCtrl::OnRowTextColour(int row) {
    const CInvItem* item = ItemAt(row);
    // The low-stock colour is sent only for a low row; for any other row nothing is sent.
    if (item != nullptr && m_inventory.Options().IsLowStock(item->onHand, item->goal)) {
        SetTextColorReply(m_inventory.Options().lowStockColor);
    }
}

void CInvListCtrl::ApplyEdit(int row, const GridEditResult& result) {
    CInvItem* item = ItemAt(row);
    // A cancelled edit or a row whose item has gone changes nothing and emits nothing.
    if (item == nullptr || result.m_cancelled) {
        return;
    }
    // The change is written inside the recorder call named "Edit Inventory Item", and the edit
    // signal follows.
    m_recorder.Make("Edit Inventory Item", [&] { WriteEdit(*item, result); });
    emit inventoryEdited();
}

void CInvListCtrl::WriteEdit(CInvItem& item, const GridEditResult& result) {
    // Text columns take the text as typed, the counts take its parsed value, and the inventory is
    // marked modified even when the column matches neither.
    if (std::string* field = TextField(item, result.m_column)) {
        *field = result.m_text.toStdString();
    } else if (result.m_column == OnHand) {
        item.onHand = CountOf(result.m_text);
    } else if (result.m_column == Goal) {
        item.goal = CountOf(result.m_text);
    }
    m_inventory.SetModified();
}
