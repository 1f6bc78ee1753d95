// The menu pane: following the calendar, filling the day tree, showing and editing days, its commands and context menu.
#include "gui/menus/CMenuPP.h"

#include "core/commands/CommandIds.h"
#include "core/menupage/MenuAppendix.h"
#include "core/menus/MenuDayTree.h"
#include "core/model/CRecipe.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CIconList.h"
#include "gui/menus/CMenuCalendar.h"
#include "gui/menus/MenuQtDates.h"
#include "gui/menus/MenuTreeItems.h"
#include "gui/navigation/CContentsPP.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kClickPeriodMs = 1000;
constexpr int kTreeGap = 8;

// Menu 130 as the menu pane offers it: no renaming or sorting, and nothing
// new but a menu.
constexpr CCmdPP::MenuEntry kEditEntries[] = {
    {"Cut", CContentsPP::kCutItem},
    {"Copy", CContentsPP::kCopyItem},
    {"Paste", CContentsPP::kPasteItem},
    {"&Delete  Ctrl+Del", CommandId::kDelete},
};
constexpr CCmdPP::MenuEntry kNewEntries[] = {{"&Menu...", CommandId::kNewMenu}};

} // namespace

CMenuPP::CMenuPP(CSavorbridgeDoc& doc, QWidget* parent)
    : CCmdPP(kTemplateId, parent), m_doc(doc), m_calendar(new CMenuCalendar(doc.Menus().All(), this)),
      m_tree(new QTreeWidget(this)), m_clickTimer(new QTimer(this)), m_start(MenuDates::Today()) {
    setObjectName("menuPage");
    setWindowTitle("Menu");
    m_calendar->setSelectedDate(MenuQtDates::ToQDate(m_start));
    m_calendar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_tree->setObjectName("menuTree");
    m_tree->setHeaderHidden(true);
    m_tree->setIconSize(QSize(CIconList::kWidth, CIconList::kHeight));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_clickTimer->setObjectName("clickTimer");
    m_clickTimer->setInterval(kClickPeriodMs);
    auto* label = new QLabel("&Menu", this);
    label->setBuddy(m_tree);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addSpacing(kTreeGap);
    layout->addWidget(label);
    layout->addWidget(m_tree, 1);

    connect(m_calendar, &CMenuCalendar::rangeChanged, this, [this](const QDate& first, const QDate& last) {
        SelectRange(MenuQtDates::FromQDate(first), MenuQtDates::FromQDate(last));
    });
    connect(m_calendar, &QCalendarWidget::clicked, this, &CMenuPP::OnDayClicked);
    connect(m_clickTimer, &QTimer::timeout, this, &CMenuPP::ResetClickCount);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CMenuPP::OnCurrentItemChanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CMenuPP::OnItemDoubleClicked);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CMenuPP::ShowContextMenu);
    // The items point at recipes and menus: they are made again whenever those change.
    connect(&m_doc, &CSavorbridgeDoc::menusChanged, this, &CMenuPP::Refresh);
    connect(&m_doc, &CSavorbridgeDoc::booksChanged, this, &CMenuPP::Refresh);
    FillTree();
}

CMenuPP::~CMenuPP() = default;

void CMenuPP::SelectRange(const MenuDates::Date& first, const MenuDates::Date& last) {
    const int days = MenuDates::DaysBetween(first, last) + 1;
    if (first == m_start && days == 1 && m_days == 1) {
        return;
    }
    m_start = first;
    m_days = days;
    if (IsActive()) {
        m_doc.SetPlanningDate(m_start);
    }
    Refresh();
    m_clicks = 0;
}

void CMenuPP::OnDayClicked() {
    if (++m_clicks != 2) {
        return;
    }
    m_clicks = 0;
    m_doc.EditMenusOfDate(m_start, false);
}

void CMenuPP::Refresh() {
    FillTree();
    m_calendar->MarkMenuDays();
}

// Every day gets an item, with menus or without; the first day opens on its meals.
void CMenuPP::FillTree() {
    m_quiet = true;
    m_tree->clear();
    const MenuTreeItems items(m_doc.Settings());
    for (int offset = 0; offset < m_days; ++offset) {
        const MenuDates::Date date = MenuDates::AddDays(m_start, offset);
        m_tree->addTopLevelItem(items.NewDay(MenuDayTree::Day(m_doc.Menus().All(), date), MenuQtDates::ToQDate(date)));
    }
    if (QTreeWidgetItem* first = m_tree->topLevelItem(0)) {
        first->setExpanded(true);
        for (int meal = 0; meal < first->childCount(); ++meal) {
            first->child(meal)->setExpanded(true);
        }
        m_tree->setCurrentItem(first);
    }
    m_quiet = false;
}

