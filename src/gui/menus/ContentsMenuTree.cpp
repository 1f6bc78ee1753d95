// Building the Contents tree's menu subtree and showing or editing the days and menus it lists.
#include "gui/menus/ContentsMenuTree.h"

#include "core/menupage/MenuAppendix.h"
#include "core/menus/MenuDayTree.h"
#include "core/model/CRecipe.h"
#include "core/model/IconCatalog.h"
#include "core/platform/StringTable.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CIconList.h"
#include "gui/menus/MenuQtDates.h"
#include "gui/menus/MenuTreeItems.h"

#include <QSignalBlocker>
#include <QTreeWidget>

// The object is a child of the tree, so Qt deletes it with the tree. It connects to the tree's
// signals before the Contents page does, so its handlers run first for the same item. A change to
// the menus always rebuilds the subtree, while a change to the settings rebuilds it only when the
// range differs.
ContentsMenuTree::ContentsMenuTree(CSavorbridgeDoc& doc, QTreeWidget& tree) : QObject(&tree), m_doc(doc), m_tree(tree) {
    connect(&m_doc, &CSavorbridgeDoc::menusChanged, this, &ContentsMenuTree::Rebuild);
    connect(&m_doc, &CSavorbridgeDoc::settingsChanged, this, &ContentsMenuTree::OnSettingsChanged);
    connect(&m_tree, &QTreeWidget::currentItemChanged, this, &ContentsMenuTree::OnCurrentItemChanged);
    connect(&m_tree, &QTreeWidget::itemDoubleClicked, this, &ContentsMenuTree::OnItemDoubleClicked);
}

// Holds the three settings that decide what the subtree holds. Comparing them with m_builtWith is
// how OnSettingsChanged skips rebuilds that would make the same items.
ContentsMenuTree::Range ContentsMenuTree::CurrentRange() const {
    const CSettings& settings = m_doc.Settings();
    return {settings.m_menuInContents, settings.m_menuDisplayStart, settings.m_menuDisplayDays};
}

// Searches from the last top-level item, because Rebuild appends the subtree at the end. The kind
// role marks the root among the book items. Returns null while "Menu in Contents" is off or before
// the first build.
QTreeWidgetItem* ContentsMenuTree::Root() const {
    for (int i = m_tree.topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = m_tree.topLevelItem(i);
        if (item->data(0, MenuTreeItems::kKindRole) == kRootKind) {
            return item;
        }
    }
    return nullptr;
}

// The tree's own signals stay quiet meanwhile: the Contents page must not
// take the removal of a selected day for the user choosing another item.
void ContentsMenuTree::Rebuild() {
    // The range is recorded before the early return. Turning "Menu in Contents" off is therefore
    // remembered too, and a later unrelated settings change does not rebuild.
    m_builtWith = CurrentRange();
    const QSignalBlocker quiet(&m_tree);
    QTreeWidgetItem* previous = Root();
    // Only the root's selection survives. A selected day, meal or item is lost, because all the
    // items are made anew.
    const bool wasSelected = previous != nullptr && m_tree.currentItem() == previous;
    // Deleting the root deletes all of its days and items. On the first build previous is null,
    // and deleting null does nothing.
    delete previous;
    if (m_builtWith.inContents != 1) {
        return;
    }
    const MenuDates::Date start = MenuDates::FromTime(m_builtWith.start);
    QTreeWidgetItem* root = NewRoot(start, m_builtWith.days);
    const MenuTreeItems items(m_doc.Settings());
    QList<QTreeWidgetItem*> days;
    // For example, a start of March 1 with 30 days visits offsets 0 to 29, which is March 1 to
    // March 30. Days without menus get no item, so the root can have fewer children than the range
    // has days.
    for (int offset = 0; offset < m_builtWith.days; ++offset) {
        const MenuDates::Date date = MenuDates::AddDays(start, offset);
        const MenuDayTree::Node day = MenuDayTree::Day(m_doc.Menus().All(), date);
        if (!day.children.empty()) {
            days.append(items.NewDay(day, MenuQtDates::ToQDate(date)));
        }
    }
    // The days go under the root in one call, before the root enters the tree.
    root->addChildren(days);
    m_tree.addTopLevelItem(root);
    root->setExpanded(true);
    // Signals are still blocked, so neither page reacts to the restored selection.
    if (wasSelected) {
        m_tree.setCurrentItem(root);
    }
}

