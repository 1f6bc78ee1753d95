// The Inventory tab: choosing a category, and the buttons and context menu that change items and the shopping list.
#include "gui/lists/CInventoryView.h"

#include "core/shopping/InventoryShopping.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/lists/CInvListCtrl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// The grid gets the inventory before any category is chosen, and the chooser row sits above it.
// The buttons and the grid's own insert and delete requests are wired to the same slots. The
// grid's recorder is routed through Record. The chooser is filled before UpdateButtons runs, so
// the buttons start from the rows the grid really shows.
CInventoryView::CInventoryView(CSavorbridgeDoc& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_grid(new CInvListCtrl(doc.Lists().GetInventory(), this)),
      m_categories(new QComboBox(this)) {
    setObjectName("inventoryView");
    m_grid->setObjectName("inventoryGrid");
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_categories->setObjectName("categoryChooser");
    m_categories->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_categories->setMinimumContentsLength(8);
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(tr("&Category:"), this);
    label->setBuddy(m_categories);
    top->addWidget(label);
    top->addWidget(m_categories, 2);
    m_new = AddButton("newButton", tr("&New"), tr("New"));
    m_delete = AddButton("deleteButton", tr("&Delete"), tr("Delete"));
    m_add = AddButton("addButton", tr("Replace 1 (&add)"), tr("Add"));
    m_use = AddButton("useButton", tr("Remove 1 (&use)"), tr("Use"));
    m_toList = AddButton("toListButton", tr("Add to &Shopping List"), tr("Add Inventory Item to Shopping List"));
    for (QPushButton* button : {m_new, m_delete, m_add, m_use, m_toList}) {
        // The shopping-list button has the longest caption, so it gets a stretch of 2 against 1
        // for each of the others.
        top->addWidget(button, button == m_toList ? 2 : 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);

    connect(m_new, &QPushButton::clicked, this, &CInventoryView::NewItem);
    connect(m_delete, &QPushButton::clicked, this, &CInventoryView::DeleteSelected);
    connect(m_add, &QPushButton::clicked, this, &CInventoryView::AddOne);
    connect(m_use, &QPushButton::clicked, this, &CInventoryView::UseOne);
    connect(m_toList, &QPushButton::clicked, this, &CInventoryView::AddSelectedToShoppingList);
    // The grid's insert and delete requests run exactly what the New and Delete buttons run.
    connect(m_grid, &CGridEx::insertRequested, this, &CInventoryView::NewItem);
    connect(m_grid, &CGridEx::deleteRequested, this, &CInventoryView::DeleteSelected);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &CInventoryView::ShowContextMenu);
    // Every change of selection enables or disables the buttons that need selected items.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CInventoryView::UpdateButtons);
    // The Options dialog renames, adds and deletes categories and changes the
    // columns and the low-stock colour.
    connect(&m_doc, &CSavorbridgeDoc::settingsChanged, this, &CInventoryView::RefillCategories);
    // After a restore, the items and categories may differ from what is shown, so the chooser and
    // the grid are rebuilt before the buttons are checked.
    connect(&m_doc, &CSavorbridgeDoc::inventoryRestored, this, [this] {
        RefillCategories();
        UpdateButtons();
    });
    // Edits and sorts made inside the grid go through Record as well, so they land in both
    // histories the same way the buttons' commands do.
    m_grid->Recorder().SetRecord(
        [this](const std::string& text, const std::function<void()>& change) { Record(text, change); });
    RefillCategories();
    UpdateButtons();
}

// The tab going away hides the view at once and deletes it later, perhaps
// after the document: the inventory is written as it is hidden.
void CInventoryView::hideEvent(QHideEvent* event) {
    // A cell still being typed is written into its item first; otherwise the save would miss it.
    m_grid->CommitOpenEdit();
    m_doc.Lists().SaveInventory();
    QWidget::hideEvent(event);
}

Inventory& CInventoryView::GetInventory() const {
    return m_doc.Lists().GetInventory();
}

QPushButton* CInventoryView::AddButton(const char* name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // The row of buttons shares what width the tab has instead of widening the
    // main window's right side: the navigation pane keeps its width on every tab.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    button->setToolTip(tip);
    return button;
}

void CInventoryView::RefillCategories() {
    // The chooser's signals are blocked so that clearing and refilling it does not reach
    // OnCategoryChosen.
    const QSignalBlocker quiet(m_categories);
    m_categories->clear();
    const Inventory& inventory = GetInventory();
    for (const auto& category : inventory.AllCategories()) {
        m_categories->addItem(QString::fromStdString(category->Name()));
    }
    // With N categories, index N is "All" and index N+1 is "Edit Categories...", which
    // OnCategoryChosen tells apart by index.
    m_categories->addItem(tr(kAll));
    m_categories->addItem(tr(kEditCategories));
    // The stored choice is kept within 0..N. For example, with 3 categories a stored 7 shows "All"
    // (index 3), and a negative value shows the first category.
    const int current = std::clamp<int>(inventory.CurrentCategory(), 0, static_cast<int>(inventory.CategoryCount()));
    m_categories->setCurrentIndex(current);
    // RefillCategories runs again on every settingsChanged signal. UniqueConnection stops each run
    // from adding another connection, which would run OnCategoryChosen several times for one
    // choice.
    connect(m_categories, &QComboBox::currentIndexChanged, this, &CInventoryView::OnCategoryChosen,
            Qt::UniqueConnection);
    m_grid->Refill();
}

// "Edit Categories..." is a command, not a category: the choice goes back to
// what it was and the Options open on the inventory's page, where the
// categories are edited.
void CInventoryView::OnCategoryChosen(int index) {
    Inventory& inventory = GetInventory();
    // Only "Edit Categories..." lies past N. For example, with 3 categories index 4 puts the
    // chooser back on the current category, or on "All" (3), without refilling.
    if (index > static_cast<int>(inventory.CategoryCount())) {
        const QSignalBlocker quiet(m_categories);
        m_categories->setCurrentIndex(
            std::min<int>(inventory.CurrentCategory(), static_cast<int>(inventory.CategoryCount())));
        emit inventoryOptionsRequested();
        return;
    }
    // The open edit is committed while the grid still shows the old category's rows, so the edit
    // reaches the right item.
    m_grid->CommitOpenEdit();
    inventory.SetCurrentCategory(index);
    m_grid->Refill();
    UpdateButtons();
}

void CInventoryView::NewItem() {
    Inventory& inventory = GetInventory();
    const int selected = m_grid->GetCurrentRow();
    CInvCat* category = m_grid->CategoryAt(selected);
    // If the current row names no category, the item goes to the first category in the "All" view,
    // or else to the current category.
    if (category == nullptr) {
        category = inventory.ShowsAll() ? &inventory.Category(0)
                                        : &inventory.Category(static_cast<std::size_t>(inventory.CurrentCategory()));
    }
    const CInvItem* before = m_grid->ItemAt(selected);
    auto& items = category->Items();
    const CInvItem* added = nullptr;
    Record("New Inventory Item", [&] {
        // The new item goes just before the selected one; its index is its offset in the vector.
        // For example, a selected item at index 2 moves to 3 and the new item takes 2. With
        // nothing selected, the new item goes first.
        const auto at = before != nullptr ? items.begin() + (before - items.data()) : items.begin();
        added = &*items.insert(at, CInvItem{});
        inventory.SetModified();
    });
    // The insert can move the category's items, so the grid's rows are rebuilt before any row is
    // looked up by item.
    m_grid->Refill();
    const int row = m_grid->RowOf(added);
    m_grid->ActivateRow(row);
    m_grid->BeginEdit(row, CInvListCtrl::Name);
}

void CInventoryView::DeleteSelected() {
    std::vector<int> rows = m_grid->GetSelectedRows();
    if (rows.empty()) {
        return;
    }
    // Sorting descending deletes the lower rows last. After that, rows.back() is the smallest
    // selected row: deleting rows 2 and 5 leaves row 2 selected, or the last row if fewer remain.
    std::sort(rows.rbegin(), rows.rend());
    Record("Delete Inventory Item", [&] { DeleteRows(rows); });
    m_grid->Refill();
    if (m_grid->GetRowCount() > 0) {
        m_grid->SelectRow(std::min(rows.back(), m_grid->GetRowCount() - 1), true);
    }
    UpdateButtons();
}

// Rows from the last up, so that each row still names its item.
void CInventoryView::DeleteRows(const std::vector<int>& rows) {
    // Unlink runs while the item still exists, so shopping-list rows tied to its name are released
    // before the erase. A row without an item or a category is skipped.
    InventoryShopping exchange(GetInventory(), m_doc.Lists().Current());
    for (const int row : rows) {
        CInvCat* category = m_grid->CategoryAt(row);
        CInvItem* item = m_grid->ItemAt(row);
        if (category == nullptr || item == nullptr) {
            continue;
        }
        exchange.Unlink(item->name);
        category->Items().erase(category->Items().begin() + (item - category->Items().data()));
    }
    GetInventory().SetModified();
}

void CInventoryView::AddOne() {
    Record("Buy Inventory Item", [this] {
        InventoryShopping exchange(GetInventory(), m_doc.Lists().Current());
        // All selected items change inside one Record call, so one undo step covers all of them.
        // The grid is refilled afterwards to show the new counts.
        for (CInvItem* item : m_grid->SelectedItems()) {
            exchange.BuyOne(*item);
        }
    });
    m_grid->Refill();
}

void CInventoryView::UseOne() {
    Record("Use Inventory Item", [this] {
        InventoryShopping exchange(GetInventory(), m_doc.Lists().Current());
        for (CInvItem* item : m_grid->SelectedItems()) {
            exchange.UseOne(*item);
        }
    });
    m_grid->Refill();
}

void CInventoryView::AddSelectedToShoppingList() {
    Record("Add to Shopping List", [this] {
        InventoryShopping exchange(GetInventory(), m_doc.Lists().Current());
        // No refill follows, because the grid is not refreshed after this change.
        for (const CInvItem* item : m_grid->SelectedItems()) {
            exchange.AddToShoppingList(*item);
        }
    });
}

// A change of the inventory that may change the shopping list too is a step
// in each history it changed.
void CInventoryView::Record(const std::string& text, const std::function<void()>& change) {
    // Both side edits stay open for the whole change and close when Record returns, the
    // inventory's first.
    const WorkspaceUndo::SideEdit list(m_doc.Undo(), WorkspaceUndo::Side::ShoppingList, text);
    const WorkspaceUndo::SideEdit inventory(m_doc.Undo(), WorkspaceUndo::Side::Inventory, text);
    change();
}

void CInventoryView::UpdateButtons() {
    // New stays enabled at all times; the other four buttons need at least one selected row.
    const bool selected = !m_grid->GetSelectedRows().empty();
    for (QPushButton* button : {m_delete, m_add, m_use, m_toList}) {
        button->setEnabled(selected);
    }
}

void CInventoryView::ShowContextMenu(const QPoint& pos) {
    QMenu menu(this);
    const auto add = [&](const QString& text, QPushButton* button, void (CInventoryView::*run)()) {
        QAction* action = menu.addAction(text);
        // Each action copies its button's enabled state, so the menu never offers what the buttons
        // refuse.
        action->setEnabled(button->isEnabled());
        connect(action, &QAction::triggered, this, run);
    };
    add(tr("&Insert Item\tIns"), m_new, &CInventoryView::NewItem);
    add(tr("&Delete\tDel"), m_delete, &CInventoryView::DeleteSelected);
    add(tr("Replace 1 (&add)"), m_add, &CInventoryView::AddOne);
    add(tr("Remove 1 (&use)"), m_use, &CInventoryView::UseOne);
    add(tr("Add to &Shopping List"), m_toList, &CInventoryView::AddSelectedToShoppingList);
    // The position arrives in the grid viewport's coordinates and is mapped to the screen. exec
    // blocks until the menu closes.
    menu.exec(m_grid->viewport()->mapToGlobal(pos));
}
