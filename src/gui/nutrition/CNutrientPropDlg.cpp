// The food item dialog: its lists, portions and weights, amounts per portion, and what OK and Cancel keep.
#include "gui/nutrition/CNutrientPropDlg.h"

#include "core/nutrition/Database.h"
#include "core/nutrition/FoodItemInput.h"
#include "core/nutrition/PortionValues.h"
#include "core/platform/UserPrompts.h"

#include <QBrush>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* kCaption = "Add Food Item";
constexpr int kNameColumn = 0;
constexpr int kUnitColumn = 1;
constexpr int kAmountColumn = 2;
constexpr int kNameWidth = 150;
// A USDA food's own values are fixed; its last two rows, the user fields, are the user's.
constexpr int kEditableUsdaRows = 2;
const QColor kFixedColor(128, 128, 128);

QString Qt8(const std::string& text) {
    return QString::fromStdString(text);
}

// Reads back a pointer stored by DataOf. An index of -1 gives an empty QVariant, which converts to
// 0, so the result is nullptr when nothing is chosen.
template <typename T>
T* ObjectOf(const QComboBox& list, int index) {
    return reinterpret_cast<T*>(list.itemData(index).value<quintptr>());
}

// Stores the pointer as an integer in the item data, so findData can locate an entry by the object
// it stands for.
template <typename T>
QVariant DataOf(T* object) {
    return QVariant::fromValue(reinterpret_cast<quintptr>(object));
}

} // namespace

// Takes copies of the food's measures and values before anything can change them, so that reject()
// can put them back. The fill steps need this order: the widgets must exist first, the nutrient
// rows must exist before ChoosePortion writes their amounts, and the Ok button must exist before
// FillSubCategories enables or disables it.
CNutrientPropDlg::CNutrientPropDlg(Nutrient::Database& database, Nutrient::FoodItem& item, UserPrompts& prompts,
                                   Profile& profile, QWidget* parent)
    : CGenericDlg(kTemplate, profile, parent), m_database(database), m_item(item), m_prompts(prompts),
      m_measureCopy(item.Measures()), m_valueCopy(item.AllValues()) {
    setObjectName("foodItemDialog");
    setWindowTitle(kCaption);
    BuildControls();
    FillNutrients();
    FillCategories();
    m_description->setText(Qt8(m_item.Name()));
    m_description->setReadOnly(IsUsdaItem());
    FillPortions();
    ChoosePortion(m_portion->currentIndex());
}

void CNutrientPropDlg::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_category = new QComboBox(this);
    m_category->setObjectName("category");
    m_subCategory = new QComboBox(this);
    m_subCategory->setObjectName("subCategory");
    m_description = new QLineEdit(this);
    m_description->setObjectName("description");
    form->addRow("Category:", m_category);
    form->addRow("Sub-Category:", m_subCategory);
    form->addRow("Description:", m_description);
    layout->addLayout(form);

    auto* portionRow = new QHBoxLayout;
    m_portion = new QComboBox(this);
    m_portion->setObjectName("portion");
    // Only a food the user made gets an editable portion box, so only then does lineEdit() exist
    // for RenamePortion. NoInsert stops typed text from becoming a new entry; RenamePortion
    // renames the entry in place instead.
    m_portion->setEditable(!IsUsdaItem());
    m_portion->setInsertPolicy(QComboBox::NoInsert);
    m_weight = new QLineEdit(this);
    m_weight->setObjectName("weight");
    m_weight->setMaximumWidth(80);
    portionRow->addWidget(new QLabel("Enter values below for 1 serving of ", this));
    portionRow->addWidget(m_portion, 1);
    portionRow->addWidget(new QLabel("which weighs:", this));
    portionRow->addWidget(m_weight);
    portionRow->addWidget(new QLabel("grams", this));
    layout->addLayout(portionRow);

    m_nutrients = new QTableWidget(0, 3, this);
    m_nutrients->setObjectName("nutrients");
    m_nutrients->setHorizontalHeaderLabels({"Nutrient", "Unit", "Amount"});
    m_nutrients->setSelectionMode(QAbstractItemView::SingleSelection);
    m_nutrients->verticalHeader()->hide();
    m_nutrients->setColumnWidth(kNameColumn, kNameWidth);
    m_nutrients->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_nutrients, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QDialogButtonBox::Ok);
    m_ok->setObjectName("ok");
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("cancel");
    auto* help = buttons->addButton("Help >>", QDialogButtonBox::HelpRole);
    help->setObjectName("help");
    SetHelpButton(help);
    layout->addWidget(buttons);
    resize(520, 560);

    connect(buttons, &QDialogButtonBox::accepted, this, &CNutrientPropDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNutrientPropDlg::reject);
    // activated fires only on the user's choice, so the programmatic index changes in
    // FillCategories do not refill the sub-groups a second time.
    connect(m_category, &QComboBox::activated, this, &CNutrientPropDlg::FillSubCategories);
    connect(m_subCategory, &QComboBox::currentIndexChanged, this, [this](int index) { m_ok->setEnabled(index >= 0); });
    connect(m_portion, &QComboBox::activated, this, &CNutrientPropDlg::ChoosePortion);
    connect(m_weight, &QLineEdit::editingFinished, this, &CNutrientPropDlg::TakeWeight);
    if (m_portion->lineEdit() != nullptr) {
        connect(m_portion->lineEdit(), &QLineEdit::editingFinished, this, &CNutrientPropDlg::RenamePortion);
    }
    // ShowAmounts rewrites every amount cell, which also emits itemChanged. The m_filling guard
    // keeps those writes from being taken back as user input.
    connect(m_nutrients, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
        if (!m_filling && cell->column() == kAmountColumn) {
            TakeAmount(cell->row());
        }
    });
}

