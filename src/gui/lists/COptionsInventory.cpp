// Building the Inventory page of the Options dialog, its options and its editable list of categories.
#include "gui/lists/COptionsInventory.h"

#include "gui/controls/CClrButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Each list entry keeps a pointer to the category it started as, or null for one added on this
// page. Categories() reads it back so the inventory can tell a renamed category from a new one.
constexpr int kExistingRole = Qt::UserRole;
// The stored replenish factor is the index into these choices, not the number. For example, index
// 5 shows "10", and Load and Options both go by index.
constexpr const char* kReplenishChoices[] = {"1", "2", "3", "4", "5", "10"};
// The colour the check box turns on when the inventory had low stock off.
constexpr ColorRef kDefaultLowStockColor = Rgb(255, 0, 0);

} // namespace

// The check boxes, the replenish row and the low-stock row come first. The categories group gets a
// stretch of 1 and takes any spare height. UpdateControls runs last because it reads controls that
// every Build step creates.
COptionsInventory::COptionsInventory(QWidget* parent) : CGenericPP(kTemplateId, parent) {
    setObjectName("inventoryPage");
    auto* layout = new QVBoxLayout(this);
    m_showExtra = AddCheckBox("showExtra", tr("Show extra shopping list info (aisle, cost, store, etc.)"));
    m_addWhenUsing = AddCheckBox("addWhenUsing", tr("Automatically add to shopping list when using an item"));
    m_removeWhenAdding =
        AddCheckBox("removeWhenAdding", tr("Automatically remove from shopping list when adding to an item"));
    m_transfer = AddCheckBox("transfer", tr("Import/Export the Inventory with the shopping list for PDA"));
    m_whatCanIMake = AddCheckBox("whatCanIMake", tr("Use Inventory data with the 'What Can I Make?' feature"));
    for (QCheckBox* box : {m_showExtra, m_addWhenUsing, m_removeWhenAdding, m_transfer, m_whatCanIMake}) {
        layout->addWidget(box);
    }
    layout->addLayout(BuildReplenish());
    layout->addLayout(BuildLowStock());
    layout->addWidget(BuildCategories(), 1);
    UpdateControls();
}

QCheckBox* COptionsInventory::AddCheckBox(const char* name, const QString& text) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    return box;
}

QLayout* COptionsInventory::BuildReplenish() {
    m_replenish = new QComboBox(this);
    m_replenish->setObjectName("replenish");
    for (const char* choice : kReplenishChoices) {
        m_replenish->addItem(choice);
    }
    auto* label = new QLabel(tr("&Replenish factor:"), this);
    label->setBuddy(m_replenish);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_replenish);
    row->addStretch();
    return row;
}

// The percent box takes only 1 to 100: a keystroke that would leave the
// range is refused where it is typed.
QLayout* COptionsInventory::BuildLowStock() {
    m_lowStock = AddCheckBox("lowStock", tr("&Display items less than"));
    m_percent = new QSpinBox(this);
    m_percent->setObjectName("lowStockPercent");
    m_percent->setRange(kMinPercent, kMaxPercent);
    m_lowStockColor = new CClrButton(this);
    m_lowStockColor->setObjectName("lowStockColor");
    auto* row = new QHBoxLayout;
    row->addWidget(m_lowStock);
    row->addWidget(m_percent);
    row->addWidget(new QLabel(tr("% of the goal in"), this));
    row->addWidget(m_lowStockColor);
    row->addStretch();
    // Turning low stock on or off enables or disables the percent box and the colour button
    // together.
    connect(m_lowStock, &QCheckBox::toggled, this, &COptionsInventory::UpdateControls);
    return row;
}

QWidget* COptionsInventory::BuildCategories() {
    auto* group = new QGroupBox(tr("Categories"), this);
    m_categories = new QListWidget(group);
    m_categories->setObjectName("categories");
    // A category is renamed in place, by double click, by the edit key, or by a click on the entry
    // already selected.
    m_categories->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::SelectedClicked);
    m_new = NewButton("newCategory", tr("New"));
    m_delete = DeleteButton("deleteCategory", tr("Delete"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_new);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    auto* row = new QHBoxLayout(group);
    row->addWidget(m_categories, 1);
    row->addLayout(buttons);
    connect(m_new, &QPushButton::clicked, this, &COptionsInventory::NewCategory);
    connect(m_delete, &QPushButton::clicked, this, &COptionsInventory::DeleteCategory);
    // Every edited name passes through KeepNamed, and every change of current entry rechecks the
    // Delete button.
    connect(m_categories, &QListWidget::itemChanged, this, &COptionsInventory::KeepNamed);
    connect(m_categories, &QListWidget::currentItemChanged, this, &COptionsInventory::UpdateControls);
    return group;
}

