// The grid that shows and edits a shopping list: five columns, inventory rows in blue.
#pragma once

#include "core/shopping/ShoppingListObserver.h"
#include "gui/controls/CSBGridEx.h"
#include "gui/lists/ListChangeRecorder.h"

class CSettings;
class ShoppingList;

// The grid of a shopping list. The list itself lives in the core; the grid
// shows its rows, hands every edit, insert, delete and sort back to it, and
// shows the rows again whenever the list changes from elsewhere (a recipe
// added from the display view, an inventory item used).
class CShoppingListCtrl : public CSBGridEx, private ShoppingListObserver {
    Q_OBJECT
public:
    static constexpr ColorRef kInventoryRowColor = Rgb(0, 0, 255);

    CShoppingListCtrl(ShoppingList& list, const CSettings& settings, QWidget* parent = nullptr);
    ~CShoppingListCtrl() override;

    ShoppingList& List() const { return m_list; }
    // Where the user's inserts, deletes, edits and sorts go as undo steps.
    ListChangeRecorder& Recorder() { return m_recorder; }
    // Shows the list's rows again.
    void Refill();
    // A row with "#" = "1" at row (at the end when -1), its Item cell opened for editing.
    void InsertItem(int row);
    void DeleteItem(int row);

protected:
    void OnInsertRequest(int row) override;
    void OnDeleteRequest(int row) override;
    void OnSortColumn(int column) override;
    void OnSortedColumn(int column) override;
    bool OnBeginEdit(int row) override;
    void OnRowTextColour(int row) override;

private:
    void ShoppingListChanged() override;
    void ApplyEdit(int row, const GridEditResult& result);

    ShoppingList& m_list;
    ListChangeRecorder m_recorder;
    // While an edit of the grid goes into the list, the grid shows it already.
    bool m_applyingEdit = false;
};
