// The nutrient database dialog: the lists and their selections, searching, the value grid, and linking ingredients.
#include "gui/nutrition/CNutrientDlg.h"

#include "core/model/CIngredient.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/FoodRanking.h"
#include "core/nutrition/LinkState.h"
#include "core/nutrition/PortionValues.h"
#include "core/platform/FileError.h"
#include "core/platform/UserPrompts.h"
#include "gui/nutrition/CNutrientPropDlg.h"
#include "gui/nutrition/FoodListModel.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace {

constexpr const char* kCaption = "USDA Nutrient Database";
constexpr const char* kNotOpened =
    "The USDA Nutrient Database could not be opened. Use the Options dialog to specify the database location.";
constexpr const char* kLinkHelp =
    "Link entries in the Database to the ingredients by checking the box next to the desired food item.";
constexpr const char* kBrowseHelp =
    "To browse the Database select items in the category and sub-category. Adjust the number/type of servings as "
    "needed.";
constexpr const char* kFound =
    "The search of the USDA Nutrient Database returned %1 result(s). Search in the results to narrow the list.";
constexpr const char* kNothingFound = "No results match the search phrase. See the Help topic for search tips.";
constexpr int kDescriptionWidth = 200;
constexpr int kValueWidth = 80;
// Numbers handed to SetToolTip for the four tool buttons; this file only passes them on.
constexpr int kPreviousTip = 597;
constexpr int kNextTip = 596;
constexpr int kLocateTip = 601;
constexpr int kShowHideTip = 600;

// The two choices that outlive the dialog, as they did for the whole run.
bool& AllWordsChoice() {
    // A function-local static: it lives for the whole run and is shared by every dialog, and it
    // starts false, so the first dialog opens with Any checked.
    static bool allWords = false;
    return allWords;
}

bool& PanelHidden() {
    // Starts false, so the value panel is shown the first time; ToggleNutrientPanel flips it for
    // every later dialog too.
    static bool hidden = false;
    return hidden;
}

QString Qt8(const std::string& text) {
    return QString::fromStdString(text);
}

// The wait cursor while the food tables are read or a long list is built.
class WaitCursor {
public:
    // The override is set on construction and restored on destruction, so each return path of a
    // handler restores it; copying is deleted so each set is undone exactly once.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Shipped objects show a count after their name, such as "Name (12)"; objects that are not shipped
// show the bare name.
QString CountedName(const Nutrient::FoodBase& object, std::size_t count) {
    const QString name = Qt8(object.Name());
    return object.IsShipped() ? QString("%1 (%2)").arg(name).arg(count) : name;
}

} // namespace

// Browse mode: no ingredients and a start of -1, so the constructor never steps to an ingredient.
CNutrientDlg::CNutrientDlg(Nutrient::Database& database, UserPrompts& prompts, Profile& profile, QWidget* parent)
    : CNutrientDlg(database, {}, -1, Mode::Browse, prompts, profile, parent) {}

CNutrientDlg::CNutrientDlg(Nutrient::Database& database, std::vector<CIngredient*> ingredients, int start,
                           UserPrompts& prompts, Profile& profile, QWidget* parent)
    : CNutrientDlg(database, std::move(ingredients), start, Mode::Link, prompts, profile, parent) {}

// The three list models are parented to the dialog, so Qt deletes them with it.
CNutrientDlg::CNutrientDlg(Nutrient::Database& database, std::vector<CIngredient*> ingredients, int start, Mode mode,
                           UserPrompts& prompts, Profile& profile, QWidget* parent)
    : CGenericDlg(kTemplate, profile, parent), m_database(database), m_prompts(prompts), m_profile(profile),
      m_ingredients(std::move(ingredients)), m_linkMode(mode == Mode::Link), m_categoryModel(new FoodListModel(this)),
      m_subCategoryModel(new FoodListModel(this)), m_itemModel(new FoodListModel(this)) {
    setObjectName("nutrientDialog");
    setWindowTitle(kCaption);
    // Linking needs the foods from the start: a link is only a link when its food exists.
    m_database.LoadTables();
    // The widgets must exist before ConnectControls wires them, and ApplyMode makes the item model
    // checkable before any rows are filled.
    BuildControls();
    ConnectControls();
    ApplyMode();
    ClearItemLevel();
    FillCategories();
    // Servings start at 1; every value calculation reads this field through ReadServings.
    m_servings->setText("1");
    m_valuePanel->setVisible(!PanelHidden());
    if (m_linkMode) {
        // One before start, because Next moves forward: a start of 0 gives -1, and Next calls
        // MoveTo(0, 1), skipping any ingredients without a description.
        m_position = start - 1;
        Next();
    }
}

CNutrientDlg::~CNutrientDlg() = default;

