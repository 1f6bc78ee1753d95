// The Contents tree: building and following it, renaming, sorting, deleting, context menu, drag and drop.
#include "gui/navigation/CContentsPP.h"

#include "core/commands/CommandIds.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/StringTable.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/controls/CIconList.h"
#include "gui/controls/CProgressBar.h"
#include "gui/menus/ContentsMenuTree.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// This is the same role as MenuTreeItems::kObjectRole, so book items and menu items keep their
// objects under one role, and ObjectOf reads both.
constexpr int kObjectRole = Qt::UserRole;
constexpr int kStringBuildingList = 284;
// The bar moves after this many top-level recipes; chapters move it each.
constexpr int kProgressStride = 256;

// Menu 130, the Contents tree's context menu.
constexpr CCmdPP::MenuEntry kEditEntries[] = {
    {"Sort Items", CommandId::kSortItems},     {"Cut", CContentsPP::kCutItem},
    {"Copy", CContentsPP::kCopyItem},          {"Paste", CContentsPP::kPasteItem},
    {"&Delete  Ctrl+Del", CommandId::kDelete}, {"&Rename  F2", CommandId::kRename},
};
// The entries of the context menu's New submenu.
constexpr CCmdPP::MenuEntry kNewEntries[] = {
    {"&Recipe...", CommandId::kNewRecipe},
    {"&Chapter...", CommandId::kNewChapter},
    {"&Book...", CommandId::kNewBook},
    {"&Menu...", CommandId::kNewMenu},
    {"&Shopping List Item", CommandId::kNewShoppingListItem},
};

// Counts one for each book, each chapter and each recipe, whether the recipe is loose or in a
// chapter. For example, a book with 2 chapters of 3 recipes each and 5 loose recipes counts 1 + 2
// + 5 + 6 = 14.
int CountItems(const WorkspaceBooks::List& books) {
    int count = 0;
    for (const auto& book : books) {
        count += 1 + static_cast<int>(book->Chapters().size() + book->Recipes().size());
        for (const auto& chapter : book->Chapters()) {
            count += static_cast<int>(chapter->Recipes().size());
        }
    }
    return count;
}

// Where an object's node sits among its parent's children: the chapters
// first, then the recipes outside any chapter.
int PositionOf(const CRecipeObj& object) {
    // The object is found by comparing pointers. An object that is not in the list gives the
    // list's size.
    const auto indexIn = [&](const auto& items) {
        const auto found =
            std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.get() == &object; });
        return static_cast<int>(found - items.begin());
    };
    // A chapter's position is its index among its book's chapters.
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(&object)) {
        return indexIn(chapter->Book()->Chapters());
    }
    const auto& recipe = dynamic_cast<const CRecipe&>(object);
    if (recipe.Chapter() != nullptr) {
        return indexIn(recipe.Chapter()->Recipes());
    }
    // A loose recipe comes after all the chapters. For example, with 3 chapters, loose recipe
    // index 2 is at position 5.
    return static_cast<int>(recipe.Book()->Chapters().size()) + indexIn(recipe.Book()->Recipes());
}

CRecipeObj* HolderOf(const CRecipeObj& object) {
    if (const auto* recipe = dynamic_cast<const CRecipe*>(&object)) {
        // A recipe is held by its chapter when it has one, and otherwise by its book. Anything
        // else is held by its owning book.
        return recipe->Chapter() != nullptr ? static_cast<CRecipeObj*>(recipe->Chapter()) : recipe->Book();
    }
    return object.OwningBook();
}

QString WithoutModifiedMark(QString text) {
    // Only a mark at the very end is removed.
    if (text.endsWith(CContentsPP::kModifiedMark)) {
        text.chop(static_cast<int>(std::char_traits<char>::length(CContentsPP::kModifiedMark)));
    }
    return text;
}

// The label editor starts from the name alone, without the mark of unsaved changes.
class LabelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The base class fills in the shown label, and the mark is then cut from it. A rename
        // therefore never makes the mark part of the title.
        QStyledItemDelegate::setEditorData(editor, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(WithoutModifiedMark(edit->text()));
        }
    }
};

} // namespace

