// The Options dialog's Shopping page: the default shopping list, edited in its own grid.
#pragma once

#include "core/shopping/ShoppingList.h"
#include "gui/dialogs/CGenericPP.h"

class CSettings;
class CShoppingListCtrl;
class QPushButton;
class QuantityRules;

// The "Shopping" page: the default shopping list, the staples that Insert
// Default Items copies into the shopping list. The page edits a copy of the
// list, so Cancel leaves the default list as it was; Apply hands the copy
// back, and the caller writes it.
class COptionsShoppingPP : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1043;

    COptionsShoppingPP(const QuantityRules& rules, const CSettings& settings, QWidget* parent = nullptr);
    ~COptionsShoppingPP() override;

    void Load(const ShoppingList& defaultList);
    // The page's rows become the default list's, when the user changed them.
    void Apply(ShoppingList& defaultList) const;

    CShoppingListCtrl& Grid() const { return *m_grid; }
    // NEW ("Insert"): a row at the selection, its item opened for editing.
    void InsertItem();
    // DELETE ("Delete"): the selected row.
    void DeleteItem();

private:
    void UpdateButtons();

    ShoppingList m_list;
    CShoppingListCtrl* m_grid;
    QPushButton* m_new;
    QPushButton* m_delete;
};
