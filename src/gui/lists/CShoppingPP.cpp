// The Shopping List page: reading and writing the list, its commands, its context menu and printing it.
#include "gui/lists/CShoppingPP.h"

#include "core/commands/CommandIds.h"
#include "core/model/CRecipe.h"
#include "core/platform/StringTable.h"
#include "core/render/CHtmlWriter.h"
#include "core/settings/CSettings.h"
#include "core/shopping/InventoryShopping.h"
#include "core/shopping/ShoppingListPage.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/display/PagePrinter.h"
#include "gui/lists/CShoppingListCtrl.h"

#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <ctime>

namespace {

std::chrono::year_month_day LocalDate(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

} // namespace

CShoppingPP::CShoppingPP(CSavorbridgeDoc& doc, QWidget* parent)
    : CCmdPP(kTemplateId, parent), m_doc(doc), m_print(new QPushButton(tr("&Print..."), this)) {
    // Both lists are loaded before the grid is made, because the grid keeps a reference to
    // `Current()` and must be bound to the list as loaded.
    m_doc.Lists().LoadShoppingList();
    m_doc.Lists().LoadDefaultList();
    m_grid = new CShoppingListCtrl(m_doc.Lists().Current(), m_doc.Settings(), this);
    // Each grid change runs inside a `SideEdit` on the shopping-list side of the document's undo.
    // The edit object lives until this lambda returns, so everything `change()` does falls into
    // one step named `text`.
    m_grid->Recorder().SetRecord([this](const std::string& text, const std::function<void()>& change) {
        const WorkspaceUndo::SideEdit edit(m_doc.Undo(), WorkspaceUndo::Side::ShoppingList, text);
        change();
    });
    m_grid->setObjectName("shoppingGrid");
    // With the custom policy the grid emits `customContextMenuRequested`, which is connected to
    // `ShowContextMenu` at the end of the constructor.
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_print->setObjectName("printButton");
    SetToolTip(m_print, tr("Print the shopping list"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_print);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_print, &QPushButton::clicked, this, &CShoppingPP::Print);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &CShoppingPP::ShowContextMenu);
}

// These commands act only while this page is in front. Returning false means the command was not
// handled here.
bool CShoppingPP::OnCommand(int id) {
    if (!IsActive()) {
        return false;
    }
    switch (id) {
    case CommandId::kDelete:
        DeleteSelected();
        return true;
    case CommandId::kViewItem:
        emit commandRequested(CommandId::kViewShoppingList);
        return true;
    default:
        return false;
    }
}

bool CShoppingPP::OnUpdateCommand(int id, CommandState& state) {
    if (!IsActive()) {
        return false;
    }
    switch (id) {
    case CommandId::kDelete:
        // `GetCurrentRow` is negative when no row is current, so Delete is off then.
        state.enabled = m_grid->GetCurrentRow() >= 0;
        return true;
    case CommandId::kViewItem:
        state.enabled = true;
        return true;
    default:
        return false;
    }
}

// There is no `IsActive` check here: these commands work whichever page is in front. A recipe
// command whose item is not a `CRecipe` still counts as handled but changes nothing.
bool CShoppingPP::OnAddCommand(int id, CObject* item) {
    switch (id) {
    case CommandId::kNewShoppingListItem:
        m_grid->InsertItem(-1);
        return true;
    case CommandId::kAddRecipeToShoppingList:
        if (const auto* recipe = dynamic_cast<const CRecipe*>(item)) {
            // Capturing by reference holds because `Make` runs the change before it returns. The
            // recipe is added once, at an amount of 1.0.
            Record(kAddStep, [&] { m_doc.Lists().Current().AddRecipe(*recipe, 1.0); });
        }
        return true;
    case CommandId::kAddMenuToShoppingList:
        AddMenusOfDisplayedDays();
        return true;
    case CommandId::kAddInventoryToShoppingList:
        AddInventory();
        return true;
    default:
        return false;
    }
}

bool CShoppingPP::OnUpdateAddCommand(int id, CObject* item, CommandState& state) const {
    switch (id) {
    case CommandId::kNewShoppingListItem:
    case CommandId::kAddInventoryToShoppingList:
        state.enabled = true;
        return true;
    case CommandId::kAddRecipeToShoppingList:
        state.enabled = dynamic_cast<const CRecipe*>(item) != nullptr;
        return true;
    case CommandId::kAddMenuToShoppingList:
        // Adding menus needs at least one menu in the document.
        state.enabled = !m_doc.Menus().All().empty();
        return true;
    default:
        return false;
    }
}

