// Which history Undo and Redo act on: the menus', the shopping list's or the inventory's when their pane is in use.
#include "gui/frame/UndoPaneChoice.h"

#include "gui/lists/CInventoryView.h"
#include "gui/lists/CShoppingPP.h"
#include "gui/menus/CMenuPP.h"
#include "gui/navigation/CLeftView.h"

#include <QApplication>

std::optional<WorkspaceUndo::Side> UndoPaneChoice::Choose(const CLeftView& left, const QWidget* rightView) {
    const QWidget* focus = QApplication::focusWidget();
    const auto* inventory = qobject_cast<const CInventoryView*>(rightView);
    if (inventory != nullptr && inventory->isAncestorOf(focus)) {
        return WorkspaceUndo::Side::Inventory;
    }
    const CCmdPP* page = left.ActivePage();
    if (page == &left.Menu()) {
        return WorkspaceUndo::Side::Menus;
    }
    if (page == &left.Shopping()) {
        return WorkspaceUndo::Side::ShoppingList;
    }
    if (inventory != nullptr && !left.isAncestorOf(focus)) {
        return WorkspaceUndo::Side::Inventory;
    }
    return std::nullopt;
}