void CNutrientDlg::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* searchRow = new QHBoxLayout;
    m_phrase = new QLineEdit(this);
    m_phrase->setObjectName("searchPhrase");
    m_search = new QPushButton("Search", this);
    m_search->setObjectName("search");
    // Search is the default button, so Enter runs a search; Close and Help turn auto-default off
    // so they never take Enter from it.
    m_search->setDefault(true);
    m_scope = new QComboBox(this);
    m_scope->setObjectName("searchScope");
    m_scope->addItems({"Database", "Category", "Sub-Category", "Results"});
    m_any = new QRadioButton("Any", this);
    m_any->setObjectName("anyWords");
    m_all = new QRadioButton("All", this);
    m_all->setObjectName("allWords");
    (AllWordsChoice() ? m_all : m_any)->setChecked(true);
    m_add = new QPushButton("Add...", this);
    m_add->setObjectName("addItem");
    searchRow->addWidget(m_phrase, 1);
    searchRow->addWidget(m_search);
    searchRow->addWidget(new QLabel("Search in:", this));
    searchRow->addWidget(m_scope);
    searchRow->addWidget(m_any);
    searchRow->addWidget(m_all);
    searchRow->addWidget(m_add);
    layout->addLayout(searchRow);

    auto* linkRow = new QHBoxLayout;
    m_previous = new QToolButton(this);
    m_previous->setObjectName("previousIngredient");
    m_previous->setArrowType(Qt::UpArrow);
    SetToolTip(m_previous, kPreviousTip);
    m_next = new QToolButton(this);
    m_next->setObjectName("nextIngredient");
    m_next->setArrowType(Qt::DownArrow);
    SetToolTip(m_next, kNextTip);
    m_linkState = new QLabel(this);
    m_linkState->setObjectName("linkState");
    m_locate = new QToolButton(this);
    m_locate->setObjectName("locate");
    m_locate->setText("Show");
    SetToolTip(m_locate, kLocateTip);
    linkRow->addWidget(m_previous);
    linkRow->addWidget(m_next);
    linkRow->addWidget(m_linkState, 1);
    linkRow->addWidget(m_locate);
    layout->addLayout(linkRow);

    m_help = new QLabel(this);
    m_help->setObjectName("helpText");
    m_help->setWordWrap(true);
    layout->addWidget(m_help);

    auto* lists = new QWidget(this);
    // The lists get stretch 2 and the value panel stretch 1, so the lists take about two thirds of
    // the spare height.
    BuildLists(lists);
    layout->addWidget(lists, 2);
    BuildValuePanel();
    layout->addWidget(m_valuePanel, 1);

    auto* buttons = new QHBoxLayout;
    m_showHide = new QToolButton(this);
    m_showHide->setObjectName("showHide");
    m_showHide->setText("Nutrients");
    SetToolTip(m_showHide, kShowHideTip);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("close");
    close->setAutoDefault(false);
    auto* help = new QPushButton("Help >>", this);
    help->setObjectName("help");
    help->setAutoDefault(false);
    SetHelpButton(help);
    buttons->addWidget(m_showHide);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 640);
}

void CNutrientDlg::BuildLists(QWidget* area) {
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // Puts a header label above a list in the given grid column and returns the list; the label
    // comes back through the reference so each header can be retitled later with its count.
    auto makeList = [this, area, grid](int column, const char* name, const char* header, FoodListModel* model,
                                       QLabel*& label) {
        label = new QLabel(header, area);
        label->setObjectName(QString(name) + "Header");
        auto* list = new QListView(area);
        list->setObjectName(name);
        list->setModel(model);
        // Several rows can be chosen in each list; the selection handlers gather the contents of
        // every chosen row.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->addWidget(label, 0, column);
        grid->addWidget(list, 1, column);
        return list;
    };
    m_categories = makeList(0, "categories", "Category", m_categoryModel, m_categoryHeader);
    m_subCategories = makeList(1, "subCategories", "Sub-Category", m_subCategoryModel, m_subCategoryHeader);
    m_items = makeList(2, "foodItems", "Food Items", m_itemModel, m_itemHeader);
    // Items and sub-categories get their own context menus for inserting, deleting, editing and
    // renaming.
    m_items->setContextMenuPolicy(Qt::CustomContextMenu);
    m_subCategories->setContextMenuPolicy(Qt::CustomContextMenu);
    // Sub-categories are edited in place only through the edit key or the Rename menu entry, never
    // by clicking, and only because the model was made renamable.
    m_subCategories->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_subCategoryModel->SetRenamable(true);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 2);
    // Item names tend to be long, so the item column gets a 3 share against 2 for each of the two
    // other lists.
    grid->setColumnStretch(2, 3);
}

