// A page of the navigation pane that takes part in command routing.
#pragma once

#include "core/commands/CommandTarget.h"
#include "gui/dialogs/CGenericPP.h"

#include <functional>
#include <memory>
#include <span>

class CObject;
class QAction;
class QMenu;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

// A page of the navigation pane that takes part in command routing. The pane
// offers every routed command to its active page first; a page handles
// nothing unless it says so.
class CCmdPP : public CGenericPP, public CommandTarget {
    Q_OBJECT
public:
    // An entry of a page's context menu: its text and its command.
    struct MenuEntry {
        const char* text;
        int id;
    };

    explicit CCmdPP(int templateId, QWidget* parent = nullptr) : CGenericPP(templateId, parent) {}

    bool IsActive() const { return m_active; }
    // The pane calls these when the page comes to the front or leaves it.
    void SetActive(bool active);

    bool OnCommand(int) override { return false; }
    bool OnUpdateCommand(int, CommandState&) override { return false; }

    // The item the pane's Properties and View commands act on; none by default.
    virtual CObject* SelectedItem() const { return nullptr; }

    // Where the page's context menu learns which commands are enabled: the
    // main window's routing. Without one the page answers for itself.
    void SetCommandStateSource(std::function<CommandState(int)> source) { m_stateSource = std::move(source); }

signals:
    // A command chosen in the page's context menu, for the main window to route.
    void commandRequested(int id);

protected:
    virtual void OnSetActive() {}
    virtual void OnKillActive() {}
    CommandState StateOf(int id);
    // A context menu entry for the command, enabled as its state says; the
    // chosen command leaves through commandRequested.
    QAction* AddCommand(QMenu& menu, const MenuEntry& entry);
    // Menu 130 as a page offers it: View, Properties and Add to Favorites,
    // the shopping list entry of the command (none for 0), the page's editing
    // entries, its New submenu and Options.
    std::unique_ptr<QMenu> BuildItemMenu(int shoppingCommand, std::span<const MenuEntry> editing,
                                         std::span<const MenuEntry> newItems);
    // Right-clicking selects the item under the mouse and opens its menu there.
    void ExecItemMenu(QTreeWidget& tree, const QPoint& position,
                      const std::function<std::unique_ptr<QMenu>(QTreeWidgetItem&)>& build);

private:
    bool m_active = false;
    std::function<CommandState(int)> m_stateSource;
};
