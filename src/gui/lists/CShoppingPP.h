// The Shopping List page of the navigation pane: the list's grid, its Print button and its commands.
#pragma once

#include "gui/navigation/CCmdPP.h"

#include <functional>
#include <string>

class CSavorbridgeDoc;
class CShoppingListCtrl;
class QMenu;
class QPushButton;

// The Shopping List page: the current shopping list in its grid and a Print
// button. The list is read when the page is made and written whenever the
// page is left (and at exit), when it changed. The commands that add to the
// list (a recipe, the menus of some days, an item, the inventory) work from
// any page; the others only while this page is in front.
class CShoppingPP : public CCmdPP {
    Q_OBJECT
public:
    // A number of its own: 1017 is the recipe's General page, and the
    // template id is also the page's help topic.
    static constexpr int kTemplateId = 1054;
    static constexpr int kReplenishQuestion = 531;
    static constexpr const char* kAddStep = "Add to Shopping List";

    explicit CShoppingPP(CSavorbridgeDoc& doc, QWidget* parent = nullptr);

    CShoppingListCtrl& Grid() const { return *m_grid; }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // The commands that add to the list, whichever page is in front; item is
    // the selection of that page.
    bool OnAddCommand(int id, CObject* item);
    bool OnUpdateAddCommand(int id, CObject* item, CommandState& state) const;

    // Add Menu to Shopping List without a date chosen: the days the menu display shows.
    void AddMenusOfDisplayedDays();
    // Add Inventory to Shopping List...: all categories or the current one, as the user answers.
    void AddInventory();
    void InsertDefaultItems();
    // Shows the list in the display view, then prints it.
    void Print();

protected:
    void OnKillActive() override;

private:
    void ShowContextMenu(const QPoint& pos);
    void AddEntry(QMenu& menu, const char* text, bool enabled, const std::function<void()>& run);
    void DeleteSelected();
    void DeleteAll();
    // The change as one step of the list's history.
    void Record(const std::string& text, const std::function<void()>& change);

    CSavorbridgeDoc& m_doc;
    CShoppingListCtrl* m_grid;
    QPushButton* m_print;
};
