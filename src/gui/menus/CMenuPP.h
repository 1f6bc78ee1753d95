// The Menu page of the navigation pane: a month calendar over the tree of the chosen days' menus.
#pragma once

#include "core/menus/MenuDates.h"
#include "gui/navigation/CCmdPP.h"

#include <QPoint>

#include <memory>

class CMenuCalendar;
class CSavorbridgeDoc;
class QMenu;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The Menu page of the navigation pane: a month calendar on which the days
// with menus are bold, and below it the chosen days with their meals and
// items. Choosing a day shows or edits its menus as the click settings say;
// two clicks on the calendar within one second open the menu editor for the
// first chosen day, and New Menu plans for that day while the page is in front.
class CMenuPP : public CCmdPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1002;

    explicit CMenuPP(CSavorbridgeDoc& doc, QWidget* parent = nullptr);
    ~CMenuPP() override;

    CMenuCalendar* Calendar() const { return m_calendar; }
    QTreeWidget* Tree() const { return m_tree; }
    const MenuDates::Date& StartDate() const { return m_start; }
    int DayCount() const { return m_days; }

    // The run of days chosen on the calendar; the same single day again changes nothing.
    void SelectRange(const MenuDates::Date& first, const MenuDates::Date& last);
    // A click on a day of the calendar: the second one within a tick of the
    // click timer opens the menu editor.
    void OnDayClicked();
    // The click timer's tick, once a second while the page is in front.
    void ResetClickCount() { m_clicks = 0; }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;
    // The recipe or menu of the selected item; none for days and meals.
    CObject* SelectedItem() const override;

    // The context menu of an item; its commands leave through commandRequested.
    std::unique_ptr<QMenu> BuildContextMenu(const QTreeWidgetItem* item);

protected:
    void OnSetActive() override;
    void OnKillActive() override;

private:
    void Refresh();
    void FillTree();
    void ShowDays();
    void EditDay(const QTreeWidgetItem* day);
    void OnCurrentItemChanged(QTreeWidgetItem* item);
    void OnItemDoubleClicked(QTreeWidgetItem* item);
    bool SelectedDayHasMenus() const;
    void DeleteMenuOfSelectedDay();
    void ShowContextMenu(const QPoint& position);

    CSavorbridgeDoc& m_doc;
    CMenuCalendar* m_calendar;
    QTreeWidget* m_tree;
    QTimer* m_clickTimer;
    MenuDates::Date m_start;
    int m_days = 1;
    int m_clicks = 0;
    // Set while the page fills the tree, so the selections it makes are not the user's.
    bool m_quiet = false;
};