void CNutrientPropDlg::FillNutrients() {
    m_filling = true;
    const auto& nutrients = m_database.NutrientTable();
    m_nutrients->setRowCount(static_cast<int>(nutrients.size()));
    // For a USDA food only the last kEditableUsdaRows rows can be edited. For example, a table of
    // 50 nutrients gives firstEditable 48, so rows 48 and 49 are editable. For a user food the
    // result is 0, so every row is editable.
    const int firstEditable = IsUsdaItem() ? static_cast<int>(nutrients.size()) - kEditableUsdaRows : 0;
    int row = 0;
    for (const auto& [id, nutrient] : nutrients) {
        const bool editable = row >= firstEditable;
        auto* name = new QTableWidgetItem(Qt8(nutrient.name));
        // The nutrient id stored here is how ShowAmounts and TakeAmount find the nutrient of a
        // row.
        name->setData(Qt::UserRole, id);
        auto* unit = new QTableWidgetItem(Qt8(nutrient.unit));
        auto* amount = new QTableWidgetItem;
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QTableWidgetItem* cell : {name, unit, amount}) {
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (!editable) {
                cell->setForeground(QBrush(kFixedColor));
            }
        }
        if (editable) {
            amount->setFlags(amount->flags() | Qt::ItemIsEditable);
        }
        m_nutrients->setItem(row, kNameColumn, name);
        m_nutrients->setItem(row, kUnitColumn, unit);
        m_nutrients->setItem(row, kAmountColumn, amount);
        ++row;
    }
    m_filling = false;
}

void CNutrientPropDlg::FillCategories() {
    for (const auto& [id, group] : m_database.GroupTable()) {
        m_category->addItem(Qt8(group->Name()), DataOf(group.get()));
    }
    // Sorting moves each pointer with its name, so the findData below still finds the food's
    // group. If the food has no group, the index becomes -1 and the sub-group list stays empty.
    m_category->model()->sort(0);
    m_category->setCurrentIndex(m_category->findData(DataOf(m_database.GroupOf(m_item))));
    m_category->setEnabled(!IsUsdaItem());
    m_subCategory->setEnabled(!IsUsdaItem());
    FillSubCategories();
}

void CNutrientPropDlg::FillSubCategories() {
    m_subCategory->clear();
    const auto* group = ObjectOf<Nutrient::FoodGroup>(*m_category, m_category->currentIndex());
    if (group != nullptr) {
        for (const auto& [id, subGroup] : group->SubGroupTable()) {
            m_subCategory->addItem(Qt8(subGroup->Name()), DataOf(subGroup.get()));
        }
        m_subCategory->model()->sort(0);
    }
    // Only the food's own sub-group is chosen for the user; in another
    // category the user picks one before OK can be pressed.
    m_subCategory->setCurrentIndex(m_subCategory->findData(DataOf(m_database.SubGroupOf(m_item))));
    // An empty or unmatched sub-group list leaves the index at -1, which disables OK.
    m_ok->setEnabled(m_subCategory->currentIndex() >= 0);
}