QTreeWidgetItem* ContentsMenuTree::NewRoot(const MenuDates::Date& start, int days) const {
    auto* root = new QTreeWidgetItem;
    // The last day is start + days − 1. For example, 30 days from March 01 ends on March 30.
    const std::string label = StringTable::Get(kMenuCaption) + " (" + MenuDates::MonthDate(start) + " - " +
                              MenuDates::MonthDate(MenuDates::AddDays(start, days - 1)) + ")";
    root->setText(0, QString::fromStdString(label));
    root->setIcon(0, CIconList::Global().NodeIcon(IconCatalog::Menu));
    root->setData(0, MenuTreeItems::kKindRole, kRootKind);
    return root;
}

void ContentsMenuTree::OnSettingsChanged() {
    // The settings change for many reasons, and a rebuild drops any selection below the root. Only
    // a change to one of the three range fields rebuilds the subtree.
    if (CurrentRange() != m_builtWith) {
        Rebuild();
    }
}

bool ContentsMenuTree::Holds(const QTreeWidgetItem* item) const {
    const QTreeWidgetItem* root = Root();
    // Climbs the parents until it reaches the root. An item in a book's subtree climbs to null and
    // gives false. With no root, Root() is null, so every item climbs to null and none is held.
    while (item != nullptr && item != root) {
        item = item->parent();
    }
    return item != nullptr;
}

// Recipe items are the Contents page's to show; the rest are shown from here.
void ContentsMenuTree::OnCurrentItemChanged(QTreeWidgetItem* item) {
    // Acts only on items under the root, and only when single-click display is exactly 1.
    if (!Holds(item) || m_doc.Settings().m_singleClickDisplay != 1) {
        return;
    }
    // The root keeps no object, so this is null for it.
    CObject* object = MenuTreeItems::ObjectOf(item);
    if (item == Root()) {
        m_doc.OnViewMenu();
    } else if (MenuTreeItems::IsDay(item)) {
        ShowDay(item);
    } else if (object != nullptr && dynamic_cast<CRecipe*>(object) == nullptr) {
        m_doc.Display(object);
    }
}

void ContentsMenuTree::OnItemDoubleClicked(QTreeWidgetItem* item) {
    if (!Holds(item)) {
        return;
    }
    // With double-click display off, a day or an item opens the menu editor for its day instead.
    // The root always views the whole menu either way.
    const bool display = m_doc.Settings().m_doubleClickDisplay == 1;
    CObject* object = MenuTreeItems::ObjectOf(item);
    if (item == Root()) {
        m_doc.OnViewMenu();
    } else if (MenuTreeItems::IsDay(item)) {
        display ? ShowDay(item) : EditDayOf(item);
    } else if (object != nullptr && dynamic_cast<CRecipe*>(object) == nullptr) {
        display ? m_doc.Display(object) : EditDayOf(item);
    }
}

void ContentsMenuTree::ShowDay(const QTreeWidgetItem* day) {
    // Any nonzero "display menu recipes" setting appends the recipes. The day is shown alone, as a
    // count of 1.
    const int appendix = m_doc.Settings().m_displayMenuRecipes != 0 ? MenuAppendix::kRecipes : MenuAppendix::kNothing;
    m_doc.Display(&m_doc.MenuDays(MenuQtDates::FromQDate(MenuTreeItems::DateOf(day)), 1, appendix));
}

// An item's properties are the menus of its day in the menu editor.
void ContentsMenuTree::EditDayOf(const QTreeWidgetItem* item) {
    // DayOf gives null for the root, so nothing opens there.
    if (const QTreeWidgetItem* day = MenuTreeItems::DayOf(item)) {
        m_doc.EditMenusOfDate(MenuQtDates::FromQDate(MenuTreeItems::DateOf(day)), false);
    }
}
