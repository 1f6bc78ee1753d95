// What the owner of a grid asks for when a cell is to be edited with a list.
#pragma once

#include <QStringList>

// Whether the user may type a text that is none of the list's entries.
enum class GridComboInput { ListOnly, ListOrTyped };

// The order the list shows its entries in.
enum class GridComboOrder { AsGiven, Sorted };

// What the owner of a grid asked for when it wanted a list instead of a text
// box for a cell.
struct GridComboRequest {
    QStringList m_entries;
    // The entry to select; -1 selects the entry equal to the cell's text.
    int m_selection = -1;
    GridComboInput m_input = GridComboInput::ListOnly;
    GridComboOrder m_order = GridComboOrder::AsGiven;
};
