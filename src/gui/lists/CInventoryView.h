// The Inventory tab: the inventory's grid, the category chooser and the buttons that use, buy and order items.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CInvListCtrl;
class CSavorbridgeDoc;
class Inventory;
class QComboBox;
class QPushButton;

// The view of the Inventory tab: the items of a category (or of all) in a
// grid, a chooser of the category, and the buttons New, Delete, Replace 1
// (add), Remove 1 (use) and Add Inventory Item to Shopping List. The
// inventory is read on first use and written when the view goes, when it
// changed.
class CInventoryView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kEditCategories = "Edit Categories...";
    static constexpr const char* kAll = "All";

    explicit CInventoryView(CSavorbridgeDoc& doc, QWidget* parent = nullptr);

    CInvListCtrl& Grid() const { return *m_grid; }
    QComboBox& Categories() const { return *m_categories; }

    // New: an empty item in the current category at the selection, its name opened for editing.
    void NewItem();
    // Delete: the selected items go; their rows on the shopping list become ordinary rows.
    void DeleteSelected();
    // Replace 1 (add): one more of each selected item.
    void AddOne();
    // Remove 1 (use): one fewer of each selected item, replenished on the shopping list.
    void UseOne();
    // What the selected items lack of their goal goes on the shopping list.
    void AddSelectedToShoppingList();
    // Fills the category chooser again after the categories changed.
    void RefillCategories();

signals:
    // A command for the main window to route.
    void commandRequested(int id);
    // Edit Categories...: the Options, opened on the inventory's page.
    void inventoryOptionsRequested();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* AddButton(const char* name, const QString& text, const QString& tip);
    void OnCategoryChosen(int index);
    void UpdateButtons();
    void ShowContextMenu(const QPoint& pos);
    void DeleteRows(const std::vector<int>& rows);
    void Record(const std::string& text, const std::function<void()>& change);
    Inventory& GetInventory() const;

    CSavorbridgeDoc& m_doc;
    CInvListCtrl* m_grid;
    QComboBox* m_categories;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_add;
    QPushButton* m_use;
    QPushButton* m_toList;
};
