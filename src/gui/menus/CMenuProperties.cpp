// Opening the menus of a date, moving between them, adding recipes, items and meals, and writing them back.
#include "gui/menus/CMenuProperties.h"

#include "core/app/WorkspaceMenus.h"
#include "core/menus/MenuEditing.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/platform/StringTable.h"
#include "gui/menus/CColTree.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* kAddCaption = "Add Menu";
constexpr const char* kModifyCaption = "Modify Menu";
constexpr const char* kPosition = "Modifying menu %1 of %2.";
constexpr const char* kClose = "Close";
constexpr int kRecipeRole = Qt::UserRole;
constexpr int kLinkTip = 608;

} // namespace

// The layout must exist before the recipe tree, ShowMenu and UpdateControls, which all use its
// widgets.
CMenuProperties::CMenuProperties(const WorkspaceMenus& menus, std::span<const std::unique_ptr<CRecipeBook>> books,
                                 const MenuDates::Date& date, bool forceNew, Profile& profile, QWidget* parent)
    : CMenuPropCommon(kTemplate, profile, MenuDates::Year(MenuDates::Today()), parent), m_position(new QLabel(this)),
      m_up(new QToolButton(this)), m_down(new QToolButton(this)), m_available(new QTreeWidget(this)),
      m_addRecipe(new QPushButton("<< &Add", this)), m_addItem(new QPushButton("New &Item", this)),
      m_addMeal(new QPushButton("New &Meal", this)), m_remove(new QPushButton("&Remove", this)),
      m_link(new QToolButton(this)), m_ok(new QPushButton("OK", this)), m_cancel(new QPushButton("Cancel", this)) {
    setObjectName("menuProperties");
    // Only pointers are kept: the workspace menus stay owned by the workspace and are edited in
    // place by WriteBack.
    m_menus = menus.MenusForDate(date);
    // With forceNew a new menu is added even when the date already has menus; the dialog owns it
    // in m_newMenu until TakeNewMenu.
    if (m_menus.empty() || forceNew) {
        m_newMenu = MenuEditing::NewMenuFor(date);
        // Putting the new menu first means index 0, the one shown at start, is the new menu.
        m_menus.insert(m_menus.begin(), m_newMenu.get());
    }
    setWindowTitle(m_newMenu ? kAddCaption : kModifyCaption);
    BuildLayout();
    BuildAvailableRecipes(books);
    ShowMenu();
    UpdateControls();
}

CMenuProperties::~CMenuProperties() = default;

void CMenuProperties::BuildLayout() {
    m_position->setObjectName("menuPosition");
    m_up->setObjectName("moveUp");
    m_up->setArrowType(Qt::UpArrow);
    m_down->setObjectName("moveDown");
    m_down->setArrowType(Qt::DownArrow);
    SetToolTip(m_up, "Modify the previous menu");
    SetToolTip(m_down, "Modify the next menu");
    m_available->setObjectName("availableRecipes");
    m_available->setHeaderHidden(true);
    m_addRecipe->setObjectName("addRecipe");
    m_addItem->setObjectName("addItem");
    m_addMeal->setObjectName("addMeal");
    m_remove->setObjectName("removeNode");
    m_ok->setObjectName("ok");
    m_cancel->setObjectName("cancel");
    SetToolTip(m_addRecipe, "Add recipe to selected meal");
    SetToolTip(m_addItem, "Add item to selected meal.");
    SetToolTip(m_addMeal, "Add Meal");
    SetToolTip(m_remove, "Remove selected recipe from meal");
    m_link->setObjectName("linkNutrients");
    m_link->setText("USDA...");
    m_link->setEnabled(false);
    SetToolTip(m_link, kLinkTip);

    auto* grid = new QGridLayout(this);
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(m_position);
    positionRow->addStretch();
    positionRow->addWidget(m_link);
    positionRow->addWidget(m_up);
    positionRow->addWidget(m_down);
    grid->addWidget(RuleRow(), 0, 0, 1, 3);
    grid->addLayout(positionRow, 1, 0, 1, 3);
    grid->addWidget(new QLabel("&Menu:", this), 2, 0);
    grid->addWidget(new QLabel("Available recipes:", this), 2, 2);
    grid->addWidget(&MenuTree(), 3, 0);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_addRecipe, m_addItem, m_addMeal, m_remove}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 3, 1);
    grid->addWidget(m_available, 3, 2);
    grid->addWidget(&Status(), 4, 0, 1, 3);
    auto* box = new QDialogButtonBox(this);
    box->addButton(m_ok, QDialogButtonBox::AcceptRole);
    box->addButton(m_cancel, QDialogButtonBox::RejectRole);
    grid->addWidget(box, 5, 0, 1, 3);
    grid->setRowStretch(3, 1);
    resize(760, 480);

    connect(m_ok, &QPushButton::clicked, this, &CMenuProperties::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CMenuProperties::reject);
    connect(m_up, &QToolButton::clicked, this, &CMenuProperties::MoveUp);
    connect(m_down, &QToolButton::clicked, this, &CMenuProperties::MoveDown);
    connect(m_addRecipe, &QPushButton::clicked, this, &CMenuProperties::AddSelectedRecipe);
    connect(m_addItem, &QPushButton::clicked, this, &CMenuProperties::AddSimpleItem);
    connect(m_addMeal, &QPushButton::clicked, this, &CMenuProperties::AddMeal);
    connect(m_remove, &QPushButton::clicked, this, &CMenuProperties::RemoveSelected);
    connect(m_link, &QToolButton::clicked, this, &CMenuProperties::LinkSimpleItems);
    connect(m_available, &QTreeWidget::itemDoubleClicked, this, [this] { AddSelectedRecipe(); });
    connect(&MenuTree(), &QTreeWidget::itemSelectionChanged, this, &CMenuProperties::UpdateControls);
    connect(&MenuTree(), &QTreeWidget::itemChanged, this, &CMenuProperties::UpdateControls);
    connect(m_available, &QTreeWidget::itemSelectionChanged, this, &CMenuProperties::UpdateControls);
}

