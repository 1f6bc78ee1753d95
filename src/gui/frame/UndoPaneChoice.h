// Which history Undo and Redo act on: the menus', the shopping list's or the inventory's when their pane is in use.
#pragma once

#include "core/app/WorkspaceUndo.h"

#include <optional>

class CLeftView;
class QWidget;

// The pane in use decides: the Inventory tab with the focus in it, the Menu
// or Shopping List page in front, or the Inventory tab when the focus is not
// in the navigation pane. Anywhere else it is the book's history (none here).
class UndoPaneChoice {
public:
    static std::optional<WorkspaceUndo::Side> Choose(const CLeftView& left, const QWidget* rightView);
};