// m_menuTree is built over m_tree, so it connects to the tree's signals before this page's own
// connections below.
CContentsPP::CContentsPP(CSavorbridgeDoc& doc, QWidget* parent)
    : CCmdPP(kTemplateId, parent), m_doc(doc), m_tree(new QTreeWidget(this)),
      m_menuTree(new ContentsMenuTree(doc, *m_tree)) {
    setObjectName("contentsPage");
    setWindowTitle("&Contents");
    m_tree->setObjectName("contentsTree");
    m_tree->setHeaderHidden(true);
    m_tree->setIconSize(QSize(CIconList::kWidth, CIconList::kHeight));
    m_tree->setUniformRowHeights(true);
    // Editing starts by the edit key or by clicking an already selected item. Double-click stays
    // free for display or properties.
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setItemDelegate(new LabelDelegate(m_tree));
    // The viewport gets mouse events and tooltips, and the tree itself gets key presses.
    // eventFilter tells the two apart by the watched object.
    m_tree->viewport()->installEventFilter(this);
    m_tree->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CContentsPP::OnCurrentItemChanged);
    connect(m_tree, &QTreeWidget::itemChanged, this, &CContentsPP::OnItemChanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CContentsPP::OnItemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { OnExpandedChanged(item, true); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { OnExpandedChanged(item, false); });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CContentsPP::ShowContextMenu);
    connect(&m_doc, &CSavorbridgeDoc::booksChanged, this, &CContentsPP::BuildTree);
    connect(&m_doc, &CSavorbridgeDoc::objectChanged, this, &CContentsPP::Relabel);
    connect(&m_doc, &CSavorbridgeDoc::bookClosing, this, &CContentsPP::RemoveBook);
    connect(&m_doc, &CSavorbridgeDoc::objectAdded, this, &CContentsPP::InsertObject);
    connect(&m_doc, &CSavorbridgeDoc::objectDeleting, this, &CContentsPP::RemoveObject);
    // A reorder rebuilds the whole tree, while a single new chapter or recipe is inserted by
    // InsertObject.
    connect(&m_doc, &CSavorbridgeDoc::objectsReordered, this, &CContentsPP::BuildTree);
    connect(&m_doc, &CSavorbridgeDoc::displayRequested, this, &CContentsPP::FollowDisplay);
    BuildTree();
}

CContentsPP::~CContentsPP() = default;

// The progress bar lets the window paint while the tree fills, and whatever
// runs then may ask for the tree again: that request is served afterwards.
void CContentsPP::BuildTree() {
    // A call made during a fill only sets the flag. The loop then fills again until a whole fill
    // passes with no new request.
    if (m_building) {
        m_buildAgain = true;
        return;
    }
    m_building = true;
    do {
        m_buildAgain = false;
        FillTree();
    } while (m_buildAgain);
    m_building = false;
}

void CContentsPP::FillTree() {
    std::vector<CRecipeBook*> books;
    for (const auto& book : m_doc.Books().All()) {
        books.push_back(book.get());
    }
    auto* window = qobject_cast<QMainWindow*>(this->window());
    std::unique_ptr<CProgressBar> progress;
    // Without a main window there is no bar, and advance in NewBookSubtree does nothing.
    if (window != nullptr) {
        progress = std::make_unique<CProgressBar>(
            window->statusBar(), QString::fromStdString(StringTable::List(kStringBuildingList).at(kBuildingContents)),
            CountItems(m_doc.Books().All()));
    }
    // clear() deletes every item, so the pointers a drag holds must be dropped first.
    CancelDrag();
    // While quiet, OnCurrentItemChanged and OnItemChanged ignore the tree's signals, so filling
    // neither displays nor renames anything.
    m_quiet = true;
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    // NewItem sets this to the node of an object with the current state. If there are several such
    // objects, the last one made wins.
    m_flagged = nullptr;
    for (CRecipeBook* book : books) {
        m_tree->addTopLevelItem(NewBookSubtree(*book, progress.get()));
    }
    // Expansion is set once the items are in the tree, since an item expands only within its view.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        ApplyExpanded(*m_tree->topLevelItem(i));
    }
    // m_current is set directly, without MakeCurrent, so no object's state changes and the editing
    // object is not told.
    m_current = ObjectOf(m_flagged);
    m_tree->setCurrentItem(m_flagged);
    // clear() removed the menu subtree too. Rebuilding it here puts it after all the books.
    m_menuTree->Rebuild();
    m_tree->setUpdatesEnabled(true);
    m_quiet = false;
    if (m_flagged != nullptr) {
        m_tree->scrollToItem(m_flagged);
    }
}

