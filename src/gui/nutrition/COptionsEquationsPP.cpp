// The Equations page: the rows of equations, their editor with its report in words, codes inserted, the user fields.
#include "gui/nutrition/COptionsEquationsPP.h"

#include "core/nutrition/Database.h"
#include "core/nutrition/EquationCheck.h"
#include "core/nutrition/NutrientEquation.h"
#include "core/platform/UserPrompts.h"
#include "core/settings/CSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kListLabel = "Select the equations to display in the nutrient information. View the Help "
                                   "topics for examples of popular equations.";
// Starting widths in pixels. The last column stretches to fill the grid anyway.
constexpr int kNameWidth = 70;
constexpr int kExpressionWidth = 200;
// These are indexes into the "Aisle", "Cost" lists of the user-field combo boxes, and the same
// indexes that the settings store.
constexpr int kAisle = 0;
constexpr int kCost = 1;

// Equations added in this run take ids from 200 up, for the whole run, so
// they never meet the ids the definitions file hands out from 100.
int& NextNewEquationId() {
    // Static, so the counter lives across every page opened in one run, not just this one.
    static int next = 200;
    return next;
}

QString Qt8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The grid holds one row per equation. The Equation column cannot be edited in the grid; it
// changes only through m_editor, whose textEdited signal fires on user edits and not on the
// setText in OnRowChosen.
COptionsEquationsPP::COptionsEquationsPP(const Nutrient::Database& database, UserPrompts& prompts, QWidget* parent)
    : CGenericPP(kTemplateId, parent), m_database(database), m_prompts(prompts), m_grid(new QTableWidget(0, 2, this)),
      m_editor(new QLineEdit(this)), m_problem(new QLabel(this)), m_delete(new QToolButton(this)),
      m_codes(new QToolButton(this)), m_linkUser1(new QCheckBox("Link 'User Field 1' to:", this)),
      m_user1Column(new QComboBox(this)), m_linkUser2(new QCheckBox("Link 'User Field 2' to: ", this)),
      m_user2Column(new QComboBox(this)) {
    setObjectName("optionsEquations");
    m_grid->setObjectName("equations");
    m_grid->setHorizontalHeaderLabels({"Name", "Equation"});
    m_grid->setColumnWidth(kNameColumn, kNameWidth);
    m_grid->setColumnWidth(kExpressionColumn, kExpressionWidth);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_editor->setObjectName("equationEditor");
    m_problem->setObjectName("equationProblem");
    m_problem->setWordWrap(true);
    auto* add = new QToolButton(this);
    add->setObjectName("newEquation");
    add->setText("New");
    SetToolTip(add, "Add an equation");
    m_delete->setObjectName("deleteEquation");
    m_delete->setText("Delete");
    SetToolTip(m_delete, "Delete the selected equation");
    m_codes->setObjectName("insertCode");
    m_codes->setText("Codes");
    m_codes->setPopupMode(QToolButton::InstantPopup);
    SetToolTip(m_codes, "Insert a nutrient code into the equation at the caret");
    FillCodeMenu(*m_codes);

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(kListLabel, this);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_grid, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    listRow->addLayout(buttons);
    layout->addLayout(listRow, 1);
    auto* editorRow = new QHBoxLayout;
    editorRow->addWidget(new QLabel("Equation:", this));
    editorRow->addWidget(m_editor, 1);
    editorRow->addWidget(m_codes);
    layout->addLayout(editorRow);
    layout->addWidget(m_problem);
    BuildUserFields(*layout);

    connect(add, &QToolButton::clicked, this, &COptionsEquationsPP::AddEquation);
    connect(m_delete, &QToolButton::clicked, this, &COptionsEquationsPP::DeleteEquation);
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &COptionsEquationsPP::OnRowChosen);
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (!m_filling && cell->column() == kNameColumn) {
            OnNameEdited(cell->row());
        }
    });
    connect(m_editor, &QLineEdit::textEdited, this, &COptionsEquationsPP::OnExpressionEdited);
}

void COptionsEquationsPP::BuildUserFields(QLayout& layout) {
    auto* grid = new QGridLayout;
    m_linkUser1->setObjectName("linkUser1");
    m_linkUser2->setObjectName("linkUser2");
    m_user1Column->setObjectName("user1Column");
    m_user2Column->setObjectName("user2Column");
    // Both lists start with nothing chosen, so UpdateUserFields can tell a first tick from a
    // column already picked.
    for (QComboBox* list : {m_user1Column, m_user2Column}) {
        list->addItems({"Aisle", "Cost"});
        list->setCurrentIndex(-1);
    }
    grid->addWidget(m_linkUser1, 0, 0);
    grid->addWidget(m_user1Column, 0, 1);
    grid->addWidget(m_linkUser2, 1, 0);
    grid->addWidget(m_user2Column, 1, 1);
    static_cast<QBoxLayout&>(layout).addLayout(grid);
    connect(m_linkUser1, &QCheckBox::toggled, this, &COptionsEquationsPP::UpdateUserFields);
    connect(m_linkUser2, &QCheckBox::toggled, this, &COptionsEquationsPP::UpdateUserFields);
}

