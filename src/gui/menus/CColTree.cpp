// Filling the menu tree, refusing to rename recipes, and reading the meals and items back.
#include "gui/menus/CColTree.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

// Each node stores, under this role in its label column, an index into `m_records`; a meal stores
// -1.
constexpr int kRecordRole = Qt::UserRole;
constexpr int kCountWidth = 30;

// A recipe item's title is the recipe's: only its count may be typed over.
class MenuTreeDelegate : public QStyledItemDelegate {
public:
    // Parenting the delegate to the tree makes the tree own and delete it.
    MenuTreeDelegate(CColTree& tree) : QStyledItemDelegate(&tree), m_tree(tree) {}

    // Returning `nullptr` means no editor opens. A meal's count cell cannot be edited, and neither
    // can the label of any item that is not a simple item.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const QTreeWidgetItem* node = m_tree.itemFromIndex(index);
        if (node == nullptr) {
            return nullptr;
        }
        const CSBMeal::Item* record = m_tree.RecordOf(*node);
        // `RecordOf` also gives null for an item whose index is out of range, so such a node is
        // handled as a meal here.
        const bool meal = record == nullptr;
        if (index.column() == CColTree::kCountColumn && meal) {
            return nullptr;
        }
        if (index.column() == CColTree::kLabelColumn && !meal && record->kind != CSBMeal::Item::SimpleItem) {
            return nullptr;
        }
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    CColTree& m_tree;
};

} // namespace

CColTree::CColTree(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(2);
    setHeaderHidden(true);
    // With the last section not stretching, the label column takes the spare width and the count
    // column keeps `kCountWidth`.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(kLabelColumn, QHeaderView::Stretch);
    header()->resizeSection(kCountColumn, kCountWidth);
    setItemDelegate(new MenuTreeDelegate(*this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed);
}

void CColTree::ShowMenu(const CSBMenu& menu) {
    clear();
    // The records are cleared together with the nodes, so the stored indexes start again at 0.
    m_records.clear();
    for (const auto& meal : menu.Meals()) {
        QTreeWidgetItem* node = AddMeal(QString::fromStdString(meal->Name()));
        for (const CSBMeal::Item& item : MenuEditing::ItemsByKind(*meal)) {
            AddItem(*node, item);
        }
        node->setExpanded(true);
    }
    if (topLevelItemCount() > 0) {
        setCurrentItem(topLevelItem(0));
    }
}

QTreeWidgetItem* CColTree::AddMeal(const QString& name) {
    auto* node = new QTreeWidgetItem(this, QStringList{name, QString()});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    node->setData(kLabelColumn, kRecordRole, -1);
    return node;
}

QTreeWidgetItem* CColTree::AddItem(QTreeWidgetItem& meal, const CSBMeal::Item& record) {
    // A deque's `push_back` keeps references to earlier elements valid, so pointers returned by
    // `RecordOf` survive later additions. The new node's index is the size minus one, e.g. 2 for
    // the third record.
    m_records.push_back(record);
    auto* node =
        new QTreeWidgetItem(&meal, QStringList{QString::fromStdString(record.text), QString::number(record.count)});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    node->setData(kLabelColumn, kRecordRole, static_cast<int>(m_records.size() - 1));
    return node;
}

bool CColTree::IsMeal(const QTreeWidgetItem& node) const {
    return node.parent() == nullptr;
}

const CSBMeal::Item* CColTree::RecordOf(const QTreeWidgetItem& node) const {
    // A meal's stored -1, or any index past the records, gives null.
    const int index = node.data(kLabelColumn, kRecordRole).toInt();
    if (index < 0 || static_cast<std::size_t>(index) >= m_records.size()) {
        return nullptr;
    }
    return &m_records[static_cast<std::size_t>(index)];
}

std::vector<QTreeWidgetItem*> CColTree::SimpleItemNodes() const {
    std::vector<QTreeWidgetItem*> nodes;
    for (int m = 0; m < topLevelItemCount(); ++m) {
        QTreeWidgetItem* mealNode = topLevelItem(m);
        for (int i = 0; i < mealNode->childCount(); ++i) {
            const CSBMeal::Item* record = RecordOf(*mealNode->child(i));
            if (record != nullptr && record->kind == CSBMeal::Item::SimpleItem) {
                nodes.push_back(mealNode->child(i));
            }
        }
    }
    return nodes;
}

void CColTree::SetFoodLink(const QTreeWidgetItem& node, std::int32_t link) {
    const int index = node.data(kLabelColumn, kRecordRole).toInt();
    // An out-of-range index, as on a meal node, is ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < m_records.size()) {
        m_records[static_cast<std::size_t>(index)].foodLink = link;
    }
}

QTreeWidgetItem* CColTree::SelectedMeal() const {
    QTreeWidgetItem* node = currentItem();
    // The current item counts only while it is also selected.
    if (node == nullptr || !node->isSelected()) {
        return nullptr;
    }
    return IsMeal(*node) ? node : node->parent();
}

std::vector<MenuEditing::MealRows> CColTree::Rows() const {
    std::vector<MenuEditing::MealRows> meals;
    for (int m = 0; m < topLevelItemCount(); ++m) {
        const QTreeWidgetItem* mealNode = topLevelItem(m);
        MenuEditing::MealRows rows{mealNode->text(kLabelColumn).toStdString(), {}};
        for (int i = 0; i < mealNode->childCount(); ++i) {
            const QTreeWidgetItem* node = mealNode->child(i);
            const CSBMeal::Item* record = RecordOf(*node);
            if (record == nullptr) {
                continue;
            }
            // Recipe items keep the record's text and recipe. A simple item takes its label as
            // typed and drops any recipe pointer.
            CSBMeal::Item item = *record;
            if (item.kind == CSBMeal::Item::SimpleItem) {
                item.text = node->text(kLabelColumn).toStdString();
                item.recipe = nullptr;
            }
            // The old count is passed as the fallback for count text that does not parse.
            item.count = MenuEditing::ReadCount(node->text(kCountColumn).toStdString(), item.count);
            rows.items.push_back(item);
        }
        meals.push_back(std::move(rows));
    }
    return meals;
}