// A book's nodes are made apart from the tree and added in one go, which is
// what keeps a book of thousands of recipes quick to show.
QTreeWidgetItem* CContentsPP::NewBookSubtree(CRecipeBook& book, CProgressBar* progress) {
    const auto advance = [progress](int items) {
        if (progress != nullptr) {
            progress->SetPos(progress->Position() + items);
        }
    };
    QTreeWidgetItem* bookItem = NewItem(book);
    QList<QTreeWidgetItem*> children;
    children.reserve(static_cast<qsizetype>(book.ChildCount()));
    for (const auto& chapter : book.Chapters()) {
        children.append(NewSubtree(*chapter));
        advance(1 + static_cast<int>(chapter->Recipes().size()));
    }
    for (const auto& recipe : book.Recipes()) {
        children.append(NewItem(*recipe));
        // children also holds the chapters. For example, with 2 chapters, the 254th loose recipe
        // makes 256 and advances the bar.
        if (children.size() % kProgressStride == 0) {
            advance(kProgressStride);
        }
    }
    bookItem->addChildren(children);
    // This is the one counted for the book itself.
    advance(1);
    return bookItem;
}

QTreeWidgetItem* CContentsPP::NewSubtree(CRecipeObj& object) {
    QTreeWidgetItem* item = NewItem(object);
    if (auto* chapter = dynamic_cast<CRecipeChapter*>(&object)) {
        QList<QTreeWidgetItem*> recipes;
        recipes.reserve(static_cast<qsizetype>(chapter->Recipes().size()));
        for (const auto& recipe : chapter->Recipes()) {
            recipes.append(NewItem(*recipe));
        }
        item->addChildren(recipes);
    }
    return item;
}

QTreeWidgetItem* CContentsPP::NewItem(CRecipeObj& object) {
    auto* item = new QTreeWidgetItem;
    // The pointer is stored as a CObject, as menu items store theirs. ObjectOf then casts back
    // through CObject before asking for a CRecipeObj.
    item->setData(0, kObjectRole, QVariant::fromValue(static_cast<void*>(static_cast<CObject*>(&object))));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setIcon(0, IconFor(object));
    UpdateLabel(*item);
    // FillTree uses this to select the object that was current before the rebuild.
    if (object.HasState(CSBState::kCurrent)) {
        m_flagged = item;
    }
    return item;
}

// The selected image of the default book, chapter and recipe pictures is the
// open book, the selected chapter and the selected recipe.
const QIcon& CContentsPP::IconFor(const CRecipeObj& object) {
    // Icons are cached by id, so many recipes share one QIcon instead of loading it per node.
    const int id = object.EffectiveIcon(m_doc.Settings().DefaultIcon(static_cast<int>(object.Kind())));
    auto found = m_icons.find(id);
    if (found == m_icons.end()) {
        found = m_icons.emplace(id, CIconList::Global().NodeIcon(id)).first;
    }
    return found->second;
}

void CContentsPP::ApplyExpanded(QTreeWidgetItem& item) {
    const CRecipeObj* object = ObjectOf(&item);
    // Recipes have no children, so the recursion stops there. Items without a book object, such as
    // the menu subtree, are skipped along with everything below them.
    if (object == nullptr || object->Kind() == NodeKind::Recipe) {
        return;
    }
    item.setExpanded(object->HasState(CSBState::kExpanded));
    for (int i = 0; i < item.childCount(); ++i) {
        ApplyExpanded(*item.child(i));
    }
}

void CContentsPP::SelectFirstItem(bool display) {
    QTreeWidgetItem* first = m_tree->topLevelItem(0);
    if (first == nullptr) {
        return;
    }
    SelectQuietly(first);
    // Selecting quietly does not display, so display happens only when asked.
    if (display) {
        m_doc.Display(m_current);
    }
}

