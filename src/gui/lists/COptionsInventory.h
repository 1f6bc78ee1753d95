// The Options dialog's Inventory page: the inventory's options and its list of categories.
#pragma once

#include "core/shopping/Inventory.h"
#include "core/shopping/InventoryOptions.h"
#include "gui/dialogs/CGenericPP.h"

#include <vector>

class CClrButton;
class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;

// The "Inventory" page: the options kept in the inventory file (extra
// columns, the exchange with the shopping list, What Can I Make?, the
// replenish factor and the low-stock colour) and the categories, renamed in
// place, added with NEW and removed with DELETE. The controls take only
// values in range, so the page never refuses OK. At least one category
// always stays: DELETE is disabled at the last one.
class COptionsInventory : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1046;
    static constexpr const char* kCaption = "Inventory";
    static constexpr int kMinPercent = 1;
    static constexpr int kMaxPercent = 100;

    explicit COptionsInventory(QWidget* parent = nullptr);

    void Load(const Inventory& inventory);
    // The options and the categories go to the inventory.
    void Apply(Inventory& inventory) const;

    InventoryOptions Options() const;
    // The categories in the page's order, each with the category it was.
    std::vector<Inventory::CategoryEdit> Categories() const;

    // NEW: a category named "category" at the end, opened for renaming.
    void NewCategory();
    // DELETE: the selected category, unless it is the last.
    void DeleteCategory();

private:
    QCheckBox* AddCheckBox(const char* name, const QString& text);
    QLayout* BuildReplenish();
    QLayout* BuildLowStock();
    QWidget* BuildCategories();
    void AddCategoryItem(const QString& name, const CInvCat* existing);
    void KeepNamed(QListWidgetItem* item);
    void UpdateControls();

    QCheckBox* m_showExtra = nullptr;
    QCheckBox* m_addWhenUsing = nullptr;
    QCheckBox* m_removeWhenAdding = nullptr;
    QCheckBox* m_transfer = nullptr;
    QCheckBox* m_whatCanIMake = nullptr;
    QComboBox* m_replenish = nullptr;
    QCheckBox* m_lowStock = nullptr;
    QSpinBox* m_percent = nullptr;
    CClrButton* m_lowStockColor = nullptr;
    QListWidget* m_categories = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
};
