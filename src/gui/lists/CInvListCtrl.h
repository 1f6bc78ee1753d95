// The grid of the Inventory view: the items of one category or of all, low stock in colour.
#pragma once

#include "gui/controls/CSBGridEx.h"
#include "gui/lists/ListChangeRecorder.h"

#include <cstddef>
#include <vector>

class CInvCat;
class Inventory;
struct CInvItem;

// The grid of the Inventory view. The items live in the inventory; the grid
// shows those of the current category (or of all, category by category),
// writes every edit straight into the item, and after a sort puts each
// category's items in the order the grid shows.
class CInvListCtrl : public CSBGridEx {
    Q_OBJECT
public:
    enum Column { Name = 0, OnHand, Goal, Misc, Aisle, Cost, Store, ColumnCount };

    explicit CInvListCtrl(Inventory& inventory, QWidget* parent = nullptr);

    // Shows the current category's items again, the extra columns as the options say.
    void Refill();
    CInvItem* ItemAt(int row) const;
    CInvCat* CategoryAt(int row) const;
    // The row of the item, or -1.
    int RowOf(const CInvItem* item) const;
    std::vector<CInvItem*> SelectedItems() const;
    // Where the user's edits and sorts go as undo steps.
    ListChangeRecorder& Recorder() { return m_recorder; }

signals:
    // An edit, a sort or a new row changed the inventory.
    void inventoryEdited();

protected:
    void OnSortColumn(int column) override;
    void OnSortedColumn(int column) override;
    bool OnBeginEdit(int row) override;
    void OnRowTextColour(int row) override;

private:
    struct Place {
        CInvCat* category = nullptr;
        std::size_t index = 0;
    };

    void AddRows(CInvCat& category);
    void TakeShownOrder();
    void ApplyEdit(int row, const GridEditResult& result);
    void WriteEdit(CInvItem& item, const GridEditResult& result);

    Inventory& m_inventory;
    ListChangeRecorder m_recorder;
    std::vector<Place> m_places;
};