// A day shows the pane's run of days; the page already on show for the same
// run is drawn again rather than added to the history once more.
void CMenuPP::ShowDays() {
    const int appendix = m_doc.Settings().m_displayMenuRecipes != 0 ? MenuAppendix::kRecipes : MenuAppendix::kNothing;
    const auto* shown = dynamic_cast<const CTimeObj*>(m_doc.CurrentItem());
    if (shown != nullptr && shown->Date() == m_start && shown->Days() == m_days && shown->Appendix() == appendix) {
        m_doc.Redisplay();
        return;
    }
    m_doc.Display(&m_doc.MenuDays(m_start, m_days, appendix));
}

void CMenuPP::EditDay(const QTreeWidgetItem* day) {
    if (day != nullptr) {
        m_doc.EditMenusOfDate(MenuQtDates::FromQDate(MenuTreeItems::DateOf(day)), false);
    }
}

void CMenuPP::OnCurrentItemChanged(QTreeWidgetItem* item) {
    if (m_quiet || item == nullptr || m_doc.Settings().m_singleClickDisplay != 1) {
        return;
    }
    if (MenuTreeItems::IsDay(item)) {
        ShowDays();
    } else if (CObject* object = MenuTreeItems::ObjectOf(item)) {
        m_doc.Display(object);
    }
}

// Properties of a menu item are the menus of its day in the menu editor.
void CMenuPP::OnItemDoubleClicked(QTreeWidgetItem* item) {
    const bool display = m_doc.Settings().m_doubleClickDisplay == 1;
    if (MenuTreeItems::IsDay(item)) {
        display ? ShowDays() : EditDay(item);
        return;
    }
    CObject* object = MenuTreeItems::ObjectOf(item);
    if (object == nullptr) {
        return;
    }
    if (display) {
        m_doc.Display(object);
    } else if (auto* recipe = dynamic_cast<CRecipe*>(object)) {
        m_doc.OnProperties(*recipe);
    } else {
        EditDay(MenuTreeItems::DayOf(item));
    }
}

bool CMenuPP::SelectedDayHasMenus() const {
    const QTreeWidgetItem* item = m_tree->currentItem();
    return MenuTreeItems::IsDay(item) && item->childCount() > 0;
}

// The first menu of the day goes at once, as the pane has always done; the
// menu file keeps the change for the next synchronisation.
void CMenuPP::DeleteMenuOfSelectedDay() {
    if (!SelectedDayHasMenus()) {
        return;
    }
    const auto menus = m_doc.Menus().MenusForDate(MenuQtDates::FromQDate(MenuTreeItems::DateOf(m_tree->currentItem())));
    if (menus.empty()) {
        return;
    }
    const bool shown = m_doc.CurrentItem() == menus.front();
    {
        const WorkspaceUndo::SideEdit edit(m_doc.Undo(), WorkspaceUndo::Side::Menus, "Delete Menu");
        m_doc.Menus().RemoveMenu(*menus.front());
    }
    emit m_doc.menusChanged();
    if (shown) {
        m_doc.Display(nullptr);
    } else {
        m_doc.Redisplay();
    }
}

CObject* CMenuPP::SelectedItem() const {
    return MenuTreeItems::ObjectOf(m_tree->currentItem());
}

void CMenuPP::OnSetActive() {
    m_doc.SetPlanningDate(m_start);
    Refresh();
    m_clicks = 0;
    m_clickTimer->start();
}

void CMenuPP::OnKillActive() {
    m_clickTimer->stop();
    m_doc.SetPlanningDate(std::nullopt);
}

bool CMenuPP::OnCommand(int id) {
    if (!IsActive()) {
        return false;
    }
    switch (id) {
    case CommandId::kDelete:
        DeleteMenuOfSelectedDay();
        return true;
    case CommandId::kViewMenu:
        m_doc.OnViewMenu();
        return true;
    default:
        return false;
    }
}

bool CMenuPP::OnUpdateCommand(int id, CommandState& state) {
    if (!IsActive()) {
        return false;
    }
    switch (id) {
    case CommandId::kDelete:
        state.enabled = SelectedDayHasMenus();
        return true;
    case CommandId::kViewMenu:
        state.enabled = !m_doc.Menus().All().empty();
        return true;
    default:
        return false;
    }
}

// A recipe goes to the shopping list as a recipe; a menu, or a day with
// menus, as the menus it plans.
std::unique_ptr<QMenu> CMenuPP::BuildContextMenu(const QTreeWidgetItem* item) {
    const CObject* object = MenuTreeItems::ObjectOf(item);
    int shopping = 0;
    if (dynamic_cast<const CRecipe*>(object) != nullptr) {
        shopping = CommandId::kAddRecipeToShoppingList;
    } else if (object != nullptr || (MenuTreeItems::IsDay(item) && item->childCount() > 0)) {
        shopping = CommandId::kAddMenuToShoppingList;
    }
    auto menu = BuildItemMenu(shopping, kEditEntries, kNewEntries);
    menu->setObjectName("menuContextMenu");
    return menu;
}

void CMenuPP::ShowContextMenu(const QPoint& position) {
    ExecItemMenu(*m_tree, position, [this](QTreeWidgetItem& item) { return BuildContextMenu(&item); });
}
