// The histories of the open books, the menus, the shopping list and the inventory: every change undone and redone.
#include "core/app/WorkspaceUndo.h"

#include "core/app/ObserverSlot.h"
#include "core/app/WorkspaceBooks.h"
#include "core/app/WorkspaceEditing.h"
#include "core/history/InsertNodeCommand.h"
#include "core/history/NodeContentCommand.h"
#include "core/history/SnapshotCommand.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "core/shopping/KitchenLists.h"

#include <algorithm>
#include <utility>

// Scopes nest by depth: only the outermost one's text names the steps gathered while any scope is
// open, and the inner ones' text is dropped.
WorkspaceUndo::Scope::Scope(WorkspaceUndo& undo, std::string text) : m_undo(undo) {
    if (m_undo.m_scopeDepth++ == 0) {
        m_undo.m_scopeText = std::move(text);
    }
}

// The book gets its compound step at once, so the state put back on undo is the book's as it was
// when the scope began, not when its first step was recorded.
WorkspaceUndo::Scope::Scope(WorkspaceUndo& undo, std::string text, const CRecipeBook& book)
    : Scope(undo, std::move(text)) {
    m_undo.Expect(book);
}

// Gathered steps reach the histories only when the outermost scope ends.
WorkspaceUndo::Scope::~Scope() {
    if (--m_undo.m_scopeDepth == 0) {
        m_undo.EndScope();
    }
}

// Only the outermost edit of a side takes the snapshot. When the side's history no longer follows
// its document, it is cleared first, so no old step is replayed onto a different document.
WorkspaceUndo::SideEdit::SideEdit(WorkspaceUndo& undo, Side side, std::string text)
    : m_undo(undo), m_side(side), m_outermost(undo.Sides(side).depth++ == 0), m_text(std::move(text)) {
    if (m_outermost) {
        if (m_undo.Following(side) == nullptr) {
            m_undo.Sides(side).history.Clear();
        }
        const SnapshotDocument& document = m_undo.Sides(side).document;
        m_before = document.Bytes();
        m_state = UndoHistory::BookState::Of(document);
    }
}

// The depth drops for every edit. The outermost one records a step only when the document's bytes
// differ from those taken at its start, so an edit that changed nothing leaves no step.
WorkspaceUndo::SideEdit::~SideEdit() {
    SideHistory& side = m_undo.Sides(m_side);
    --side.depth;
    if (!m_outermost) {
        return;
    }
    std::string after = side.document.Bytes();
    if (after == m_before) {
        return;
    }
    // The limit is applied before the push, so a lowered Options value trims the side's history at
    // this step.
    m_undo.LimitSide(side);
    side.history.Push(
        std::make_unique<SnapshotCommand>(std::move(m_text), side.document, std::move(m_before), std::move(after)),
        m_state, side.document);
    m_undo.m_observer->HistoryChanged();
}

WorkspaceUndo::WorkspaceUndo(const CSettings& settings, const ObserverSlot& observer, const WorkspaceBooks& books,
                             WorkspaceEditing& editing, WorkspaceMenus& menus, KitchenLists& lists)
    : m_settings(settings), m_observer(observer), m_books(books), m_editing(editing), m_menuDocument(menus),
      m_shoppingDocument(lists.Current()), m_inventoryDocument(lists) {}

// Steps for a book that is not open are dropped. Inside a scope, each book's steps join one
// compound command. Its before-state is the one given with its first step, or the one taken by
// Expect.
void WorkspaceUndo::Record(CRecipeBook& book, const UndoHistory::BookState& before, std::unique_ptr<UndoCommand> step) {
    if (!m_books.IsOpen(&book)) {
        return;
    }
    if (m_scopeDepth > 0) {
        Gathered& gathered = m_gathered[&book];
        if (gathered.step == nullptr) {
            gathered = {before, std::make_unique<CompoundCommand>(m_scopeText)};
        }
        gathered.step->Add(std::move(step));
        return;
    }
    HistoryFor(book).Push(std::move(step), before, book);
    m_observer->HistoryChanged();
}