void CContentsPP::SelectQuietly(QTreeWidgetItem* item) {
    // The old quiet flag is restored, so a call made inside another quiet section does not end it
    // early.
    const bool quiet = m_quiet;
    m_quiet = true;
    m_tree->setCurrentItem(item);
    m_quiet = quiet;
    // MakeCurrent still runs. The quiet flag only skips the handler, which would otherwise also
    // display.
    MakeCurrent(ObjectOf(item));
    if (item != nullptr) {
        m_tree->scrollToItem(item);
    }
}

// The commands of the tree act on its selection, so the selection follows what
// the page shows: a recipe reached by a link on a chapter's page is the one
// Delete and Properties act on, and with nothing shown nothing is selected.
void CContentsPP::FollowDisplay(CObject* item) {
    auto* object = dynamic_cast<CRecipeObj*>(item);
    // A day, a menu or a recipe chosen among the menus stays selected there.
    const QTreeWidgetItem* selected = m_tree->currentItem();
    // Returns when the selection is in the menu subtree and either the shown thing is no book
    // object or it is the selected item's own object.
    if (m_menuTree->Holds(selected) && (object == nullptr || ObjectOf(selected) == object)) {
        return;
    }
    QTreeWidgetItem* treeItem = object != nullptr ? FindItem(object) : nullptr;
    // Nothing to do when the item is already current and already the current object. This also
    // covers nothing shown, nothing selected and no current object.
    if (treeItem == m_tree->currentItem() && ObjectOf(treeItem) == m_current) {
        return;
    }
    // The shown thing is not a book object, or it has no node: the selection and the current
    // object are both cleared.
    if (treeItem == nullptr) {
        const bool quiet = m_quiet;
        m_quiet = true;
        m_tree->setCurrentItem(nullptr);
        m_tree->clearSelection();
        m_quiet = quiet;
        MakeCurrent(nullptr);
        return;
    }
    SelectQuietly(treeItem);
}

// At most the one object set here carries kCurrent. The editing object is told every time, null
// included.
void CContentsPP::MakeCurrent(CRecipeObj* object) {
    if (m_current != nullptr) {
        m_current->SetState(CSBState::kCurrent, false);
    }
    m_current = object;
    if (object != nullptr) {
        object->SetState(CSBState::kCurrent, true);
    }
    m_doc.Editing().SetCurrentObject(object);
}

// The items point into the book, so they go before it does.
void CContentsPP::RemoveBook(CRecipeBook* book) {
    RemoveObject(book);
}

// Deleting a node also deletes everything below it. The current object may have been among them.
void CContentsPP::RemoveObject(CRecipeObj* object) {
    QTreeWidgetItem* item = FindItem(object);
    if (item == nullptr) {
        return;
    }
    const bool wasCurrent = m_tree->currentItem() == item;
    CancelDrag();
    m_quiet = true;
    delete item;
    m_quiet = false;
    // m_current is cleared directly, not through MakeCurrent, so no state is written to an object
    // that is going away.
    if (m_current != nullptr && FindItem(m_current) == nullptr) {
        m_current = nullptr;
    }
    // After the deletion Qt moves the current item elsewhere, but the handler was quiet. The new
    // item is selected and made current here.
    if (wasCurrent) {
        QTreeWidgetItem* next = m_tree->currentItem();
        if (next != nullptr) {
            next->setSelected(true);
        }
        MakeCurrent(ObjectOf(next));
    }
}

// A single new chapter or recipe gets its node without rebuilding the tree.
void CContentsPP::InsertObject(CRecipeObj* object) {
    // Books come through booksChanged, which rebuilds the tree.
    if (object == nullptr || object->Kind() == NodeKind::Book) {
        return;
    }
    // A rebuild that ran first already shows it; it only needs selecting.
    if (QTreeWidgetItem* shown = FindItem(object)) {
        SelectQuietly(shown);
        return;
    }
    // Without a node for the holder nothing is added.
    QTreeWidgetItem* parent = FindItem(HolderOf(*object));
    if (parent == nullptr) {
        return;
    }
    m_quiet = true;
    QTreeWidgetItem* item = NewSubtree(*object);
    // PositionOf gives the index among the parent's children, with the chapters first, matching
    // the order FillTree uses.
    parent->insertChild(PositionOf(*object), item);
    parent->setExpanded(true);
    ApplyExpanded(*item);
    m_quiet = false;
    SelectQuietly(item);
}

