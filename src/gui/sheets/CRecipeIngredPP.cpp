// The ingredient grid: typed and pasted lines split, units menu, line moves and names learned.
#include "gui/sheets/CRecipeIngredPP.h"

#include "core/app/IngredientNames.h"
#include "core/model/CIngredient.h"
#include "core/platform/ColorRef.h"
#include "core/platform/StringTable.h"
#include "core/quantities/IngredientText.h"
#include "gui/controls/CInPlaceEdit.h"
#include "gui/controls/CSBGridEx.h"
#include "gui/controls/GridEditResult.h"
#include "gui/sheets/IngredientCompleter.h"
#include "gui/sheets/PasteButton.h"

#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace {

// String-list id of the button tips: entries 0 to 5 for Move up, Move down, New, Delete, Link and
// Units. The paste button gets none here.
constexpr int kButtonTips = 551;
// String-list id of the captions of the amount, unit and description columns, in that order.
constexpr int kColumnCaptions = 552;
// String id of the unit given to lines made with New, which start as amount "1".
constexpr int kCupAbbreviation = 239;
// Lines linked to the nutrient database are drawn in blue.
constexpr ColorRef kLinkedColor = Rgb(0, 0, 255);
// The units menu in its order, by the string id of each abbreviation; the
// unit's name is the string before it.
constexpr std::array kUnitAbbreviations = {239, 237, 235, 241, 243, 245, 247, 249, 257, 259, 251, 253, 255};

// Amount and unit column widths as the user left them, for the rest of the
// run; none until the page was first shown. The description fills the rest.
std::array<int, 2>& RunWidths() {
    // {0, 0} means nothing has been remembered yet. SetStartingWidths tests only the amount width.
    static std::array<int, 2> widths = {0, 0};
    return widths;
}

// fromStdString reads the bytes as UTF-8.
QString Qt8(const std::string& text) {
    return QString::fromStdString(text);
}

// An index past the list's end gives an empty string.
QString ListEntry(int listId, std::size_t index) {
    const auto entries = StringTable::List(listId);
    return index < entries.size() ? Qt8(entries[index]) : QString();
}

} // namespace