void CShoppingPP::AddMenusOfDisplayedDays() {
    const CSettings& settings = m_doc.Settings();
    // The days added are those the menu display shows: `m_menuDisplayDays` days from the local
    // date of `m_menuDisplayStart`.
    Record(kAddStep, [&] {
        m_doc.Lists().Current().AddMenusOfDays(m_doc.Menus().All(), LocalDate(settings.m_menuDisplayStart),
                                               settings.m_menuDisplayDays);
    });
}

void CShoppingPP::AddInventory() {
    const PromptAnswer answer =
        m_doc.Prompts().Ask(StringTable::Get(kReplenishQuestion), PromptButtons::YesNoCancel, PromptIcon::Question);
    // Cancel returns before anything is recorded, so no undo step is made.
    if (answer == PromptAnswer::Cancel) {
        return;
    }
    Inventory& inventory = m_doc.Lists().GetInventory();
    std::optional<std::size_t> category;
    // Yes leaves `category` empty, meaning all categories. No limits the addition to the
    // inventory's current category, unless the inventory shows all categories, in which case all
    // are used as well.
    if (answer == PromptAnswer::No && !inventory.ShowsAll()) {
        category = static_cast<std::size_t>(inventory.CurrentCategory());
    }
    Record(kAddStep, [&] { InventoryShopping(inventory, m_doc.Lists().Current()).AddBelowGoal(category); });
}

void CShoppingPP::InsertDefaultItems() {
    Record("Insert Default Items", [this] { m_doc.Lists().InsertDefaultItems(); });
}

void CShoppingPP::Record(const std::string& text, const std::function<void()>& change) {
    m_grid->Recorder().Make(text, change);
}

void CShoppingPP::Print() {
    // The display view switches to the list before the dialog opens, so the list stays shown even
    // if printing is cancelled.
    emit commandRequested(CommandId::kViewShoppingList);
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The printed page is built afresh from the current list and settings, not taken from the
    // display view.
    const auto page = ShoppingListPage::Build(m_doc.Lists().Current(), m_doc.Settings());
    PagePrinter(QString::fromStdString(page->GetHtml()),
                QString::fromStdString(StringTable::Get(ShoppingListPage::kTitle)))
        .Print(printer);
}

void CShoppingPP::OnKillActive() {
    // A cell still open for editing is committed first, so its typed text reaches the list before
    // the list is saved.
    m_grid->CommitOpenEdit();
    m_doc.Lists().SaveShoppingList();
}

void CShoppingPP::DeleteSelected() {
    m_grid->DeleteItem(m_grid->GetCurrentRow());
}

void CShoppingPP::DeleteAll() {
    Record("Clear Shopping List", [this] { m_doc.Lists().Current().DeleteAll(); });
}

// The grid's context menu; every entry acts on this page, except Display and
// Options, which go to the main window like the menu bar's commands.
void CShoppingPP::ShowContextMenu(const QPoint& pos) {
    QMenu menu(this);
    // Computed once, when the menu is built; the enabled states do not follow later changes while
    // the menu is open.
    const bool hasRows = !m_doc.Lists().Current().Empty();
    AddEntry(menu, "&Display", true, [this] { emit commandRequested(CommandId::kViewShoppingList); });
    AddEntry(menu, "&Print...", true, [this] { Print(); });
    menu.addSeparator();
    // With no current row, `GetCurrentRow` gives -1, which `InsertItem` takes as the end of the
    // list.
    AddEntry(menu, "&Insert Item\tIns", true, [this] { m_grid->InsertItem(m_grid->GetCurrentRow()); });
    AddEntry(menu, "&Delete\tDel", m_grid->GetCurrentRow() >= 0, [this] { DeleteSelected(); });
    AddEntry(menu, "Delete &All", hasRows, [this] { DeleteAll(); });
    AddEntry(menu, "Insert De&fault Items", !m_doc.Lists().Default().Empty(), [this] { InsertDefaultItems(); });
    menu.addSeparator();
    AddEntry(menu, "&Options...", true, [this] { emit commandRequested(CommandId::kOptions); });
    // For a scroll area the request's position is in viewport coordinates, so the viewport maps it
    // to the screen. `exec` blocks until the menu closes.
    menu.exec(m_grid->viewport()->mapToGlobal(pos));
}

void CShoppingPP::AddEntry(QMenu& menu, const char* text, bool enabled, const std::function<void()>& run) {
    // The menu owns the action and destroys it along with itself after `exec` returns. Using
    // `this` as the connection's context ends the connection if the page goes first.
    QAction* action = menu.addAction(tr(text));
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, run);
}