void CContentsPP::UpdateLabel(QTreeWidgetItem& item) {
    const CRecipeObj* object = ObjectOf(&item);
    // Called only on items that hold a book object.
    QString label = QString::fromStdString(object->Title());
    if (object->Kind() == NodeKind::Book && object->OwningBook()->Modified()) {
        label += kModifiedMark;
    }
    // setText emits itemChanged, and the quiet flag keeps OnItemChanged from taking that for a
    // rename.
    const bool quiet = m_quiet;
    m_quiet = true;
    item.setText(0, label);
    m_quiet = quiet;
}

// Changing a chapter or recipe can change its book's modified mark, so the book's label is
// refreshed too.
void CContentsPP::Relabel(CRecipeObj* object) {
    if (QTreeWidgetItem* item = FindItem(object)) {
        UpdateLabel(*item);
    }
    if (CRecipeBook* book = object != nullptr ? object->OwningBook() : nullptr) {
        if (QTreeWidgetItem* bookItem = FindItem(book)) {
            UpdateLabel(*bookItem);
        }
    }
}

QTreeWidgetItem* CContentsPP::FindItem(const CRecipeObj* object) const {
    if (object == nullptr) {
        return nullptr;
    }
    // Walks every item in order, menu subtree included. The cost grows with the size of the tree
    // on every call.
    for (QTreeWidgetItemIterator it(m_tree); *it != nullptr; ++it) {
        if (ObjectOf(*it) == object) {
            return *it;
        }
    }
    return nullptr;
}

CRecipeObj* CContentsPP::ObjectOf(const QTreeWidgetItem* item) {
    if (item == nullptr) {
        return nullptr;
    }
    // Gives null for an item with nothing stored, and for menu items whose object is no
    // CRecipeObj.
    return dynamic_cast<CRecipeObj*>(static_cast<CObject*>(item->data(0, kObjectRole).value<void*>()));
}

CObject* CContentsPP::SelectedItem() const {
    return m_current;
}

// Editing may start on a book, or on a node below one that shows an object;
// without a current object only on the nodes just below the top.
bool CContentsPP::CanRename() const {
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (item == nullptr) {
        return false;
    }
    if (m_current != nullptr) {
        // With a current object: a top-level item needs an object, which is a book; any other item
        // needs an object on its parent. For example, a recipe in a chapter qualifies through the
        // chapter. Without a current object, only items whose parent is a top-level item qualify.
        return item->parent() == nullptr ? ObjectOf(item) != nullptr : ObjectOf(item->parent()) != nullptr;
    }
    return item->parent() != nullptr && item->parent()->parent() == nullptr;
}

void CContentsPP::Rename() {
    if (CanRename()) {
        m_tree->editItem(m_tree->currentItem());
    }
}

void CContentsPP::OnCurrentItemChanged(QTreeWidgetItem* item) {
    if (m_quiet) {
        return;
    }
    // Runs for menu subtree items too. Their ObjectOf is null, so nothing is displayed here, and
    // ContentsMenuTree handles them.
    MakeCurrent(ObjectOf(item));
    if (m_current != nullptr && m_doc.Settings().m_singleClickDisplay == 1) {
        m_doc.Display(m_current);
    }
}

void CContentsPP::OnItemChanged(QTreeWidgetItem* item) {
    CRecipeObj* object = ObjectOf(item);
    if (m_quiet || object == nullptr) {
        return;
    }
    const QString text = WithoutModifiedMark(item->text(0));
    // An empty or unchanged name only puts the label back, mark included.
    if (text.trimmed().isEmpty() || text.toStdString() == object->Title()) {
        UpdateLabel(*item);
        return;
    }
    // The edit starts before SetTitle, so undo keeps the old title.
    WorkspaceUndo::Edit edit = WorkspaceUndo::BeginEdit(*object, UndoCommand::Describe("Rename", *object));
    object->SetTitle(text.toStdString());
    m_doc.MarkChanged(*object);
    m_doc.Undo().EndEdit(std::move(edit));
    // A renamed recipe may appear in menus. If any menu entries were refreshed, menusChanged
    // rebuilds the menu subtree.
    if (auto* recipe = dynamic_cast<CRecipe*>(object); recipe != nullptr && m_doc.Menus().RefreshRecipe(*recipe) > 0) {
        emit m_doc.menusChanged();
    }
    m_doc.Redisplay();
}