void CNutrientPropDlg::FillPortions() {
    m_portion->clear();
    for (const std::string& entry : Nutrient::PortionValues::Entries(m_item)) {
        m_portion->addItem(Qt8(entry));
    }
    if (!IsUsdaItem()) {
        // The add entry is always last, and IsAddUnitEntry relies on that position.
        m_portion->addItem(kAddUnit);
    }
    m_portion->setCurrentIndex(Nutrient::PortionValues::CurrentEntry(m_item));
}

bool CNutrientPropDlg::IsAddUnitEntry(int entry) const {
    return !IsUsdaItem() && entry == m_portion->count() - 1;
}

// Entry 0 and the add entry have no measure. Any other entry n stands for measure n-1, so with
// measures {cup, slice} entry 2 gives the slice.
Nutrient::Measure* CNutrientPropDlg::SelectedMeasure() {
    const int entry = m_portion->currentIndex();
    if (entry <= 0 || IsAddUnitEntry(entry) || entry > static_cast<int>(m_item.Measures().size())) {
        return nullptr;
    }
    return m_item.MeasureAt(static_cast<std::size_t>(entry - 1));
}

double CNutrientPropDlg::SelectedGrams() const {
    const int entry = m_portion->currentIndex();
    const auto& measures = m_item.Measures();
    if (entry <= 0 || entry > static_cast<int>(measures.size())) {
        // Without a measure, amounts are shown for 100 g. This includes the add entry, whose index
        // lies past the measures.
        return 100.0;
    }
    return measures[static_cast<std::size_t>(entry - 1)].grams;
}

void CNutrientPropDlg::ChoosePortion(int entry) {
    // Remembered so that RenamePortion still knows the entry while the box is being edited and its
    // current index is -1.
    m_lastEntry = entry;
    if (IsAddUnitEntry(entry)) {
        // Choosing "[Add Unit]" creates a 100 g measure at once. Its entry is inserted at the add
        // entry's index, which pushes "[Add Unit]" down one place, so the chosen entry now names
        // the new measure.
        m_item.AddMeasure({"unit", 100.0});
        m_portion->insertItem(entry, "1 unit");
        m_portion->setCurrentIndex(entry);
    }
    m_weight->setEnabled(!IsUsdaItem() && SelectedMeasure() != nullptr);
    ShowWeight();
    ShowAmounts();
}

void CNutrientPropDlg::ShowWeight() {
    m_weight->setText(Qt8(Nutrient::Database::FormatValue(SelectedGrams(), 0)));
}

void CNutrientPropDlg::ShowAmounts() {
    m_filling = true;
    const double grams = SelectedGrams();
    for (int row = 0; row < m_nutrients->rowCount(); ++row) {
        const int id = m_nutrients->item(row, kNameColumn)->data(Qt::UserRole).toInt();
        // Values are kept per 100 g, so the factor is the portion weight over 100. For example, a
        // 240 g cup scales by 2.4.
        const std::string text = Nutrient::PortionValues::Cell(m_database, m_item, id, grams * 0.01);
        m_nutrients->item(row, kAmountColumn)->setText(Qt8(text));
    }
    m_filling = false;
}

bool CNutrientPropDlg::Refused(const std::optional<Nutrient::FoodItemInput::Refusal>& refusal) {
    if (refusal) {
        m_prompts.Message(refusal->message, PromptIcon::Warning);
    }
    return refusal.has_value();
}

void CNutrientPropDlg::TakeWeight() {
    Nutrient::Measure* measure = SelectedMeasure();
    if (measure == nullptr || IsUsdaItem()) {
        return;
    }
    // Starts from the current weight, so a refused entry leaves the measure as it was. ShowWeight
    // then overwrites the refused text in the field.
    double grams = measure->grams;
    const auto refusal = Nutrient::FoodItemInput::ReadWeight(m_weight->text().toStdString(), measure->name, grams);
    if (!Refused(refusal)) {
        measure->grams = grams;
    }
    ShowWeight();
    ShowAmounts();
}