void COptionsInventory::Load(const Inventory& inventory) {
    const InventoryOptions& options = inventory.Options();
    m_showExtra->setChecked(options.showExtraColumns);
    m_addWhenUsing->setChecked(options.addWhenUsing);
    m_removeWhenAdding->setChecked(options.removeWhenAdding);
    m_transfer->setChecked(options.transferWithShoppingList);
    m_whatCanIMake->setChecked(options.useForWhatCanIMake);
    m_replenish->setCurrentIndex(options.replenishFactor);
    m_percent->setValue(options.lowStockPercent);
    // Low stock is off when the stored colour is kNoColor. The colour button still gets red then,
    // so turning the box on offers red.
    m_lowStock->setChecked(options.lowStockColor != kNoColor);
    m_lowStockColor->SetColor(options.lowStockColor != kNoColor ? options.lowStockColor : kDefaultLowStockColor);
    m_categories->clear();
    for (const auto& category : inventory.AllCategories()) {
        AddCategoryItem(QString::fromStdString(category->Name()), category.get());
    }
    // The first entry is made current so that Delete has something to act on right away.
    m_categories->setCurrentRow(0);
    UpdateControls();
}

void COptionsInventory::Apply(Inventory& inventory) const {
    // The options are applied before the categories, both taken from the page as it stands.
    inventory.SetOptions(Options());
    inventory.ApplyCategories(Categories());
}

InventoryOptions COptionsInventory::Options() const {
    InventoryOptions options;
    options.showExtraColumns = m_showExtra->isChecked();
    options.addWhenUsing = m_addWhenUsing->isChecked();
    options.removeWhenAdding = m_removeWhenAdding->isChecked();
    options.transferWithShoppingList = m_transfer->isChecked();
    options.useForWhatCanIMake = m_whatCanIMake->isChecked();
    options.replenishFactor = m_replenish->currentIndex();
    options.lowStockPercent = m_percent->value();
    // With low stock off, the percent is still kept, but the colour is stored as kNoColor.
    options.lowStockColor = m_lowStock->isChecked() ? m_lowStockColor->Color() : kNoColor;
    return options;
}

std::vector<Inventory::CategoryEdit> COptionsInventory::Categories() const {
    std::vector<Inventory::CategoryEdit> edits;
    for (int row = 0; row < m_categories->count(); ++row) {
        const QListWidgetItem* item = m_categories->item(row);
        const auto* existing = reinterpret_cast<const CInvCat*>(item->data(kExistingRole).value<quintptr>());
        // Names are trimmed, so "  Dairy " becomes "Dairy". A null pointer marks a category added
        // on this page.
        edits.push_back({item->text().trimmed().toStdString(), existing});
    }
    return edits;
}

void COptionsInventory::AddCategoryItem(const QString& name, const CInvCat* existing) {
    // Signals are blocked so that setting the flags and data does not emit itemChanged into
    // KeepNamed.
    const QSignalBlocker quiet(m_categories);
    auto* item = new QListWidgetItem(name, m_categories);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(kExistingRole, QVariant::fromValue(reinterpret_cast<quintptr>(existing)));
}

void COptionsInventory::NewCategory() {
    AddCategoryItem(tr(Inventory::kNewCategoryName), nullptr);
    // A new list item is appended, so the last row is the one just added.
    QListWidgetItem* added = m_categories->item(m_categories->count() - 1);
    m_categories->setCurrentItem(added);
    m_categories->editItem(added);
    UpdateControls();
}

void COptionsInventory::DeleteCategory() {
    // The guard keeps at least one category, even if the button was somehow still enabled.
    if (m_categories->count() <= 1) {
        return;
    }
    // Deleting a QListWidgetItem also takes it out of the list.
    delete m_categories->currentItem();
    UpdateControls();
}

// A category without a name could not be told apart in the Inventory view's
// chooser: a name wiped out goes back to the new category's name.
void COptionsInventory::KeepNamed(QListWidgetItem* item) {
    // Trimming means a name of spaces only also counts as wiped. The signal is blocked so that the
    // new text does not bring KeepNamed back.
    if (item->text().trimmed().isEmpty()) {
        const QSignalBlocker quiet(m_categories);
        item->setText(tr(Inventory::kNewCategoryName));
    }
}

void COptionsInventory::UpdateControls() {
    m_delete->setEnabled(m_categories->count() > 1 && m_categories->currentItem() != nullptr);
    m_percent->setEnabled(m_lowStock->isChecked());
    m_lowStockColor->setEnabled(m_lowStock->isChecked());
}