// A step whose captured content equals the node's present content is not recorded. The node must
// belong to a book here.
void WorkspaceUndo::RecordChange(const CRecipeObj& node, std::string text, NodeContentCommand::Content before,
                                 const UndoHistory::BookState& bookBefore) {
    auto step = std::make_unique<NodeContentCommand>(std::move(text), node, std::move(before));
    if (!step->Unchanged()) {
        Record(*node.OwningBook(), bookBefore, std::move(step));
    }
}

// The book's state is taken at the call, with the node already in its book.
void WorkspaceUndo::RecordInsert(CRecipeObj& node, std::string text) {
    CRecipeBook& book = *node.OwningBook();
    Record(book, UndoHistory::BookState::Of(book),
           std::make_unique<InsertNodeCommand>(std::move(text), book, PlacedNode::Capture(node)));
}

// This pairs with EndEdit. The content and book state are captured now, before the caller changes
// the node.
WorkspaceUndo::Edit WorkspaceUndo::BeginEdit(const CRecipeObj& node, std::string text) {
    return {&node, std::move(text), NodeContentCommand::Capture(node), UndoHistory::BookState::Of(*node.OwningBook())};
}

void WorkspaceUndo::EndEdit(Edit edit) {
    // A node that left its book before the edit ended records nothing.
    if (edit.node != nullptr && edit.node->OwningBook() != nullptr) {
        RecordChange(*edit.node, std::move(edit.text), std::move(edit.before), edit.book);
    }
}

// An existing entry is kept, so the earliest before-state wins.
void WorkspaceUndo::Expect(const CRecipeBook& book) {
    Gathered& gathered = m_gathered[&book];
    if (gathered.step == nullptr) {
        gathered = {UndoHistory::BookState::Of(book), std::make_unique<CompoundCommand>(m_scopeText)};
    }
}

void WorkspaceUndo::EndScope() {
    // The map is moved out and cleared before any push, so the pushes and the observers they call
    // start from an empty gathering.
    std::map<const CRecipeBook*, Gathered> gathered = std::move(m_gathered);
    m_gathered.clear();
    bool kept = false;
    for (auto& [book, step] : gathered) {
        // Books closed during the scope and compounds with no steps are dropped. Observers hear
        // once for all books.
        if (m_books.IsOpen(book) && !step.step->Empty()) {
            HistoryFor(*book).Push(std::move(step.step), step.before, *book);
            kept = true;
        }
    }
    if (kept) {
        m_observer->HistoryChanged();
    }
}

// A history is never created here: a book with no recorded step gives null, and CanUndo, CanRedo
// and the texts treat it as empty.
const UndoHistory* WorkspaceUndo::HistoryOf(const CRecipeBook& book) const {
    const auto found = m_histories.find(&book);
    return found != m_histories.end() ? &found->second : nullptr;
}

bool WorkspaceUndo::CanUndo(const CRecipeBook& book) const {
    const UndoHistory* history = HistoryOf(book);
    return history != nullptr && history->CanUndo();
}

bool WorkspaceUndo::CanRedo(const CRecipeBook& book) const {
    const UndoHistory* history = HistoryOf(book);
    return history != nullptr && history->CanRedo();
}

std::string WorkspaceUndo::UndoText(const CRecipeBook* book) const {
    const UndoHistory* history = book != nullptr ? HistoryOf(*book) : nullptr;
    // With no book or no history, the menu text falls back to plain "Undo" (and "Redo" below).
    return history != nullptr ? history->UndoText() : "Undo";
}

std::string WorkspaceUndo::RedoText(const CRecipeBook* book) const {
    const UndoHistory* history = book != nullptr ? HistoryOf(*book) : nullptr;
    return history != nullptr ? history->RedoText() : "Redo";
}

void WorkspaceUndo::Undo(CRecipeBook& book) {
    if (!CanUndo(book)) {
        return;
    }
    HistoryFor(book).Undo(*this, book);
    // After an undo or redo, the book as a whole is announced as changed, as well as the history.
    m_observer->ObjectChanged(book);
    m_observer->HistoryChanged();
}