void CNutrientDlg::BuildValuePanel() {
    m_valuePanel = new QWidget(this);
    auto* layout = new QVBoxLayout(m_valuePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_values = new QTableWidget(m_valuePanel);
    m_values->setObjectName("nutrientValues");
    m_values->setSelectionMode(QAbstractItemView::SingleSelection);
    m_values->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_values->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_values->verticalHeader()->hide();
    QStringList captions{"Description"};
    // Only nutrients flagged to load get a column; m_columns keeps their ids in column order, so
    // grid column k + 1 shows nutrient m_columns[k], with column 0 holding the description.
    for (const auto& [id, nutrient] : m_database.NutrientTable()) {
        if (!nutrient.load) {
            continue;
        }
        m_columns.push_back(id);
        // A caption reads "name (unit)", or the bare name when the unit is empty.
        captions << (nutrient.unit.empty() ? Qt8(nutrient.name)
                                           : QString("%1 (%2)").arg(Qt8(nutrient.name), Qt8(nutrient.unit)));
    }
    m_values->setColumnCount(static_cast<int>(captions.size()));
    m_values->setHorizontalHeaderLabels(captions);
    m_values->setColumnWidth(0, kDescriptionWidth);
    for (int column = 1; column < m_values->columnCount(); ++column) {
        m_values->setColumnWidth(column, kValueWidth);
    }
    auto* portionRow = new QHBoxLayout;
    m_servings = new QLineEdit(m_valuePanel);
    m_servings->setObjectName("servings");
    m_servings->setMaximumWidth(60);
    m_portion = new QComboBox(m_valuePanel);
    m_portion->setObjectName("portion");
    portionRow->addWidget(new QLabel("Nutrients displayed are for", m_valuePanel));
    portionRow->addWidget(m_servings);
    portionRow->addWidget(new QLabel("serving(s) of", m_valuePanel));
    portionRow->addWidget(m_portion, 1);
    layout->addWidget(m_values);
    layout->addLayout(portionRow);
}

void CNutrientDlg::ConnectControls() {
    connect(m_search, &QPushButton::clicked, this, &CNutrientDlg::Search);
    connect(m_phrase, &QLineEdit::returnPressed, this, &CNutrientDlg::Search);
    // Any needs no handler: both radio buttons share the dialog as parent, so they exclude each
    // other, and All's toggled(false) records Any.
    connect(m_all, &QRadioButton::toggled, this, [](bool on) { AllWordsChoice() = on; });
    connect(m_add, &QPushButton::clicked, this, &CNutrientDlg::AddLinkedItem);
    connect(m_next, &QToolButton::clicked, this, &CNutrientDlg::Next);
    connect(m_previous, &QToolButton::clicked, this, &CNutrientDlg::Previous);
    connect(m_locate, &QToolButton::clicked, this, &CNutrientDlg::Locate);
    connect(m_showHide, &QToolButton::clicked, this, &CNutrientDlg::ToggleNutrientPanel);
    connect(m_categories->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNutrientDlg::OnCategoriesSelected);
    connect(m_subCategories->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNutrientDlg::OnSubCategoriesSelected);
    connect(m_items->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CNutrientDlg::OnItemsSelected);
    // Activating the extra add row at the end of the item list creates a food; activating an
    // ordinary row does nothing here.
    connect(m_items, &QListView::activated, this, [this](const QModelIndex& index) {
        if (m_itemModel->IsAddRow(index.row())) {
            AddItem();
        }
    });
    connect(m_items, &QListView::doubleClicked, this, [this](const QModelIndex& index) { EditItem(index.row()); });
    connect(m_items, &QWidget::customContextMenuRequested, this, &CNutrientDlg::ShowItemMenu);
    connect(m_subCategories, &QWidget::customContextMenuRequested, this, &CNutrientDlg::ShowSubGroupMenu);
    connect(m_subCategories, &QListView::activated, this, [this](const QModelIndex& index) {
        if (m_subCategoryModel->IsAddRow(index.row())) {
            InsertSubGroup();
        }
    });
    // Clicking a food's check box arrives as ticked with the row, which Tick turns into linking or
    // unlinking.
    connect(m_itemModel, &FoodListModel::ticked, this, &CNutrientDlg::Tick);
    connect(m_values, &QTableWidget::itemSelectionChanged, this, &CNutrientDlg::OnValueRowSelected);
    // activated fires only on a user choice, not on setCurrentIndex, so code that changes the
    // portion calls ApplyPortion itself.
    connect(m_portion, &QComboBox::activated, this, &CNutrientDlg::ApplyPortion);
    connect(m_servings, &QLineEdit::editingFinished, this, [this] {
        // Leaving the servings shows every row for them, keeping the row chosen.
        const double servings = Nutrient::PortionValues::ReadServings(m_servings->text().toStdString());
        for (int row = 0; row < m_values->rowCount(); ++row) {
            ShowValues(row, servings);
        }
    });
}

// Browse mode has no ingredient to step through, link or add for.
void CNutrientDlg::ApplyMode() {
    // These controls only serve stepping through and linking ingredients, so browse mode hides
    // them.
    for (QWidget* control : std::initializer_list<QWidget*>{m_add, m_previous, m_next, m_linkState, m_locate}) {
        control->setVisible(m_linkMode);
    }
    // Check boxes for linking appear only in link mode.
    m_itemModel->SetCheckable(m_linkMode);
    // Add stays off until a sub-category is chosen; OnSubCategoriesSelected and
    // ClearSubCategoryLevel switch it.
    m_add->setEnabled(false);
    SetHelpText();
}

void CNutrientDlg::FillCategories() {
    std::vector<FoodListModel::Row> rows;
    for (const auto& [id, group] : m_database.GroupTable()) {
        rows.push_back({group.get(), CountedName(*group, group->SubGroupTable().size())});
    }
    // No add row in the category list; the header count uses ObjectCount, which leaves out any add
    // row.
    m_categoryModel->SetRows(std::move(rows), false);
    m_categoryModel->SortByText();
    m_categoryHeader->setText(QString("Category (%1)").arg(m_categoryModel->ObjectCount()));
}

void CNutrientDlg::SetHelpText() {
    // A database that could not be opened shows its message whatever the mode.
    if (!m_database.IsAvailable()) {
        m_help->setText(kNotOpened);
        return;
    }
    m_help->setText(m_linkMode ? kLinkHelp : kBrowseHelp);
}

// The clear functions form levels: each one clears the level below it first, so sub-categories
// take items and values with them, and items take values.
void CNutrientDlg::ClearNutrientLevel() {
    m_values->setRowCount(0);
    m_servings->setEnabled(false);
    m_portion->clear();
    m_portion->setEnabled(false);
}

void CNutrientDlg::ClearItemLevel() {
    ClearNutrientLevel();
    m_itemModel->Clear();
    m_results.clear();
    SetHelpText();
    // Items no longer drive the category selections; only a search that found something sets this
    // again.
    m_followSelection = false;
}

void CNutrientDlg::ClearSubCategoryLevel() {
    ClearItemLevel();
    m_add->setEnabled(false);
    m_subCategoryModel->Clear();
    m_subCategoryHeader->setText("Sub-Category");
}

// Sorted so the rows come in list order, not in the order the user picked them.
std::vector<int> CNutrientDlg::SelectedRows(const QListView& list) const {
    std::vector<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<const Nutrient::FoodGroup*> CNutrientDlg::SelectedGroups() const {
    std::vector<const Nutrient::FoodGroup*> groups;
    for (const int row : SelectedRows(*m_categories)) {
        // Rows whose object is not a FoodGroup, or is null, are skipped.
        if (const auto* group = dynamic_cast<const Nutrient::FoodGroup*>(m_categoryModel->ObjectAt(row))) {
            groups.push_back(group);
        }
    }
    return groups;
}

std::vector<const Nutrient::SubGroup*> CNutrientDlg::SelectedSubGroups() const {
    std::vector<const Nutrient::SubGroup*> subGroups;
    for (const int row : SelectedRows(*m_subCategories)) {
        if (const auto* subGroup = dynamic_cast<const Nutrient::SubGroup*>(m_subCategoryModel->ObjectAt(row))) {
            subGroups.push_back(subGroup);
        }
    }
    return subGroups;
}

Nutrient::FoodItem* CNutrientDlg::ItemAt(int row) const {
    return dynamic_cast<Nutrient::FoodItem*>(m_itemModel->ObjectAt(row));
}

void CNutrientDlg::OnCategoriesSelected() {
    // m_filling is set while code changes selections itself, so this handler does not rebuild the
    // lists halfway through that change.
    if (m_filling) {
        return;
    }
    m_database.LoadTables();
    // Picking categories throws away the sub-categories, items, search results and values that
    // belonged to the old choice.
    ClearSubCategoryLevel();
    m_itemHeader->setText("Food Items");
    const auto groups = SelectedGroups();
    std::vector<FoodListModel::Row> rows;
    for (const Nutrient::FoodGroup* group : groups) {
        for (const auto& [id, subGroup] : group->SubGroupTable()) {
            rows.push_back({subGroup.get(), CountedName(*subGroup, subGroup->Items().size())});
        }
    }
    // Only a single category gets an add row and an alphabetical list; with several, the
    // sub-groups stay in category order, one category after another.
    const bool one = groups.size() == 1;
    m_subCategoryModel->SetRows(std::move(rows), one);
    if (one) {
        m_subCategoryModel->SortByText();
    }
    m_subCategoryHeader->setText(QString("Sub-Category (%1)").arg(m_subCategoryModel->ObjectCount()));
}

void CNutrientDlg::OnSubCategoriesSelected() {
    if (m_filling) {
        return;
    }
    m_database.LoadTables();
    const WaitCursor wait;
    ClearItemLevel();
    const auto subGroups = SelectedSubGroups();
    for (const Nutrient::SubGroup* subGroup : subGroups) {
        // The results become all the foods of the chosen sub-groups, in the order the sub-groups
        // were chosen.
        m_results.insert(m_results.end(), subGroup->Items().begin(), subGroup->Items().end());
    }
    // Add is enabled whenever at least one sub-category is chosen, even one with no foods yet.
    m_add->setEnabled(!subGroups.empty());
    // The item list gets an add row only when the chosen sub-groups hold foods.
    ShowItems(!m_results.empty());
    m_itemHeader->setText(QString("Food Items (%1)").arg(m_results.size()));
}

void CNutrientDlg::ShowItems(bool addRow) {
    std::vector<FoodListModel::Row> rows;
    rows.reserve(m_results.size());
    for (Nutrient::FoodItem* item : m_results) {
        rows.push_back({item, Qt8(item->Name())});
    }
    m_itemModel->SetRows(std::move(rows), addRow);
    const CIngredient* current = Current();
    // Ticks the food the current ingredient links to; with no current ingredient it passes 0.
    m_itemModel->SetCheckedId(current != nullptr ? current->Link() : 0);
}

// Each value row keeps its food's pointer as a quintptr in column 0's UserRole data; a row without
// that cell gives null.
Nutrient::FoodItem* CNutrientDlg::ValueRowItem(int row) const {
    const QTableWidgetItem* cell = m_values->item(row, 0);
    return cell == nullptr ? nullptr
                           : reinterpret_cast<Nutrient::FoodItem*>(cell->data(Qt::UserRole).value<quintptr>());
}

void CNutrientDlg::OnItemsSelected() {
    if (m_filling) {
        return;
    }
    const WaitCursor wait;
    // Remembers the food in the grid's current row so it can be current again after the grid is
    // rebuilt.
    const int shownRow = m_values->currentRow();
    const Nutrient::FoodItem* remembered = shownRow >= 0 ? ValueRowItem(shownRow) : nullptr;
    ClearNutrientLevel();
    // Set while rows are added, because SelectAlso on the category lists would otherwise run their
    // handlers and clear the very item list being read.
    m_filling = true;
    // After a search the category and sub-category selections follow the chosen foods, showing
    // where each one lives.
    if (m_followSelection) {
        ClearSelection(*m_categories);
        ClearSelection(*m_subCategories);
    }
    int rememberedRow = 0;
    for (const int row : SelectedRows(*m_items)) {
        Nutrient::FoodItem* item = ItemAt(row);
        if (item == nullptr) {
            continue;
        }
        const int valueRow = m_values->rowCount();
        m_values->insertRow(valueRow);
        auto* cell = new QTableWidgetItem(Qt8(item->Name()));
        cell->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
        m_values->setItem(valueRow, 0, cell);
        // Keeps the remembered food current at its new row: if B was current and A, B, C are now
        // chosen, B lands at row 1 again; if it is gone, row 0 is used.
        rememberedRow = item == remembered ? valueRow : rememberedRow;
        if (m_followSelection) {
            SelectAlso(*m_categories, m_categoryModel->RowOf(m_database.GroupOf(*item)));
            SelectAlso(*m_subCategories, m_subCategoryModel->RowOf(m_database.SubGroupOf(*item)));
        }
    }
    m_filling = false;
    // Values are filled after every row exists, all for the same number of servings.
    const double servings = Nutrient::PortionValues::ReadServings(m_servings->text().toStdString());
    for (int row = 0; row < m_values->rowCount(); ++row) {
        ShowValues(row, servings);
    }
    if (m_values->rowCount() > 0) {
        // Selecting the row fires OnValueRowSelected, which fills the portion list for that food.
        m_values->selectRow(rememberedRow);
    }
}

void CNutrientDlg::OnValueRowSelected() {
    const int row = m_values->currentRow();
    Nutrient::FoodItem* item = row >= 0 ? ValueRowItem(row) : nullptr;
    if (item == nullptr) {
        return;
    }
    m_portion->setEnabled(true);
    m_servings->setEnabled(true);
    m_portion->clear();
    // The portion list is rebuilt for the chosen food, with its current entry preselected, and
    // ApplyPortion then recalculates that food's row.
    for (const std::string& entry : Nutrient::PortionValues::Entries(*item)) {
        m_portion->addItem(Qt8(entry));
    }
    m_portion->setCurrentIndex(Nutrient::PortionValues::CurrentEntry(*item));
    ApplyPortion();
}

void CNutrientDlg::ApplyPortion() {
    // With no selected row this is -1: no food gets an entry, and every row is recalculated for
    // the servings.
    const int selected = m_values->selectionModel()->hasSelection() ? m_values->currentRow() : -1;
    if (Nutrient::FoodItem* item = selected >= 0 ? ValueRowItem(selected) : nullptr) {
        // The combo's entry is handed to the food in the selected row before its values are
        // recalculated.
        Nutrient::PortionValues::ChooseEntry(*item, m_portion->currentIndex());
    }
    const double servings = Nutrient::PortionValues::ReadServings(m_servings->text().toStdString());
    if (selected >= 0) {
        ShowValues(selected, servings);
        return;
    }
    for (int row = 0; row < m_values->rowCount(); ++row) {
        ShowValues(row, servings);
    }
}

void CNutrientDlg::ShowValues(int row, double servings) {
    const Nutrient::FoodItem* item = ValueRowItem(row);
    if (item == nullptr) {
        return;
    }
    // The factor combines the food's portion and the servings; each cell is replaced by a new
    // item, right-aligned as numbers usually are.
    const double factor = Nutrient::PortionValues::Factor(*item, servings);
    for (std::size_t k = 0; k < m_columns.size(); ++k) {
        auto* cell = new QTableWidgetItem(Qt8(Nutrient::PortionValues::Cell(m_database, *item, m_columns[k], factor)));
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values->setItem(row, static_cast<int>(k) + 1, cell);
    }
}

void CNutrientDlg::ToggleNutrientPanel() {
    // The shared flag is flipped, so later dialogs open with the panel as it was left here.
    PanelHidden() = !PanelHidden();
    m_valuePanel->setVisible(!PanelHidden());
}

void CNutrientDlg::Search() {
    RunSearch(m_phrase->text(), m_scope->currentIndex(), m_all->isChecked());
}

void CNutrientDlg::RunSearch(const QString& phrase, int scopeIndex, bool allWords) {
    // The combo lists Database, Category, Sub-Category, Results, and its index is taken as the
    // enum in that same order.
    const auto scope = static_cast<Nutrient::SearchScope>(scopeIndex);
    // In the results an empty phrase leaves them as they are.
    if (phrase.isEmpty() && scope == Nutrient::SearchScope::Results) {
        return;
    }
    const WaitCursor wait;
    const auto groups = SelectedGroups();
    const auto subGroups = SelectedSubGroups();
    // A copy of the shown results is passed in and replaced by the search, along with the chosen
    // categories and sub-categories for the narrower scopes.
    std::vector<Nutrient::FoodItem*> results = m_results;
    m_database.SearchInScope(phrase.toStdString(), allWords, scope, results, groups, subGroups);
    // A Sub-Category search keeps both list selections and clears only items; a Category search
    // keeps the category selection; Database and Results searches clear it too, with m_filling
    // keeping OnCategoriesSelected out.
    if (scope == Nutrient::SearchScope::SubCategory) {
        ClearItemLevel();
    } else {
        if (scope != Nutrient::SearchScope::Category) {
            m_filling = true;
            ClearSelection(*m_categories);
            m_filling = false;
        }
        ClearSubCategoryLevel();
    }
    // The results are ranked for the phrase before they are shown.
    m_results = Nutrient::FoodRanking(phrase.toStdString()).Order(std::move(results));
    ShowSearchResults();
}

void CNutrientDlg::ShowSearchResults() {
    m_itemHeader->setText(QString("Search Results (%1)").arg(m_results.size()));
    if (m_results.empty()) {
        m_itemModel->Clear();
        // An empty result beeps, and the help line says nothing matched instead of giving a count.
        QApplication::beep();
        m_help->setText(kNothingFound);
        return;
    }
    m_help->setText(QString(kFound).arg(m_results.size()));
    // Search results get no add row.
    ShowItems(false);
    ShowResultSubGroups();
    // Set after the lists are filled; selecting row 0 then runs OnItemsSelected, which selects the
    // first food's category and sub-category.
    m_followSelection = true;
    SelectOnly(*m_items, 0);
}

// Each sub-group once, the one met last on top, as the results list them.
void CNutrientDlg::ShowResultSubGroups() {
    std::vector<FoodListModel::Row> rows;
    std::set<const Nutrient::SubGroup*> met;
    for (const Nutrient::FoodItem* item : m_results) {
        Nutrient::SubGroup* subGroup = m_database.SubGroupOf(*item);
        if (subGroup != nullptr && met.insert(subGroup).second) {
            // Inserting at the front reverses the order: foods in sub-groups s1, s2, s1 give rows
            // s2, s1.
            rows.insert(rows.begin(), {subGroup, CountedName(*subGroup, subGroup->Items().size())});
        }
    }
    // Guarded so that resetting the model does not run OnSubCategoriesSelected, which would swap
    // the search results for the sub-groups' whole food lists.
    m_filling = true;
    m_subCategoryModel->SetRows(std::move(rows), false);
    m_filling = false;
    m_subCategoryHeader->setText(QString("Sub-Category (%1)").arg(m_subCategoryModel->ObjectCount()));
}

// The row becomes current and the only one selected; a negative row, from a RowOf that found
// nothing, is ignored.
void CNutrientDlg::SelectOnly(QListView& list, int row) {
    if (row < 0) {
        return;
    }
    const QModelIndex index = list.model()->index(row, 0);
    list.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list.scrollTo(index);
}

// Adds the row to the existing selection, so the categories of several foods can stand selected
// together.
void CNutrientDlg::SelectAlso(QListView& list, int row) {
    if (row < 0) {
        return;
    }
    const QModelIndex index = list.model()->index(row, 0);
    list.selectionModel()->select(index, QItemSelectionModel::Select);
    list.scrollTo(index);
}

void CNutrientDlg::ClearSelection(QListView& list) {
    list.selectionModel()->clearSelection();
}

CIngredient* CNutrientDlg::Current() const {
    // Positions -1 and count lie outside the list; there no ingredient is current and this returns
    // null.
    const bool inside = m_position >= 0 && m_position < static_cast<int>(m_ingredients.size());
    return inside ? m_ingredients[static_cast<std::size_t>(m_position)] : nullptr;
}

void CNutrientDlg::Next() {
    MoveTo(m_position + 1, 1);
}

void CNutrientDlg::Previous() {
    MoveTo(m_position - 1, -1);
}

// Steps over ingredients without a description; with none left the position
// rests just outside the list, where no ingredient is current.
void CNutrientDlg::MoveTo(int position, int step) {
    // With descriptions [A, "", C] and the position at 0, Next calls MoveTo(1, 1), which skips to
    // 2; the next Next gives 3, equal to count, so nothing is current.
    const int count = static_cast<int>(m_ingredients.size());
    while (position >= 0 && position < count &&
           m_ingredients[static_cast<std::size_t>(position)]->Description().empty()) {
        position += step;
    }
    // Clamped so repeated steps past either end never drift further than one outside the list.
    m_position = std::clamp(position, -1, count);
    if (const CIngredient* current = Current()) {
        // The phrase is set first because OfferMatches searches with it; Locate then shows a
        // linked food in its own sub-group.
        m_phrase->setText(Qt8(current->Description()));
        OfferMatches();
        Locate();
    }
    // Also runs when nothing is current, so the link text and arrow buttons reflect the end of the
    // list.
    UpdateLinkState();
}

// A linked ingredient shows its food where it lives; an unlinked one is
// offered the foods its description names, the likeliest first.
void CNutrientDlg::OfferMatches() {
    const CIngredient* current = Current();
    // Nothing is offered when the linked food exists or the phrase is empty; a link to a food that
    // cannot be found counts as unlinked.
    if (current == nullptr || m_database.FindItem(current->Link()) != nullptr || m_phrase->text().isEmpty()) {
        return;
    }
    // Searches the whole database for any of the words.
    RunSearch(m_phrase->text(), static_cast<int>(Nutrient::SearchScope::Database), false);
}

void CNutrientDlg::Locate() {
    const CIngredient* current = Current();
    // Nothing happens unless the ingredient's link names a food the database finds.
    if (const Nutrient::FoodItem* item = current != nullptr ? m_database.FindItem(current->Link()) : nullptr) {
        ShowInItsSubGroup(*item);
    }
}

// The food's category and sub-category are chosen as if clicked, also when
// they are chosen already (the lists may show search results meanwhile).
void CNutrientDlg::ShowInItsSubGroup(const Nutrient::FoodItem& item) {
    // The handlers are kept out while selecting and then called directly, so they run even when
    // the selection did not change and Qt would send no signal.
    m_filling = true;
    SelectOnly(*m_categories, m_categoryModel->RowOf(m_database.GroupOf(item)));
    m_filling = false;
    OnCategoriesSelected();
    m_filling = true;
    SelectOnly(*m_subCategories, m_subCategoryModel->RowOf(m_database.SubGroupOf(item)));
    m_filling = false;
    OnSubCategoriesSelected();
    // Selecting the food runs OnItemsSelected normally, as m_filling is off by now, so its values
    // appear.
    SelectOnly(*m_items, m_itemModel->RowOf(&item));
}

void CNutrientDlg::UpdateLinkState() {
    const CIngredient* current = Current();
    const auto state = Nutrient::LinkState::Of(m_database, current);
    m_linkState->setText(Qt8(state.text));
    m_locate->setEnabled(state.item != nullptr);
    // Next is enabled before the last index and Previous after the first; the blanks MoveTo skips
    // are not counted here.
    m_next->setEnabled(m_position < static_cast<int>(m_ingredients.size()) - 1);
    m_previous->setEnabled(m_position > 0);
    m_itemModel->SetCheckedId(current != nullptr ? current->Link() : 0);
    const int row = m_values->currentRow();
    // The link's portion entry is applied only when the linked food is the grid's current row and
    // the entry exists in the portion list.
    const bool shown = row >= 0 && state.item != nullptr && ValueRowItem(row) == state.item;
    if (shown && state.portionEntry >= 0 && state.portionEntry < m_portion->count()) {
        m_portion->setCurrentIndex(state.portionEntry);
        ApplyPortion();
    }
}

void CNutrientDlg::SetLink(CIngredient& ingredient, int itemId) {
    ingredient.SetLink(itemId);
}

void CNutrientDlg::Tick(int row) {
    CIngredient* current = Current();
    const Nutrient::FoodItem* item = ItemAt(row);
    if (current == nullptr || item == nullptr) {
        return;
    }
    // Ticking the linked food again unlinks it: with a link of 42, ticking 42 gives 0, while
    // ticking 17 gives 17.
    const int link = current->Link() == item->Id() ? 0 : item->Id();
    SetLink(*current, link);
    if (link != 0) {
        // A new link selects its food so the values are shown.
        SelectOnly(*m_items, row);
    }
    UpdateLinkState();
}

Nutrient::SubGroup* CNutrientDlg::SubGroupForNewItem() const {
    const auto subGroups = SelectedSubGroups();
    // A chosen sub-group is found again by id through its owning group, which gives the non-const
    // pointer this function returns.
    if (!subGroups.empty()) {
        const Nutrient::FoodGroup* owner = m_database.GroupOf(*subGroups.front());
        return owner != nullptr ? owner->FindSubGroup(subGroups.front()->Id()) : nullptr;
    }
    const auto groups = SelectedGroups();
    const Nutrient::FoodGroup* group = groups.empty() ? nullptr : groups.front();
    const auto& table = m_database.GroupTable();
    // With no category chosen, the loop stops at the first group that is not shipped.
    for (auto entry = table.begin(); group == nullptr && entry != table.end(); ++entry) {
        group = entry->second->IsShipped() ? nullptr : entry->second.get();
    }
    if (group == nullptr && !table.empty()) {
        // When every group is shipped, the last group in table order is used.
        group = table.rbegin()->second.get();
    }
    if (group == nullptr || group->SubGroupTable().empty()) {
        return nullptr;
    }
    // The new food goes into the group's first sub-group; a group without sub-groups gives null,
    // and no food is created.
    return group->SubGroupTable().begin()->second.get();
}

void CNutrientDlg::AddLinkedItem() {
    Nutrient::SubGroup* subGroup = SubGroupForNewItem();
    if (subGroup == nullptr) {
        return;
    }
    // In link mode the phrase usually holds the ingredient's description, so the new food is named
    // after it and the current ingredient is linked to it.
    Nutrient::FoodItem* item = CreateItem(m_phrase->text().toStdString(), *subGroup);
    if (item == nullptr) {
        return;
    }
    if (CIngredient* current = Current()) {
        SetLink(*current, item->Id());
    }
    ShowInItsSubGroup(*item);
    UpdateLinkState();
}

void CNutrientDlg::AddItem() {
    Nutrient::SubGroup* subGroup = SubGroupForNewItem();
    if (subGroup == nullptr) {
        return;
    }
    // The new food is named after its sub-group with ", new item" added.
    if (Nutrient::FoodItem* item = CreateItem(subGroup->Name() + ", new item", *subGroup)) {
        ShowInItsSubGroup(*item);
    }
}

// A new food starts as a copy of the food selected, if any: the user often
// records a variant of a food that is there.
Nutrient::FoodItem* CNutrientDlg::CreateItem(const std::string& description, const Nutrient::SubGroup& subGroup) {
    QString text = Qt8(description);
    // Doubled quotes become single ones, so 12"" pan turns into 12" pan.
    text.replace("\"\"", "\"");
    auto item =
        std::make_unique<Nutrient::FoodItem>(m_database.TakeNextItemId(), text.toStdString(), subGroup.Id(), false);
    const auto selected = SelectedRows(*m_items);
    // The first selected food is copied: its measures and every value.
    if (const Nutrient::FoodItem* model = selected.empty() ? nullptr : ItemAt(selected.front())) {
        item->SetMeasures(model->Measures());
        for (const auto& [id, value] : model->AllValues()) {
            item->SetValue(id, value);
        }
    }
    // Cancel returns null, and nothing is added to the database or saved.
    if (!RunFoodDialog(*item)) {
        return nullptr;
    }
    // The database takes ownership; the reference it returns is used from here on.
    Nutrient::FoodItem& added = m_database.AddUserItem(std::move(item));
    SaveUserFoods();
    return &added;
}

bool CNutrientDlg::RunFoodDialog(Nutrient::FoodItem& item) {
    CNutrientPropDlg dialog(m_database, item, m_prompts, m_profile, this);
    // When a runner is set it stands in for exec, and its result is read as the dialog's.
    const int result = m_foodDialogRunner ? m_foodDialogRunner(dialog) : dialog.exec();
    return result == QDialog::Accepted;
}

void CNutrientDlg::EditItem(int row) {
    Nutrient::FoodItem* item = ItemAt(row);
    if (item == nullptr || !RunFoodDialog(*item)) {
        return;
    }
    SaveUserFoods();
    // The description may have changed: the rows are drawn again and the
    // food's values shown anew.
    ShowItems(m_itemModel->rowCount() > m_itemModel->ObjectCount());
    // Reselecting runs OnItemsSelected, which shows the food's values again.
    SelectOnly(*m_items, m_itemModel->RowOf(item));
}

void CNutrientDlg::DeleteItem(int row) {
    const Nutrient::FoodItem* item = ItemAt(row);
    if (item == nullptr) {
        return;
    }
    m_database.RemoveItem(*item);
    SaveUserFoods();
    // The food's pointer also leaves the results, and the grid is cleared, since one of its rows
    // might show that food.
    m_results.erase(std::remove(m_results.begin(), m_results.end(), item), m_results.end());
    ClearNutrientLevel();
    ShowItems(m_itemModel->rowCount() > m_itemModel->ObjectCount());
}

// The user's foods are written as soon as they change, so a crash later in
// the run cannot lose them.
void CNutrientDlg::SaveUserFoods() {
    try {
        m_database.SaveUserTable();
    } catch (const FileError& error) {
        // The message names the path the FileError reports.
        m_prompts.Message("Your food items could not be saved to " + error.Path().string() + ".", PromptIcon::Error);
    }
}

void CNutrientDlg::ShowItemMenu(const QPoint& at) {
    const QModelIndex index = m_items->indexAt(at);
    // No menu opens unless the click lands on a food.
    const Nutrient::FoodItem* item = ItemAt(index.row());
    if (item == nullptr) {
        return;
    }
    QMenu menu(this);
    menu.addAction("Insert Item...\tIns", this, &CNutrientDlg::AddItem);
    // Each action captures the row by value, so it acts on the row that was clicked when the menu
    // opened.
    QAction* remove = menu.addAction("Delete\tDel", this, [this, row = index.row()] { DeleteItem(row); });
    remove->setEnabled(item->Id() >= 100000);
    menu.addAction("Properties...", this, [this, row = index.row()] { EditItem(row); });
    menu.exec(m_items->viewport()->mapToGlobal(at));
}

void CNutrientDlg::InsertSubGroup() {
    const auto groups = SelectedGroups();
    // A new sub-group needs exactly one category to belong to.
    if (groups.size() != 1) {
        return;
    }
    Nutrient::FoodGroup* group = m_database.FindGroup(groups.front()->Id());
    const auto id = m_database.TakeNextSubGroupId(*group);
    // No id available means nothing is added.
    if (!id) {
        return;
    }
    const Nutrient::SubGroup& added =
        group->AddSubGroup(std::make_unique<Nutrient::SubGroup>(*id, "New SubGroup", group->Id(), false));
    // The list is rebuilt; the new sub-group is then selected and opened for editing so the user
    // can name it at once.
    OnCategoriesSelected();
    const int row = m_subCategoryModel->RowOf(&added);
    SelectOnly(*m_subCategories, row);
    m_subCategories->edit(m_subCategoryModel->index(row));
}

// The sub-group's foods leave the item table with it, and so the user table.
void CNutrientDlg::DeleteSubGroup(int row) {
    const auto* subGroup = dynamic_cast<const Nutrient::SubGroup*>(m_subCategoryModel->ObjectAt(row));
    Nutrient::FoodGroup* group = subGroup != nullptr ? m_database.GroupOf(*subGroup) : nullptr;
    // Shipped sub-groups are never deleted, and a row with no object, or one whose group cannot be
    // found, is ignored.
    if (group == nullptr || subGroup->IsShipped()) {
        return;
    }
    // The foods are copied into a vector of their own before removal, so the list handed over is
    // not the sub-group's own list that is being emptied.
    const std::vector<const Nutrient::FoodItem*> items(subGroup->Items().begin(), subGroup->Items().end());
    m_database.RemoveItems(items);
    group->TakeSubGroup(subGroup->Id());
    SaveUserFoods();
    // Rebuilds the sub-category list without the deleted sub-group.
    OnCategoriesSelected();
}

void CNutrientDlg::ShowSubGroupMenu(const QPoint& at) {
    const QModelIndex index = m_subCategories->indexAt(at);
    const Nutrient::FoodBase* subGroup = m_subCategoryModel->ObjectAt(index.row());
    if (subGroup == nullptr) {
        return;
    }
    QMenu menu(this);
    // Enabled only when exactly one category is chosen, as InsertSubGroup requires.
    menu.addAction("Insert Item...\tIns", this, &CNutrientDlg::InsertSubGroup)
        ->setEnabled(SelectedGroups().size() == 1);
    menu.addAction("Delete\tDel", this, [this, row = index.row()] { DeleteSubGroup(row); })
        ->setEnabled(!subGroup->IsShipped());
    // Renaming opens the row for in-place editing; shipped sub-groups cannot be renamed.
    menu.addAction("Rename", this, [this, index] { m_subCategories->edit(index); })->setEnabled(!subGroup->IsShipped());
    menu.exec(m_subCategories->viewport()->mapToGlobal(at));
}
