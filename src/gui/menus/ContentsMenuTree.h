// The planned menus at the end of the Contents tree: the days with menus within the menu display range.
#pragma once

#include "core/menus/MenuDates.h"

#include <QObject>

#include <ctime>

class CSavorbridgeDoc;
class QTreeWidget;
class QTreeWidgetItem;

// The menu part of the Contents tree, shown while "Menu in Contents" is 1: a
// root item "Menu (March 01, 2005 - March 30, 2005)" for the menu display
// range, and below it every day of the range that has menus, with its meals
// and items. It is made again whenever the menus change and when the Options
// dialog changes "Menu in Contents" or the range. The Contents page handles
// the recipe items as its own; the root, the days and the other items are
// shown and edited from here.
class ContentsMenuTree : public QObject {
    Q_OBJECT
public:
    static constexpr int kMenuCaption = 561;
    // The kind the root item keeps beside those of the day trees.
    static constexpr int kRootKind = 100;

    ContentsMenuTree(CSavorbridgeDoc& doc, QTreeWidget& tree);

    // Takes the previous subtree away and, while "Menu in Contents" is 1,
    // adds it again at the end of the tree, selected when it was.
    void Rebuild();
    QTreeWidgetItem* Root() const;
    // Whether the item is the root or below it.
    bool Holds(const QTreeWidgetItem* item) const;

private:
    struct Range {
        int inContents = 0;
        std::time_t start = 0;
        int days = 0;
        bool operator==(const Range&) const = default;
    };

    Range CurrentRange() const;
    QTreeWidgetItem* NewRoot(const MenuDates::Date& start, int days) const;
    void OnSettingsChanged();
    void OnCurrentItemChanged(QTreeWidgetItem* item);
    void OnItemDoubleClicked(QTreeWidgetItem* item);
    void ShowDay(const QTreeWidgetItem* day);
    void EditDayOf(const QTreeWidgetItem* item);

    CSavorbridgeDoc& m_doc;
    QTreeWidget& m_tree;
    Range m_builtWith;
};