void WorkspaceUndo::Redo(CRecipeBook& book) {
    if (!CanRedo(book)) {
        return;
    }
    HistoryFor(book).Redo(*this, book);
    m_observer->ObjectChanged(book);
    m_observer->HistoryChanged();
}

// Histories and gathered steps are keyed by the book's address, so both go when the book closes. A
// book opened later at the same address then starts with an empty history.
void WorkspaceUndo::ForgetBook(const CRecipeBook& book) {
    m_histories.erase(&book);
    std::erase_if(m_gathered, [&book](const auto& entry) { return entry.first == &book; });
    m_observer->HistoryChanged();
}

bool WorkspaceUndo::CanUndo(Side side) const {
    const UndoHistory* history = Following(side);
    return history != nullptr && history->CanUndo();
}

bool WorkspaceUndo::CanRedo(Side side) const {
    const UndoHistory* history = Following(side);
    return history != nullptr && history->CanRedo();
}

std::string WorkspaceUndo::UndoText(Side side) const {
    const UndoHistory* history = Following(side);
    return history != nullptr ? history->UndoText() : "Undo";
}

std::string WorkspaceUndo::RedoText(Side side) const {
    const UndoHistory* history = Following(side);
    return history != nullptr ? history->RedoText() : "Redo";
}

void WorkspaceUndo::Undo(Side side) {
    if (!CanUndo(side)) {
        return;
    }
    SideHistory& chosen = Sides(side);
    chosen.history.Undo(*this, chosen.document);
    m_observer->HistoryChanged();
}

void WorkspaceUndo::Redo(Side side) {
    if (!CanRedo(side)) {
        return;
    }
    SideHistory& chosen = Sides(side);
    chosen.history.Redo(*this, chosen.document);
    m_observer->HistoryChanged();
}

// The limit is read at every step, so a change in the Options reaches the open books at once.
UndoHistory& WorkspaceUndo::HistoryFor(const CRecipeBook& book) {
    // A book's first step creates its history with the current limit.
    UndoHistory& history = m_histories.try_emplace(&book, Limit()).first->second;
    if (history.Limit() != Limit()) {
        history.SetLimit(Limit());
    }
    return history;
}

std::size_t WorkspaceUndo::Limit() const {
    // A negative setting counts as zero: -3 gives a limit of 0.
    return static_cast<std::size_t>(std::max(m_settings.m_undoSteps, 0));
}

WorkspaceUndo::SideHistory& WorkspaceUndo::Sides(Side side) {
    return const_cast<SideHistory&>(std::as_const(*this).Sides(side));
}

// The non-const overload casts this one's result, so both share one mapping. Inventory, and any
// value not listed, gives the inventory history.
const WorkspaceUndo::SideHistory& WorkspaceUndo::Sides(Side side) const {
    switch (side) {
    case Side::Menus:
        return m_menus;
    case Side::ShoppingList:
        return m_shopping;
    case Side::Inventory:
        break;
    }
    return m_inventory;
}

const UndoHistory* WorkspaceUndo::Following(Side side) const {
    const SideHistory& chosen = Sides(side);
    // A side's history counts only while it follows the side's present document. Otherwise undo
    // and redo are off and the texts fall back to the defaults.
    return chosen.history.Follows(chosen.document) ? &chosen.history : nullptr;
}

void WorkspaceUndo::LimitSide(SideHistory& side) const {
    if (side.history.Limit() != Limit()) {
        side.history.SetLimit(Limit());
    }
}

bool WorkspaceUndo::IsOpen(const CRecipeBook& book) const {
    return m_books.IsOpen(&book);
}

// Commands call these while they are undone or redone. Insertions, removals and changes go through
// the editing object so that the selection, display history and menu links follow. Reordering goes
// straight to the observers.
void WorkspaceUndo::NodeInserted(CRecipeObj& node) {
    m_editing.Welcome(node);
}

void WorkspaceUndo::NodeLeaving(CRecipeObj& node) {
    m_editing.LetGo(node);
}

void WorkspaceUndo::NodeChanged(CRecipeObj& node) {
    m_editing.Changed(node);
}

void WorkspaceUndo::NodesReordered(CRecipeObj& container) {
    m_observer->ObjectsReordered(container);
}
