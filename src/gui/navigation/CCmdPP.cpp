// Telling a navigation page when it comes to the front or leaves it, and the commands of its context menu.
#include "gui/navigation/CCmdPP.h"

#include "core/commands/CommandIds.h"

#include <QMenu>
#include <QTreeWidget>

namespace {

// The entries every item of a navigation page offers first.
constexpr CCmdPP::MenuEntry kViewEntries[] = {
    {"&View  Enter", CommandId::kViewItem},
    {"&Properties...  Alt+Enter", CommandId::kProperties},
    {"Add to &Favorites", CommandId::kAddToFavorites},
};

} // namespace

// Setting the same value again does nothing, so OnSetActive and OnKillActive run only on a real
// change.
void CCmdPP::SetActive(bool active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    if (active) {
        OnSetActive();
    } else {
        OnKillActive();
    }
}

// When a state source is set, it replaces the page's own OnUpdateCommand entirely. Otherwise the
// page fills in a default CommandState, and that is returned even when the page leaves it
// unhandled.
CommandState CCmdPP::StateOf(int id) {
    if (m_stateSource) {
        return m_stateSource(id);
    }
    CommandState state;
    OnUpdateCommand(id, state);
    return state;
}

QAction* CCmdPP::AddCommand(QMenu& menu, const MenuEntry& entry) {
    QAction* action = menu.addAction(entry.text);
    action->setData(entry.id);
    // The enabled state is read once, when the menu is built.
    action->setEnabled(StateOf(entry.id).enabled);
    // The id is captured by value, so the lambda does not depend on the entry outliving the menu.
    connect(action, &QAction::triggered, this, [this, id = entry.id] { emit commandRequested(id); });
    return action;
}

// The menu's order is: the view entries, the optional shopping entry, the editing entries, the New
// submenu, then Options. A separator goes between each group, even when a span is empty.
std::unique_ptr<QMenu> CCmdPP::BuildItemMenu(int shoppingCommand, std::span<const MenuEntry> editing,
                                             std::span<const MenuEntry> newItems) {
    auto menu = std::make_unique<QMenu>();
    for (const MenuEntry& entry : kViewEntries) {
        AddCommand(*menu, entry);
    }
    if (shoppingCommand != 0) {
        AddCommand(*menu, {"Add to &Shopping List", shoppingCommand});
    }
    menu->addSeparator();
    for (const MenuEntry& entry : editing) {
        AddCommand(*menu, entry);
    }
    menu->addSeparator();
    QMenu* newMenu = menu->addMenu("&New");
    for (const MenuEntry& entry : newItems) {
        AddCommand(*newMenu, entry);
    }
    menu->addSeparator();
    AddCommand(*menu, {"&Options...", CommandId::kOptions});
    return menu;
}

void CCmdPP::ExecItemMenu(QTreeWidget& tree, const QPoint& position,
                          const std::function<std::unique_ptr<QMenu>(QTreeWidgetItem&)>& build) {
    QTreeWidgetItem* item = tree.itemAt(position);
    if (item == nullptr) {
        return;
    }
    // The item is made current before build runs, so the entries' enabled states reflect it. On
    // empty space no menu opens. The menu is deleted when exec returns.
    tree.setCurrentItem(item);
    const std::unique_ptr<QMenu> menu = build(*item);
    menu->exec(tree.viewport()->mapToGlobal(position));
}