void CNutrientPropDlg::RenamePortion() {
    const int entry = m_portion->currentIndex() >= 0 ? m_portion->currentIndex() : m_lastEntry;
    // Entry 0 is not a measure and cannot be renamed, so the typed text is replaced by the
    // original name.
    if (entry == 0) {
        m_portion->setEditText(m_portion->itemText(0));
        return;
    }
    if (entry < 0 || IsAddUnitEntry(entry) || entry > static_cast<int>(m_item.Measures().size())) {
        return;
    }
    QString name = m_portion->currentText().trimmed();
    // The list shows "1 cup"; the measure is named "cup".
    if (name.startsWith("1 ")) {
        name = name.mid(2).trimmed();
    }
    // The measures are edited in a copy and written back whole with SetMeasures.
    auto measures = m_item.Measures();
    auto& measure = measures[static_cast<std::size_t>(entry - 1)];
    if (name.toStdString() == measure.name) {
        return;
    }
    // Clearing the name deletes the measure and its entry, and the box falls back to entry 0.
    if (name.isEmpty()) {
        measures.erase(measures.begin() + entry - 1);
        m_item.SetMeasures(std::move(measures));
        m_portion->removeItem(entry);
        m_portion->setCurrentIndex(0);
        ChoosePortion(0);
        return;
    }
    measure.name = name.toStdString();
    m_item.SetMeasures(std::move(measures));
    m_portion->setItemText(entry, "1 " + name);
    m_portion->setCurrentIndex(entry);
}

void CNutrientPropDlg::TakeAmount(int row) {
    const int id = m_nutrients->item(row, kNameColumn)->data(Qt::UserRole).toInt();
    const std::string text = m_nutrients->item(row, kAmountColumn)->text().toStdString();
    // The typed amount is taken for the shown portion weight, not for 100 g. ShowAmounts then
    // redisplays every row, which restores the old text after a refusal.
    const auto refusal = Nutrient::FoodItemInput::SetAmount(m_database, m_item, id, text, SelectedGrams());
    Refused(refusal);
    ShowAmounts();
}

void CNutrientPropDlg::MoveToChosenSubGroup() {
    auto* chosen = ObjectOf<Nutrient::SubGroup>(*m_subCategory, m_subCategory->currentIndex());
    Nutrient::SubGroup* present = m_database.SubGroupOf(m_item);
    if (chosen == nullptr || chosen == present) {
        return;
    }
    // The food leaves its old sub-group before its code changes.
    if (present != nullptr) {
        present->RemoveItem(m_item);
    }
    m_item.SetSubGroupCode(chosen->Id());
    // A new food joins its sub-group when the database takes it.
    if (m_database.FindItem(m_item.Id()) == &m_item && chosen->FindItem(m_item.Id()) == nullptr) {
        chosen->AddItem(m_item);
    }
}

void CNutrientPropDlg::accept() {
    const std::string description = m_description->text().trimmed().toStdString();
    const auto refusal = Nutrient::FoodItemInput::CheckItem(m_item, description);
    if (Refused(refusal)) {
        return;
    }
    if (!IsUsdaItem()) {
        MoveToChosenSubGroup();
        m_item.SetName(description);
    }
    // Every accepted food, USDA or not, is marked as not shipped and reset to its first portion
    // entry. For a USDA food the name and sub-group are left untouched.
    m_item.SetShipped(false);
    m_item.SetCurrentMeasure(0);
    CGenericDlg::accept();
}

void CNutrientPropDlg::reject() {
    m_item.SetMeasures(m_measureCopy);
    // Every current value is removed first, so values added while the dialog was open do not
    // survive. The loop runs over a separate Values object, so removing entries does not disturb
    // it. The description and sub-group need no restoring, because only accept() takes them.
    for (const auto& [id, value] : Nutrient::FoodItem::Values(m_item.AllValues())) {
        m_item.RemoveValue(id);
    }
    for (const auto& [id, value] : m_valueCopy) {
        m_item.SetValue(id, value);
    }
    CGenericDlg::reject();
}