void CContentsPP::OnItemDoubleClicked(QTreeWidgetItem* item) {
    // Menu subtree items give null here and are left to ContentsMenuTree.
    CRecipeObj* object = ObjectOf(item);
    if (object == nullptr) {
        return;
    }
    if (m_doc.Settings().m_doubleClickDisplay == 1) {
        m_doc.Display(object);
    } else {
        m_doc.OnProperties(*object);
    }
}

void CContentsPP::OnExpandedChanged(QTreeWidgetItem* item, bool expanded) {
    if (CRecipeObj* object = ObjectOf(item)) {
        // The state is kept on the object, so ApplyExpanded restores it on the next fill.
        object->SetState(CSBState::kExpanded, expanded);
    }
}

void CContentsPP::OnSetActive() {
    // The editing object follows the selection only while this page is in front.
    MakeCurrent(ObjectOf(m_tree->currentItem()));
}

void CContentsPP::OnKillActive() {
    MakeCurrent(nullptr);
}

bool CContentsPP::OnCommand(int id) {
    // Commands are handled only while the page is active, so other pages get them otherwise.
    if (!IsActive()) {
        return false;
    }
    switch (id) {
    case CommandId::kDelete:
        DeleteCurrent();
        return true;
    case CommandId::kRename:
        Rename();
        return true;
    case CommandId::kSortItems:
        SortCurrent();
        return true;
    case kCutItem:
    case CommandId::kCut:
        m_doc.OnCutItem();
        return true;
    case kCopyItem:
        m_doc.OnCopyItem();
        return true;
    case kPasteItem:
        m_doc.OnPasteItem();
        return true;
    default:
        return false;
    }
}

bool CContentsPP::OnUpdateCommand(int id, CommandState& state) {
    if (!IsActive()) {
        return false;
    }
    switch (id) {
    case CommandId::kDelete:
    case CommandId::kRename:
        // Delete and Rename share one rule: the node must be renamable and have a current object.
        state.enabled = CanRename() && m_current != nullptr;
        return true;
    case CommandId::kSortItems:
        state.enabled = WorkspaceEditing::CanSort(m_current);
        return true;
    case kCutItem:
    case CommandId::kCut:
    case kCopyItem:
        state.enabled = m_doc.Editing().CanCopy();
        return true;
    case kPasteItem:
        state.enabled = m_doc.Editing().CanPaste();
        return true;
    default:
        return false;
    }
}

void CContentsPP::DeleteCurrent() {
    if (m_current == nullptr) {
        return;
    }
    // The book is taken before the deletion, since the object may not exist afterwards. Deleting a
    // book announces no change.
    CRecipeBook* book = m_current->Kind() == NodeKind::Book ? nullptr : m_current->OwningBook();
    if (m_doc.DeleteObject(*m_current) && book != nullptr) {
        m_doc.AnnounceChanged(*book);
    }
}

void CContentsPP::SortCurrent() {
    if (m_current != nullptr && m_doc.Editing().SortItems(*m_current)) {
        // Sorting reorders children in the model, so the whole tree is built again.
        BuildTree();
    }
}

// The two shopping list entries each belong to one kind of item only.
std::unique_ptr<QMenu> CContentsPP::BuildContextMenu(const CRecipeObj* object) {
    // A null object is an item without a book object, such as those in the menu subtree; those
    // items get the menu's shopping entry. Books and chapters get none.
    int shopping = 0;
    if (object == nullptr) {
        shopping = CommandId::kAddMenuToShoppingList;
    } else if (object->Kind() == NodeKind::Recipe) {
        shopping = CommandId::kAddRecipeToShoppingList;
    }
    auto menu = BuildItemMenu(shopping, kEditEntries, kNewEntries);
    menu->setObjectName("contentsContextMenu");
    return menu;
}

