// Filling the Units page's grid from the unit tables, editing its cells, and handing the choices back.
#include "gui/options/COptionsUnit.h"

#include "core/platform/StringTable.h"
#include "core/quantities/CUnit.h"
#include "gui/controls/CSBGridEx.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kColumnNamesId = 580;
constexpr const char* kNote =
    "Use this table to define default unit conversions and unit display form. For example, you may want to convert "
    "to metric or specify that a tablespoon is abbreviated \"Tbs.\" rather than \"T\".";

} // namespace

COptionsUnit::COptionsUnit(QWidget* parent) : CGenericPP(kTemplateId, parent), m_grid(new CSBGridEx(this)) {
    setObjectName("unitsPage");
    m_grid->setObjectName("unitGrid");
    auto* note = new QLabel(kNote, this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(m_grid, 1);
    // Each caption in the string list becomes one column, in list order and 130 wide, so the
    // list's order must match kUnitColumn, kTargetColumn and kDisplayColumn, which the rest of the
    // page uses to address cells.
    const auto captions = StringTable::List(kColumnNamesId);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        m_grid->InsertColumn(static_cast<int>(i), QString::fromStdString(captions[i]), Qt::AlignLeft, 130);
    }
    m_grid->SetGridLines();
    m_grid->SetFullRowSelect();
    m_grid->SetEditable(true);
    // The rows stand in the order of the unit tables, which the choices follow.
    m_grid->SetSortingEnabled(false);
    connect(m_grid, &CGridEx::beginEditQuery, this, &COptionsUnit::OnBeginEdit);
    connect(m_grid, &CGridEx::editEnded, this, &COptionsUnit::OnEditEnded);
}

COptionsUnit::~COptionsUnit() = default;

void COptionsUnit::Load(const UnitTables& tables) {
    // A second Load builds fresh choices from the tables and rebuilds the grid, so edits not yet
    // applied are dropped.
    m_choices = std::make_unique<UnitChoices>(tables);
    FillRows();
}

void COptionsUnit::FillRows() {
    // Clearing first keeps a reload from doubling the rows; grid row i is then choice row i, which
    // the edit handlers rely on when they turn a grid row into an index.
    m_grid->DeleteAllRows();
    const auto& rows = m_choices->Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = m_grid->InsertRow(static_cast<int>(i), QString::fromStdString(rows[i].unit->Name()));
        m_grid->SetCellText(row, kTargetColumn, QString::fromStdString(UnitChoices::TargetName(rows[i])));
        m_grid->SetCellText(row, kDisplayColumn, QString::fromStdString(rows[i].displayName));
    }
}

void COptionsUnit::Apply(UnitTables& tables) const {
    // Before any Load there are no choices, and the tables are left as they are.
    if (m_choices != nullptr) {
        m_choices->ApplyTo(tables);
    }
}

// The unit's own name is fixed; its target is chosen from its family only.
void COptionsUnit::OnBeginEdit(int row, bool* refuse) {
    // Edits are refused before Load, for a negative row and in the unit's own column; the display
    // column is left to the grid's plain text editor, since no combo is requested for it.
    const int column = m_grid->EditColumn();
    if (m_choices == nullptr || row < 0 || column == kUnitColumn) {
        *refuse = true;
        return;
    }
    *refuse = false;
    if (column == kTargetColumn) {
        QStringList names;
        for (const std::string& name : m_choices->TargetNames(static_cast<std::size_t>(row))) {
            names << QString::fromStdString(name);
        }
        // The combo offers only the names the choices give for this row, in their order, and
        // accepts nothing typed outside them.
        m_grid->RequestComboEdit(names, -1, GridComboInput::ListOnly, GridComboOrder::AsGiven);
    }
}

void COptionsUnit::OnEditEnded(int row, const GridEditResult& result) {
    // Cancelled edits, negative rows and edits before Load change nothing.
    if (m_choices == nullptr || row < 0 || result.m_cancelled) {
        return;
    }
    const auto at = static_cast<std::size_t>(row);
    if (result.m_column == kTargetColumn) {
        m_choices->SetTarget(at, result.m_text.toStdString());
    } else if (result.m_column == kDisplayColumn) {
        // The display name is trimmed, so "  Tbs. " is stored as "Tbs."; edits in any other column
        // are ignored.
        m_choices->SetDisplayName(at, result.m_text.trimmed().toStdString());
    }
}