// The open books as the Contents tree shows them, after a "Favorites" node
// with the favourite recipes of them all.
void CMenuProperties::BuildAvailableRecipes(std::span<const std::unique_ptr<CRecipeBook>> books) {
    // Created first, so Favorites stays at the top; each favourite recipe is listed both here and
    // under its chapter or book.
    auto* favorites = new QTreeWidgetItem(m_available, QStringList{"Favorites"});
    for (const auto& book : books) {
        auto* bookNode = new QTreeWidgetItem(m_available, QStringList{QString::fromStdString(book->Title())});
        for (const auto& chapter : book->Chapters()) {
            auto* chapterNode = new QTreeWidgetItem(bookNode, QStringList{QString::fromStdString(chapter->Title())});
            for (const auto& recipe : chapter->Recipes()) {
                AddRecipeNode(*chapterNode, *recipe);
                if (recipe->Favourite()) {
                    AddRecipeNode(*favorites, *recipe);
                }
            }
        }
        // Recipes held by the book outside any chapter follow the chapter nodes.
        for (const auto& recipe : book->Recipes()) {
            AddRecipeNode(*bookNode, *recipe);
            if (recipe->Favourite()) {
                AddRecipeNode(*favorites, *recipe);
            }
        }
    }
    favorites->setExpanded(true);
}

QTreeWidgetItem* CMenuProperties::AddRecipeNode(QTreeWidgetItem& parent, CRecipe& recipe) {
    auto* node = new QTreeWidgetItem(&parent, QStringList{QString::fromStdString(recipe.Title())});
    // The recipe's address is kept as an integer in the node; book, chapter and Favorites nodes
    // carry no such data.
    node->setData(0, kRecipeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&recipe)));
    return node;
}

CRecipe* CMenuProperties::SelectedRecipe() const {
    const QTreeWidgetItem* node = m_available->currentItem();
    if (node == nullptr || !node->isSelected()) {
        return nullptr;
    }
    // On a node without recipe data the empty QVariant yields 0, so selecting a book or chapter
    // gives a null recipe.
    return reinterpret_cast<CRecipe*>(node->data(0, kRecipeRole).value<quintptr>());
}

void CMenuProperties::ShowMenu() {
    // m_index stays in the range 0 to MenuCount() - 1, because MoveBy refuses any step outside it.
    const CSBMenu& menu = *m_menus[static_cast<std::size_t>(m_index)];
    ShowRule(menu.Rule());
    // The count shown is 1-based: index 1 of three menus reads "Modifying menu 2 of 3."
    m_position->setText(QString(kPosition).arg(m_index + 1).arg(m_menus.size()));
    // Hidden only when the new menu is the one menu, where a position says nothing.
    m_position->setVisible(!m_newMenu || m_menus.size() > 1);
    MenuTree().ShowMenu(menu);
}

void CMenuProperties::WriteBack() {
    // Writes the chosen rule and the tree's rows into the menu on display; for a new menu that is
    // m_newMenu itself.
    MenuEditing::WriteBack(*m_menus[static_cast<std::size_t>(m_index)], ChosenRule(), MenuTree().Rows());
}

void CMenuProperties::MoveBy(int step) {
    // With three menus, Up at index 0 or Down at index 2 gives a target out of range and nothing
    // happens.
    const int target = m_index + step;
    if (target < 0 || target >= MenuCount()) {
        return;
    }
    // The write comes before the index changes so the edits go to the menu being left, not the one
    // about to be shown.
    WriteBack();
    m_menusWritten = true;
    m_index = target;
    ShowMenu();
    // The menu left is written: there is nothing left to cancel.
    m_cancel->setEnabled(false);
    m_ok->setText(kClose);
    UpdateControls();
}