void CContentsPP::ShowContextMenu(const QPoint& position) {
    ExecItemMenu(*m_tree, position, [this](QTreeWidgetItem& item) { return BuildContextMenu(ObjectOf(&item)); });
}

bool CContentsPP::CanDrag(const QTreeWidgetItem* item) {
    // Chapters can always be dragged. A recipe can be dragged only when its parent item also holds
    // a book object.
    const CRecipeObj* object = ObjectOf(item);
    if (object == nullptr) {
        return false;
    }
    if (object->Kind() == NodeKind::Chapter) {
        return true;
    }
    return object->Kind() == NodeKind::Recipe && ObjectOf(item->parent()) != nullptr;
}

QTreeWidgetItem* CContentsPP::DropTarget(const QTreeWidgetItem* dragged, QTreeWidgetItem* over) const {
    const CRecipeObj* object = ObjectOf(dragged);
    if (object == nullptr || !CanDrag(dragged)) {
        return nullptr;
    }
    // WorkspaceEditing decides the real target for the item under the mouse, and its node is
    // returned. The result is null when there is no target or no node for it.
    return FindItem(WorkspaceEditing::MoveTarget(*object, ObjectOf(over)));
}

bool CContentsPP::Drop(QTreeWidgetItem* dragged, QTreeWidgetItem* target) {
    CRecipeObj* object = ObjectOf(dragged);
    CRecipeObj* into = ObjectOf(target);
    // The target is checked again, so a drop only lands where the highlight would have shown it.
    if (object == nullptr || into == nullptr || DropTarget(dragged, target) != target) {
        return false;
    }
    // The source book is taken before the move, because the object's owning book can change.
    CRecipeBook* source = object->OwningBook();
    if (!m_doc.Editing().MoveObject(*object, *into)) {
        return false;
    }
    m_quiet = true;
    // The node is moved rather than rebuilt, so its subtree and expansion travel with it.
    dragged->parent()->removeChild(dragged);
    target->insertChild(PositionOf(*object), dragged);
    target->setExpanded(true);
    ApplyExpanded(*dragged);
    m_quiet = false;
    SelectQuietly(dragged);
    // Both books are announced. When the move stays within one book, that book is announced twice.
    m_doc.AnnounceChanged(*source);
    m_doc.AnnounceChanged(*into->OwningBook());
    return true;
}

bool CContentsPP::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        // Returning false lets the tree handle the key as usual.
        return OnKeyPress(static_cast<QKeyEvent*>(event)->key());
    }
    if (watched != m_tree->viewport()) {
        return CCmdPP::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ToolTip) {
        return ShowItemTip(*static_cast<QHelpEvent*>(event));
    }
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // Only presses and releases of the left button, or moves with it held, are looked at.
    // Right-clicks pass on to the context menu.
    if (mouse == nullptr || (mouse->button() != Qt::LeftButton && !(mouse->buttons() & Qt::LeftButton))) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return OnMousePress(mouse->position().toPoint());
    case QEvent::MouseMove:
        return OnMouseMove(mouse->position().toPoint());
    case QEvent::MouseButtonRelease:
        return OnMouseRelease(mouse->position().toPoint());
    default:
        return false;
    }
}

// Escape gives up a drag where it is; Delete deletes as Ctrl+Del does (an
// item being renamed has its own editor, which takes the key first).
bool CContentsPP::OnKeyPress(int key) {
    // Delete during a drag is not taken here and passes on to the tree.
    if (key == Qt::Key_Delete && !m_dragging) {
        DeleteCurrent();
        return true;
    }
    if (key != Qt::Key_Escape || !m_dragging) {
        return false;
    }
    CancelDrag();
    return true;
}