void COptionsEquationsPP::FillCodeMenu(QToolButton& button) {
    auto* menu = new QMenu(&button);
    menu->setObjectName("codeMenu");
    for (const auto& [id, nutrient] : m_database.NutrientTable()) {
        // Only nutrients marked load are offered as codes. Each entry shows "name (unit)", or just
        // the name when the unit is empty.
        if (!nutrient.load) {
            continue;
        }
        const QString text =
            nutrient.unit.empty() ? Qt8(nutrient.name) : QString("%1 (%2)").arg(Qt8(nutrient.name), Qt8(nutrient.unit));
        menu->addAction(text, this, [this, id = id] { InsertCode(id); });
    }
    button.setMenu(menu);
}

void COptionsEquationsPP::Load(const CSettings& settings) {
    // The grid is filled under m_filling so the itemChanged handler neither runs nor marks the
    // page modified.
    m_filling = true;
    m_grid->setRowCount(0);
    for (const Nutrient::EquationDef& equation : m_database.Equations()) {
        AddRow(m_grid->rowCount(), equation);
    }
    m_filling = false;
    // A stored -1 means the field is not linked; it leaves the box unticked and the list empty.
    // The explicit UpdateUserFields sets the enabled state even when setChecked changed nothing
    // and so emitted no toggled signal.
    m_linkUser1->setChecked(settings.m_linkUser1 >= 0);
    m_user1Column->setCurrentIndex(settings.m_linkUser1);
    m_linkUser2->setChecked(settings.m_linkUser2 >= 0);
    m_user2Column->setCurrentIndex(settings.m_linkUser2);
    UpdateUserFields();
    m_modified = false;
    if (m_grid->rowCount() > 0) {
        m_grid->selectRow(0);
    }
    // Called directly because selectRow(0) may leave the selection unchanged, or there may be no
    // rows at all. In either case no selection signal fires.
    OnRowChosen();
}

void COptionsEquationsPP::Apply(CSettings& settings) const {
    // An unticked box is stored as -1, whatever column its list still shows.
    settings.m_linkUser1 = m_linkUser1->isChecked() ? m_user1Column->currentIndex() : -1;
    settings.m_linkUser2 = m_linkUser2->isChecked() ? m_user2Column->currentIndex() : -1;
}

// Ticking a box whose list has nothing chosen chooses its usual column.
void COptionsEquationsPP::UpdateUserFields() {
    if (m_linkUser1->isChecked() && m_user1Column->currentIndex() < 0) {
        m_user1Column->setCurrentIndex(kAisle);
    }
    if (m_linkUser2->isChecked() && m_user2Column->currentIndex() < 0) {
        m_user2Column->setCurrentIndex(kCost);
    }
    m_user1Column->setEnabled(m_linkUser1->isChecked());
    m_user2Column->setEnabled(m_linkUser2->isChecked());
}

void COptionsEquationsPP::AddRow(int row, const Nutrient::EquationDef& equation) {
    // The previous flag is restored rather than cleared, so a call made from inside Load keeps the
    // guard on until Load ends.
    const bool filling = m_filling;
    m_filling = true;
    m_grid->insertRow(row);
    auto* name = new QTableWidgetItem(Qt8(equation.name));
    // The name cell carries both the equation's id and its load flag, as the check state.
    // Equations() reads both back from here.
    name->setData(Qt::UserRole, equation.id);
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    name->setCheckState(equation.load ? Qt::Checked : Qt::Unchecked);
    auto* expression = new QTableWidgetItem(Qt8(equation.expression));
    expression->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_grid->setItem(row, kNameColumn, name);
    m_grid->setItem(row, kExpressionColumn, expression);
    m_filling = filling;
}

int COptionsEquationsPP::SelectedRow() const {
    const auto rows = m_grid->selectionModel()->selectedRows();
    // Returns -1 when no row is selected. Single-row selection allows at most one row.
    return rows.isEmpty() ? -1 : rows.front().row();
}

std::vector<Nutrient::EquationDef> COptionsEquationsPP::Equations() const {
    std::vector<Nutrient::EquationDef> equations;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const QTableWidgetItem* name = m_grid->item(row, kNameColumn);
        // Rows are read back in grid order, so the returned list follows what the user sees.
        equations.push_back({name->text().toStdString(), m_grid->item(row, kExpressionColumn)->text().toStdString(),
                             name->checkState() == Qt::Checked, name->data(Qt::UserRole).toInt()});
    }
    return equations;
}