CRecipeIngredPP::CRecipeIngredPP(const UnitTables& units)
    : CGenericPP(kTemplate), m_units(units), m_grid(new CSBGridEx(this)), m_unitsMenu(new QMenu(this)) {
    auto* layout = new QVBoxLayout(this);
    m_grid->setObjectName("ingredients");
    // Column 0 has no caption and zero width and is hidden, so only amount, unit and description
    // show.
    m_grid->InsertColumn(0, QString(), Qt::AlignLeft, 0);
    m_grid->InsertColumn(kAmountColumn, ListEntry(kColumnCaptions, 0), Qt::AlignLeft, 70);
    m_grid->InsertColumn(kUnitColumn, ListEntry(kColumnCaptions, 1), Qt::AlignLeft, 50);
    m_grid->InsertColumn(kDescriptionColumn, ListEntry(kColumnCaptions, 2), Qt::AlignLeft, 250);
    m_grid->setColumnHidden(0, true);
    // The description column takes whatever width the other two leave.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->SetFullRowSelect();
    m_grid->SetEditable(true);
    m_grid->SetPlaceholderColumn(kDescriptionColumn);
    m_grid->SetPlaceholderRow(true);
    m_grid->SetRowColors(kNoColor, kNoColor, Rgb(255, 255, 0));
    m_grid->SetAskTextColor(true);
    // Watches the viewport so that eventFilter can catch the in-place edit box as it appears.
    m_grid->viewport()->installEventFilter(this);
    layout->addWidget(m_grid);

    auto* buttons = new QHBoxLayout;
    m_up = AddButton("moveUp", tr("Move up"), ListEntry(kButtonTips, 0));
    m_down = AddButton("moveDown", tr("Move down"), ListEntry(kButtonTips, 1));
    auto* add = AddButton("new", tr("New"), ListEntry(kButtonTips, 2));
    m_delete = AddButton("delete", tr("Delete"), ListEntry(kButtonTips, 3));
    m_link = AddButton("link", tr("Link..."), ListEntry(kButtonTips, 4));
    m_unitsButton = AddButton("units", tr("Units"), ListEntry(kButtonTips, 5));
    m_paste = new PasteButton(this);
    // Stays disabled until SetLinker supplies a non-empty linker.
    m_link->setEnabled(false);
    for (QPushButton* button : {m_up, m_down, add, m_delete, m_link, m_unitsButton, m_paste}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    BuildUnitsMenu();

    connect(m_up, &QPushButton::clicked, this, [this] { MoveLine(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { MoveLine(1); });
    connect(add, &QPushButton::clicked, this, &CRecipeIngredPP::NewLine);
    connect(m_delete, &QPushButton::clicked, this, &CRecipeIngredPP::DeleteLine);
    connect(m_link, &QPushButton::clicked, this, &CRecipeIngredPP::LinkLines);
    connect(m_unitsButton, &QPushButton::clicked, this,
            [this] { m_unitsMenu->exec(m_unitsButton->mapToGlobal(QPoint(0, m_unitsButton->height()))); });
    // Pasted clipboard text is parsed and appended at the end of the grid.
    connect(m_paste, &QPushButton::clicked, this, [this] { PasteText(QGuiApplication::clipboard()->text()); });
    // No edit is ever refused.
    connect(m_grid, &CGridEx::beginEditQuery, this, [](int, bool* refuse) { *refuse = false; });
    connect(m_grid, &CGridEx::insertRequested, this, &CRecipeIngredPP::OnInsertRequested);
    connect(m_grid, &CGridEx::deleteRequested, this, &CRecipeIngredPP::DeleteLine);
    connect(m_grid, &CGridEx::editEnded, this, &CRecipeIngredPP::OnEditEnded);
    connect(m_grid, &CGridEx::rowTextColorQuery, this, [this](int row) {
        if (RowLine(row).link != 0) {
            m_grid->SetTextColorReply(kLinkedColor);
        }
    });
    // Both selection and current-row changes can change which buttons apply.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CRecipeIngredPP::UpdateButtons);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &CRecipeIngredPP::UpdateButtons);
    UpdateButtons();
}

// Widths are saved only from a page that was shown. A page never shown would otherwise overwrite
// the user's widths with its starting 70 and 50.
CRecipeIngredPP::~CRecipeIngredPP() {
    if (m_widthsSet) {
        RunWidths() = {m_grid->columnWidth(kAmountColumn), m_grid->columnWidth(kUnitColumn)};
    }
}

// The next page shown computes widths from percentages again. A page still open will store its own
// widths when it is destroyed.
void CRecipeIngredPP::ForgetColumnWidths() {
    RunWidths() = {0, 0};
}

QPushButton* CRecipeIngredPP::AddButton(const char* name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    SetToolTip(button, tip);
    return button;
}

void CRecipeIngredPP::BuildUnitsMenu() {
    m_unitsMenu->setObjectName("unitsMenu");
    for (const int abbreviation : kUnitAbbreviations) {
        const QString unit = Qt8(StringTable::Get(abbreviation));
        // Each menu entry is the unit's name, a tab, then its abbreviation. For example,
        // abbreviation id 239 takes its name from string 238.
        QAction* action = m_unitsMenu->addAction(Qt8(StringTable::Get(abbreviation - 1)) + "\t" + unit);
        action->setData(abbreviation);
        // Picking an entry writes the abbreviation, not the name, into the current row's unit
        // cell.
        connect(action, &QAction::triggered, this, [this, unit] { SetSelectedUnit(unit); });
    }
}

// The completer is created on the first call and only has its list replaced later. Until the first
// call there is no completion and LearnName does nothing.
void CRecipeIngredPP::SetNames(const std::vector<std::string>& names) {
    m_names = names;
    QStringList list;
    for (const std::string& name : names) {
        list << Qt8(name);
    }
    if (m_completer == nullptr) {
        m_completer = new IngredientCompleter(list, m_units, this);
        return;
    }
    m_completer->SetNames(list);
}

// Widths are set on the first show, when the viewport has its real width.
void CRecipeIngredPP::showEvent(QShowEvent* event) {
    CGenericPP::showEvent(event);
    if (!m_widthsSet) {
        SetStartingWidths();
    }
}

// The first time in a run the columns share the list 25, 15 and 60 percent;
// afterwards they open as the user left them.
void CRecipeIngredPP::SetStartingWidths() {
    m_widthsSet = true;
    const auto& remembered = RunWidths();
    if (remembered[0] > 0) {
        m_grid->setColumnWidth(kAmountColumn, remembered[0]);
        m_grid->setColumnWidth(kUnitColumn, remembered[1]);
        return;
    }
    // For example, a 404-pixel viewport gives room 400: amount 100 and unit 60, with the
    // stretching description taking about the remaining 240.
    const int room = m_grid->viewport()->width() - 4;
    m_grid->setColumnWidth(kAmountColumn, room * 25 / 100);
    m_grid->setColumnWidth(kUnitColumn, room * 15 / 100);
}

// The grid's in-place text box is a child of its viewport and is polished
// just before it shows: the moment to hand it the name completion.
bool CRecipeIngredPP::eventFilter(QObject* watched, QEvent* event) {
    // ChildPolished reaches the filter for each new child of the viewport, including the in-place
    // edit box.
    if (watched == m_grid->viewport() && event->type() == QEvent::ChildPolished && m_completer != nullptr) {
        auto* edit = qobject_cast<CInPlaceEdit*>(static_cast<QChildEvent*>(event)->child());
        // Only description cells complete names, and each box gets the completer once.
        if (edit != nullptr && edit->Column() == kDescriptionColumn && edit->completer() != m_completer) {
            edit->setCompleter(m_completer);
        }
    }
    return CGenericPP::eventFilter(watched, event);
}

void CRecipeIngredPP::SetLines(const std::vector<Line>& lines) {
    m_grid->DeleteAllRows();
    for (const Line& line : lines) {
        AppendRow(line, m_grid->GetRowCount());
    }
    UpdateButtons();
}

std::vector<CRecipeIngredPP::Line> CRecipeIngredPP::Lines() const {
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(m_grid->GetRowCount()));
    for (int row = 0; row < m_grid->GetRowCount(); ++row) {
        lines.push_back(RowLine(row));
    }
    return lines;
}

// One text may give several lines. Each is appended with link 0.
void CRecipeIngredPP::PasteText(const QString& text) {
    std::vector<IngredientParts> parsed;
    ParseIngredientText(text.toStdString(), m_units, parsed);
    for (const IngredientParts& parts : parsed) {
        AppendRow({parts, 0}, m_grid->GetRowCount());
    }
    UpdateButtons();
}

void CRecipeIngredPP::NewLine() {
    const int current = m_grid->GetCurrentRow();
    // The new line goes at the current row's index, or at the end when no row is current. For
    // example, with 3 rows and none current it goes to index 3.
    const int row = current >= 0 && current < m_grid->GetRowCount() ? current : m_grid->GetRowCount();
    AppendRow({{"1", StringTable::Get(kCupAbbreviation), ""}, 0}, row);
    m_grid->SelectRow(row, true);
    // Typing starts in the description, since amount and unit are prefilled.
    m_grid->BeginEdit(row, kDescriptionColumn);
}

void CRecipeIngredPP::DeleteLine() {
    const int row = m_grid->GetCurrentRow();
    if (row < 0 || row >= m_grid->GetRowCount()) {
        return;
    }
    m_grid->DeleteRow(row);
    if (m_grid->GetRowCount() > 0) {
        // Selection stays at the same index, or moves to the new last row. An emptied grid has
        // nothing to select.
        m_grid->SelectRow(std::min(row, m_grid->GetRowCount() - 1), true);
    }
    UpdateButtons();
}

// Swaps the two rows' contents, link included, rather than moving rows. A step of -1 on the top
// row, or +1 on the bottom row, does nothing.
void CRecipeIngredPP::MoveLine(int step) {
    const int row = m_grid->GetCurrentRow();
    const int other = row + step;
    if (row < 0 || row >= m_grid->GetRowCount() || other < 0 || other >= m_grid->GetRowCount()) {
        return;
    }
    const Line moved = RowLine(row);
    SetRowLine(row, RowLine(other));
    SetRowLine(other, moved);
    m_grid->SelectRow(other, true);
    UpdateButtons();
}

void CRecipeIngredPP::SetSelectedUnit(const QString& unit) {
    const int row = m_grid->GetCurrentRow();
    // A unit from the menu only applies when a row is current.
    if (row >= 0 && row < m_grid->GetRowCount()) {
        m_grid->SetCellText(row, kUnitColumn, unit);
    }
}

// Sending the box the focus loss it would get from a click on OK ends the
// edit the way the user expects: what was typed is kept.
void CRecipeIngredPP::CommitEdit() {
    for (auto* edit : m_grid->viewport()->findChildren<CInPlaceEdit*>()) {
        // Only a visible edit box holds text still being typed.
        if (!edit->isHidden()) {
            QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(edit, &focusOut);
        }
    }
}

void CRecipeIngredPP::SetLinker(Linker linker) {
    m_linker = std::move(linker);
    // An empty function disables Link.
    m_link->setEnabled(static_cast<bool>(m_linker));
}

// The dialog works on ingredients made from the rows, which are the page's
// working copy; the recipe itself takes the links only when the sheet is confirmed.
void CRecipeIngredPP::LinkLines() {
    if (!m_linker) {
        return;
    }
    CommitEdit();
    // The unique_ptrs own the ingredients for this call only. The linker gets raw pointers that
    // are valid only while it runs.
    std::vector<std::unique_ptr<CIngredient>> ingredients;
    std::vector<CIngredient*> list;
    for (int row = 0; row < m_grid->GetRowCount(); ++row) {
        const Line line = RowLine(row);
        ingredients.push_back(
            std::make_unique<CIngredient>(line.parts.amount, line.parts.unit, line.parts.description, line.link));
        list.push_back(ingredients.back().get());
    }
    const int row = m_grid->GetCurrentRow();
    // The linker gets the current row, or -1 when no row is current.
    m_linker(list, row >= 0 && row < m_grid->GetRowCount() ? row : -1);
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        const int gridRow = static_cast<int>(i);
        // Links go back into the rows by index. The repaint below then redraws newly linked rows
        // in blue.
        m_grid->SetItemData(gridRow, static_cast<quintptr>(static_cast<std::uint32_t>(ingredients[i]->Link())));
    }
    m_grid->viewport()->update();
}

bool CRecipeIngredPP::OnApply() {
    // Typing still open in an edit box is kept before the sheet takes the lines.
    CommitEdit();
    return true;
}

// Inserts at the given row rather than always at the end, and returns the index the grid reports.
int CRecipeIngredPP::AppendRow(const Line& line, int row) {
    const int inserted = m_grid->InsertRow(row, QString());
    SetRowLine(inserted, line);
    return inserted;
}

CRecipeIngredPP::Line CRecipeIngredPP::RowLine(int row) const {
    Line line;
    line.parts.amount = m_grid->GetCellText(row, kAmountColumn).toStdString();
    line.parts.unit = m_grid->GetCellText(row, kUnitColumn).toStdString();
    line.parts.description = m_grid->GetCellText(row, kDescriptionColumn).toStdString();
    // The cast back to int32 undoes SetRowLine's cast through uint32. For example, a link of -1 is
    // stored as 0xFFFFFFFF and read back as -1.
    line.link = static_cast<std::int32_t>(m_grid->GetItemData(row));
    return line;
}

void CRecipeIngredPP::SetRowLine(int row, const Line& line) {
    m_grid->SetCellText(row, kAmountColumn, Qt8(line.parts.amount));
    m_grid->SetCellText(row, kUnitColumn, Qt8(line.parts.unit));
    m_grid->SetCellText(row, kDescriptionColumn, Qt8(line.parts.description));
    m_grid->SetItemData(row, static_cast<quintptr>(static_cast<std::uint32_t>(line.link)));
}

void CRecipeIngredPP::UpdateButtons() {
    const int row = m_grid->GetCurrentRow();
    const int count = m_grid->GetRowCount();
    const bool selected = row >= 0 && row < count;
    m_delete->setEnabled(selected);
    m_unitsButton->setEnabled(selected);
    // For example, with 3 rows and row 2 current, Up is enabled and Down is disabled.
    m_up->setEnabled(selected && row > 0);
    m_down->setEnabled(selected && row < count - 1);
}

// A click on the placeholder line opens an empty line for a whole ingredient
// line to be typed, as it would be written in a recipe.
void CRecipeIngredPP::OnInsertRequested(int row) {
    const int inserted = AppendRow({}, row);
    m_grid->SelectRow(inserted, true);
    m_grid->BeginEdit(inserted, kDescriptionColumn);
}

void CRecipeIngredPP::OnEditEnded(int row, const GridEditResult& result) {
    if (row < 0 || row >= m_grid->GetRowCount()) {
        return;
    }
    // A line opened for typing and left with Escape is no ingredient.
    if (result.m_cancelled && RowLine(row).parts == IngredientParts{}) {
        // A line is only removed when all three parts are empty, so a cancelled edit of a real
        // line keeps it.
        m_grid->DeleteRow(row);
        UpdateButtons();
        return;
    }
    // Only a finished description edit splits the line or learns a name.
    if (result.m_cancelled || result.m_column != kDescriptionColumn) {
        return;
    }
    // With no amount and no unit, the description holds a whole typed line, which
    // ParseIngredientText splits into parts.
    const bool bare =
        m_grid->GetCellText(row, kAmountColumn).isEmpty() && m_grid->GetCellText(row, kUnitColumn).isEmpty();
    if (bare) {
        SplitTypedLine(row);
    } else {
        LearnName(row);
    }
    UpdateButtons();
}

void CRecipeIngredPP::SplitTypedLine(int row) {
    std::vector<IngredientParts> parsed;
    ParseIngredientText(m_grid->GetCellText(row, kDescriptionColumn).toStdString(), m_units, parsed);
    // The typed row is replaced by the parsed lines, inserted from the same index. Text that gives
    // two lines fills rows row and row+1; text that gives none removes the line.
    m_grid->DeleteRow(row);
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        LearnName(AppendRow({parsed[i], 0}, row + static_cast<int>(i)));
    }
}

void CRecipeIngredPP::LearnName(int row) {
    if (m_completer == nullptr) {
        return;
    }
    // The completer is rebuilt only when AddName reports that it added the description.
    if (IngredientNames::AddName(m_names, RowLine(row).parts.description)) {
        m_namesAdded = true;
        SetNames(m_names);
    }
}
