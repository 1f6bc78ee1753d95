// Building the Shopping page of the Options dialog over a copy of the default shopping list.
#include "gui/lists/COptionsShoppingPP.h"

#include "gui/lists/CShoppingListCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kNote = "These items are added to the shopping list with Insert Default Items.";

} // namespace

// m_list is declared, and so built, before the grid, which keeps a reference to it and observes
// it. The model's reset, insert and remove signals keep the Delete button in step with the row
// count.
COptionsShoppingPP::COptionsShoppingPP(const QuantityRules& rules, const CSettings& settings, QWidget* parent)
    : CGenericPP(kTemplateId, parent), m_list(rules), m_grid(new CShoppingListCtrl(m_list, settings, this)),
      m_new(NewButton("insertItem", tr("Insert"))), m_delete(DeleteButton("deleteItem", tr("Delete"))) {
    setObjectName("shoppingPage");
    m_grid->setObjectName("defaultListGrid");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Default shopping list:"), this));
    top->addStretch();
    top->addWidget(m_new);
    top->addWidget(m_delete);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    auto* note = new QLabel(tr(kNote), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    connect(m_new, &QPushButton::clicked, this, &COptionsShoppingPP::InsertItem);
    connect(m_delete, &QPushButton::clicked, this, &COptionsShoppingPP::DeleteItem);
    connect(m_grid->model(), &QAbstractItemModel::modelReset, this, &COptionsShoppingPP::UpdateButtons);
    connect(m_grid->model(), &QAbstractItemModel::rowsInserted, this, &COptionsShoppingPP::UpdateButtons);
    connect(m_grid->model(), &QAbstractItemModel::rowsRemoved, this, &COptionsShoppingPP::UpdateButtons);
    UpdateButtons();
}

// The grid observes the page's list and lets go of it when it goes: it must
// go first, while the list is still there.
COptionsShoppingPP::~COptionsShoppingPP() {
    delete m_grid;
}

void COptionsShoppingPP::Load(const ShoppingList& defaultList) {
    m_list.Replace(defaultList.AllRows(), defaultList.Sync());
    UpdateButtons();
}

void COptionsShoppingPP::Apply(ShoppingList& defaultList) const {
    // A cell still being typed is committed first, so that it counts toward Modified and reaches
    // the copy.
    m_grid->CommitOpenEdit();
    // An unchanged page leaves the default list untouched.
    if (m_list.Modified()) {
        defaultList.Replace(m_list.AllRows(), m_list.Sync());
    }
}

void COptionsShoppingPP::InsertItem() {
    // With no current row (-1), the grid appends the new row at the end.
    m_grid->InsertItem(m_grid->GetCurrentRow());
}

void COptionsShoppingPP::DeleteItem() {
    // A row out of range, including no current row, is ignored by the grid.
    m_grid->DeleteItem(m_grid->GetCurrentRow());
    UpdateButtons();
}

void COptionsShoppingPP::UpdateButtons() {
    // Delete is enabled only while the page's list has rows.
    m_delete->setEnabled(!m_list.Empty());
}