void COptionsEquationsPP::AddEquation() {
    const int selected = SelectedRow();
    // The new row goes above the selected one, or at the end when nothing is selected.
    const int row = selected >= 0 ? selected : m_grid->rowCount();
    // The counter is post-incremented, so the first new equation gets 200, the next 201, and so
    // on.
    AddRow(row, {"name", "", true, NextNewEquationId()++});
    m_modified = true;
    m_grid->selectRow(row);
    m_grid->editItem(m_grid->item(row, kNameColumn));
}

void COptionsEquationsPP::DeleteEquation() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    m_grid->removeRow(row);
    m_modified = true;
    if (m_grid->rowCount() > 0) {
        // The row that moved into the deleted row's place is selected, or the new last row. For
        // example, deleting row 2 of 3 selects row 1.
        m_grid->selectRow(std::min(row, m_grid->rowCount() - 1));
    }
    // Needed when the grid is now empty, because no selection change fires in that case.
    OnRowChosen();
}

void COptionsEquationsPP::OnRowChosen() {
    const int row = SelectedRow();
    m_delete->setEnabled(row >= 0);
    m_editor->setEnabled(row >= 0);
    m_codes->setEnabled(row >= 0);
    m_editor->setText(row >= 0 ? m_grid->item(row, kExpressionColumn)->text() : QString());
    ShowProblem();
}

// References cannot hold spaces, so a name typed with them takes "_" instead.
void COptionsEquationsPP::OnNameEdited(int row) {
    // This also runs when the row's check box is ticked, since that emits itemChanged on the name
    // cell too. Both cases mark the page modified.
    m_modified = true;
    QTableWidgetItem* name = m_grid->item(row, kNameColumn);
    const QString fixed = Qt8(Nutrient::EquationCheck::EquationName(name->text().toStdString()));
    if (fixed != name->text()) {
        // Guarded so that rewriting the name does not call this handler again.
        m_filling = true;
        name->setText(fixed);
        m_filling = false;
    }
    // Rechecked because the editor's equation may refer to the name that just changed.
    ShowProblem();
}

void COptionsEquationsPP::OnExpressionEdited() {
    const int row = SelectedRow();
    if (row < 0) {
        return;
    }
    m_modified = true;
    m_filling = true;
    // The grid cell mirrors the editor, so Equations(), ShowProblem and Validate read the edited
    // text.
    m_grid->item(row, kExpressionColumn)->setText(m_editor->text());
    m_filling = false;
    ShowProblem();
}

void COptionsEquationsPP::InsertCode(int nutrientId) {
    const Nutrient::NutrientDef* nutrient = m_database.FindNutrient(nutrientId);
    if (nutrient == nullptr || SelectedRow() < 0) {
        return;
    }
    // The code goes in at the caret. OnExpressionEdited is then called directly to copy the new
    // text into the grid and recheck it.
    m_editor->insert(Qt8(nutrient->code));
    m_editor->setFocus();
    OnExpressionEdited();
}

void COptionsEquationsPP::ShowProblem() {
    const int row = SelectedRow();
    if (row < 0) {
        m_problem->clear();
        return;
    }
    const auto equations = Equations();
    // The editor text is checked against every row in the grid, so references to other equations
    // resolve using their current names. No problem found clears the label.
    const auto problem = Nutrient::EquationCheck(m_database, equations).Check(m_editor->text().toStdString());
    m_problem->setText(problem ? Qt8(problem->words) : QString());
}

bool COptionsEquationsPP::Validate() {
    const auto equations = Equations();
    const Nutrient::EquationCheck check(m_database, equations);
    for (std::size_t i = 0; i < equations.size(); ++i) {
        const auto problem = check.Check(equations[i].expression);
        // Only a problem carrying kNotEvaluated blocks saving; other reported problems let the
        // equation be kept.
        const bool unreadable = problem && (problem->bits & Nutrient::kNotEvaluated) != 0;
        if (!unreadable && !equations[i].name.empty()) {
            continue;
        }
        // Selecting the failing row loads its equation into the editor through OnRowChosen before
        // the message is shown. Validation stops at the first failing row.
        m_grid->selectRow(static_cast<int>(i));
        const std::string why = unreadable ? problem->words : "An equation needs a name.";
        m_prompts.Message("The equation \"" + equations[i].name + "\" cannot be kept.\n\n" + why, PromptIcon::Warning);
        m_editor->setFocus();
        return false;
    }
    return true;
}
