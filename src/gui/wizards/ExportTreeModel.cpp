// Walking books, chapters and recipes as a Qt tree and turning check boxes into export marks.
#include "gui/wizards/ExportTreeModel.h"

#include "core/exporting/ExportMarks.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"

#include <algorithm>

namespace {

// Copies the raw pointers in their owned order; ownership stays with the book or chapter.
template <class T>
void AppendAll(std::vector<CRecipeObj*>& nodes, const std::vector<std::unique_ptr<T>>& owned) {
    for (const auto& node : owned) {
        nodes.push_back(node.get());
    }
}

// This must agree with Children: a book has the root as parent, a recipe in a chapter has that
// chapter, and a chapter or a recipe outside any chapter has its book; otherwise IndexOf would not
// find the node among its siblings.
CRecipeObj* ParentOf(const CRecipeObj* node) {
    if (node->Kind() == NodeKind::Book) {
        return nullptr;
    }
    if (node->Kind() == NodeKind::Recipe) {
        if (CRecipeChapter* chapter = static_cast<const CRecipe*>(node)->Chapter()) {
            return chapter;
        }
    }
    return node->OwningBook();
}

} // namespace

ExportTreeModel::ExportTreeModel(std::vector<CRecipeBook*> books, QObject* parent)
    : QAbstractItemModel(parent), m_books(std::move(books)) {}

// A book lists its chapters first, then the recipes outside any chapter, as
// the Contents tree does.
std::vector<CRecipeObj*> ExportTreeModel::Children(const CRecipeObj* node) const {
    std::vector<CRecipeObj*> children;
    // A null node is the invisible root, whose children are the open books.
    if (node == nullptr) {
        children.assign(m_books.begin(), m_books.end());
    } else if (const auto* book = dynamic_cast<const CRecipeBook*>(node)) {
        AppendAll(children, book->Chapters());
        AppendAll(children, book->Recipes());
    } else if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(node)) {
        AppendAll(children, chapter->Recipes());
    }
    return children;
}

// internalPointer holds the CRecipeObj given to createIndex in index and IndexOf.
CRecipeObj* ExportTreeModel::Node(const QModelIndex& index) const {
    return index.isValid() ? static_cast<CRecipeObj*>(index.internalPointer()) : nullptr;
}

// The child list is rebuilt on every call, so each lookup costs time in the number of siblings.
QModelIndex ExportTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) {
        return {};
    }
    const auto children = Children(Node(parent));
    if (static_cast<std::size_t>(row) >= children.size()) {
        return {};
    }
    return createIndex(row, 0, children[static_cast<std::size_t>(row)]);
}

QModelIndex ExportTreeModel::IndexOf(CRecipeObj* node) const {
    if (node == nullptr) {
        return {};
    }
    // Example: in a book with two chapters, the first recipe outside any chapter is third among
    // the siblings, so its index has row 2.
    const auto siblings = Children(ParentOf(node));
    const auto found = std::find(siblings.begin(), siblings.end(), node);
    return found == siblings.end() ? QModelIndex() : createIndex(static_cast<int>(found - siblings.begin()), 0, node);
}

QModelIndex ExportTreeModel::parent(const QModelIndex& child) const {
    const CRecipeObj* node = Node(child);
    // The parent's row is found by searching the grandparent's children, so a chapter or book gets
    // its real row, not 0.
    return node == nullptr ? QModelIndex() : IndexOf(ParentOf(node));
}

int ExportTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children; the tree has that single column.
    if (parent.column() > 0) {
        return 0;
    }
    return static_cast<int>(Children(Node(parent)).size());
}

int ExportTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ExportTreeModel::data(const QModelIndex& index, int role) const {
    const CRecipeObj* node = Node(index);
    if (node == nullptr) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(node->Title());
    }
    if (role == Qt::CheckStateRole) {
        return ExportMarks::IsMarked(*node) ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

bool ExportTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    CRecipeObj* node = Node(index);
    if (node == nullptr || role != Qt::CheckStateRole) {
        return false;
    }
    const bool wanted = value.toInt() == Qt::Checked;
    // Toggle runs only when the wanted state differs from the mark, so setting the same state
    // twice does not flip it back.
    if (wanted != ExportMarks::IsMarked(*node)) {
        ExportMarks::Toggle(*node, m_checkChildren);
    }
    // A click reaches parents and children, so every box is announced again.
    AnnounceAllMarks({});
    emit marksChanged();
    return true;
}

// Depth first: one dataChanged for each run of siblings, then the same for each child; recipes
// have no rows and end the recursion.
void ExportTreeModel::AnnounceAllMarks(const QModelIndex& parent) {
    const int rows = rowCount(parent);
    if (rows == 0) {
        return;
    }
    emit dataChanged(index(0, 0, parent), index(rows - 1, 0, parent), {Qt::CheckStateRole});
    for (int row = 0; row < rows; ++row) {
        AnnounceAllMarks(index(row, 0, parent));
    }
}

Qt::ItemFlags ExportTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

// Asks ExportMarks over all the books instead of walking the tree rows.
bool ExportTreeModel::AnyMarked() const {
    return ExportMarks::AnyMarked(m_books);
}