void CMenuProperties::UpdateControls() {
    UpdateStatus();
    const bool nodeSelected = MenuTree().currentItem() != nullptr && MenuTree().currentItem()->isSelected();
    m_remove->setEnabled(nodeSelected);
    // The status text is not empty whenever a tree node is selected; AddSelectedRecipe still
    // returns early unless SelectedMeal finds a meal.
    m_addRecipe->setEnabled(!Status().text().isEmpty() && SelectedRecipe() != nullptr);
    // With three menus, index 0 enables only Down and index 2 only Up; a single menu enables
    // neither.
    m_down->setEnabled(m_index < MenuCount() - 1);
    m_up->setEnabled(m_index > 0);
}

void CMenuProperties::AddSelectedRecipe() {
    CRecipe* recipe = SelectedRecipe();
    QTreeWidgetItem* meal = MenuTree().SelectedMeal();
    if (recipe == nullptr || meal == nullptr) {
        return;
    }
    CSBMeal::Item record;
    // The new item refers to the recipe chosen in the available tree.
    record.Relink(recipe);
    MenuTree().AddItem(*meal, record);
    meal->setExpanded(true);
    UpdateControls();
}

void CMenuProperties::AddSimpleItem() {
    QTreeWidgetItem* meal = MenuTree().SelectedMeal();
    if (meal == nullptr) {
        return;
    }
    CSBMeal::Item record;
    // A simple item has no recipe; its label is opened for editing at once so the user types its
    // text.
    record.kind = CSBMeal::Item::SimpleItem;
    QTreeWidgetItem* node = MenuTree().AddItem(*meal, record);
    meal->setExpanded(true);
    MenuTree().setCurrentItem(node);
    MenuTree().editItem(node, CColTree::kLabelColumn);
}

void CMenuProperties::AddMeal() {
    // New meals start with the label "Meal", opened for editing straight away.
    QTreeWidgetItem* node = MenuTree().AddMeal("Meal");
    MenuTree().setCurrentItem(node);
    MenuTree().editItem(node, CColTree::kLabelColumn);
}

void CMenuProperties::RemoveSelected() {
    QTreeWidgetItem* node = MenuTree().currentItem();
    if (node == nullptr || !node->isSelected()) {
        return;
    }
    // Deleting a tree item also removes its children, so removing a meal removes its items with
    // it.
    delete node;
    UpdateControls();
}

void CMenuProperties::SetLinker(Linker linker) {
    m_linker = std::move(linker);
    // An empty function disables the link button, so LinkSimpleItems is not reached from it.
    m_link->setEnabled(static_cast<bool>(m_linker));
}

// The simple items become ingredients for the dialog: the count is the
// amount, the portion in parentheses the unit, the rest the food.
void CMenuProperties::LinkSimpleItems() {
    const std::vector<QTreeWidgetItem*> nodes = MenuTree().SimpleItemNodes();
    if (!m_linker || nodes.empty()) {
        return;
    }
    std::vector<std::unique_ptr<CIngredient>> ingredients;
    std::vector<CIngredient*> list;
    int start = 0;
    for (QTreeWidgetItem* node : nodes) {
        CSBMeal::Item label;
        // The item is used only to split the row's label into portion and display name.
        label.text = node->text(CColTree::kLabelColumn).toStdString();
        ingredients.push_back(std::make_unique<CIngredient>(node->text(CColTree::kCountColumn).toStdString(),
                                                            label.Portion(), label.DisplayName(),
                                                            MenuTree().RecordOf(*node)->foodLink));
        list.push_back(ingredients.back().get());
        // start ends as the position of the current item among the simple items, or 0 when it is
        // none of them: a current item that is the third simple item gives 2.
        start = node == MenuTree().currentItem() ? static_cast<int>(list.size()) - 1 : start;
    }
    // The ingredients live in this method, so the pointers in list stay valid through the call.
    m_linker(list, start);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Nodes and ingredients share positions, so each node gets back the link its own
        // ingredient holds after the dialog.
        MenuTree().SetFoodLink(*nodes[i], ingredients[i]->Link());
    }
}

void CMenuProperties::accept() {
    // Only OK writes the menu on display; Cancel closes without it, though menus already left
    // through MoveBy stay written.
    WriteBack();
    CMenuPropCommon::accept();
}

std::unique_ptr<CSBMenu> CMenuProperties::TakeNewMenu() {
    if (m_newMenu) {
        // The flag keeps IsNewMenu true after ownership has moved out; for a date's own menus this
        // returns null.
        m_newMenuTaken = true;
    }
    return std::move(m_newMenu);
}