// Made when asked rather than stored on every item, which keeps a tree of a
// hundred thousand recipes as quick to build as before: the whole title (long
// ones are cut off by the pane) and, for a book, the file it lives in.
bool CContentsPP::ShowItemTip(const QHelpEvent& event) {
    const CRecipeObj* object = ObjectOf(m_tree->itemAt(event.pos()));
    if (object == nullptr) {
        // The event is consumed even without an object, so menu items and empty space show no tip.
        QToolTip::hideText();
        return true;
    }
    QString tip = QString::fromStdString(object->Title());
    if (object->Kind() == NodeKind::Book) {
        const std::filesystem::path& path = object->OwningBook()->Path();
        tip += '\n' + (path.empty() ? QString("Not saved yet") : QString::fromStdString(path.string()));
    }
    QToolTip::showText(event.globalPos(), tip, m_tree->viewport());
    return true;
}

// The press itself still selects the node; only a move turns it into a drag.
bool CContentsPP::OnMousePress(const QPoint& position) {
    QTreeWidgetItem* item = m_tree->itemAt(position);
    m_pressed = CanDrag(item) ? item : nullptr;
    m_pressPosition = position;
    // Returning false lets the tree select the item under the press.
    return false;
}

bool CContentsPP::OnMouseMove(const QPoint& position) {
    if (m_pressed == nullptr) {
        return false;
    }
    // Until the mouse has moved the start distance, counted in Manhattan terms, moves are
    // swallowed. For example, with a distance of 10, a move of (4, 3) counts as 7 and does not
    // start a drag.
    if (!m_dragging && (position - m_pressPosition).manhattanLength() < QApplication::startDragDistance()) {
        return true;
    }
    if (!m_dragging) {
        StartDrag();
    }
    ScrollNearEdge(position);
    // The image sits just right of and below the cursor, so it does not cover the row under it.
    m_dragImage->move(position + QPoint(12, 4));
    Highlight(DropTarget(m_pressed, m_tree->itemAt(position)));
    return true;
}

// A drag near the top or bottom edge brings the rows beyond it into view.
void CContentsPP::ScrollNearEdge(const QPoint& position) {
    // The scroll zone is one text line tall at each edge. Each move inside it scrolls one step.
    const int margin = m_tree->fontMetrics().height();
    QScrollBar* bar = m_tree->verticalScrollBar();
    if (position.y() < margin) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (position.y() > m_tree->viewport()->height() - margin) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
}

bool CContentsPP::OnMouseRelease(const QPoint& position) {
    QTreeWidgetItem* dragged = m_pressed;
    m_pressed = nullptr;
    // A release without a drag is left to the tree as an ordinary click.
    if (!m_dragging) {
        return false;
    }
    // The target is found before EndDrag clears the highlight. The tree is not changed until the
    // drag image is gone.
    QTreeWidgetItem* target = DropTarget(dragged, m_tree->itemAt(position));
    EndDrag();
    if (target != nullptr) {
        Drop(dragged, target);
    }
    return true;
}

void CContentsPP::StartDrag() {
    m_dragging = true;
    // The label is a child of the viewport and is deleted by EndDrag.
    m_dragImage = new QLabel(m_tree->viewport());
    m_dragImage->setObjectName("dragImage");
    m_dragImage->setText(m_pressed->text(0));
    m_dragImage->setStyleSheet("QLabel { background: palette(base); border: 1px dotted palette(text); padding: 1px; }");
    m_dragImage->adjustSize();
    m_dragImage->show();
    m_tree->viewport()->setCursor(Qt::DragMoveCursor);
}

void CContentsPP::Highlight(QTreeWidgetItem* item) {
    if (item == m_highlighted) {
        return;
    }
    // setBackground emits itemChanged, and the quiet flag keeps it from being taken for a rename.
    m_quiet = true;
    if (m_highlighted != nullptr) {
        m_highlighted->setBackground(0, QBrush());
    }
    m_highlighted = item;
    if (item != nullptr) {
        item->setBackground(0, palette().color(QPalette::Highlight).lighter(160));
    }
    m_quiet = false;
}

// The nodes a drag holds on to are about to go.
void CContentsPP::CancelDrag() {
    if (m_dragging) {
        EndDrag();
    }
    // The pressed node is forgotten even when no drag had started yet.
    m_pressed = nullptr;
}

void CContentsPP::EndDrag() {
    Highlight(nullptr);
    delete m_dragImage;
    m_tree->viewport()->unsetCursor();
    m_dragging = false;
}
