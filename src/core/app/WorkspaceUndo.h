// The histories of the open books, the menus, the shopping list and the inventory: every change undone and redone.
#pragma once

#include "core/app/InventoryDocument.h"
#include "core/app/MenuSetDocument.h"
#include "core/app/ShoppingListDocument.h"
#include "core/history/BookEditor.h"
#include "core/history/CompoundCommand.h"
#include "core/history/NodeContentCommand.h"
#include "core/history/UndoHistory.h"

#include <map>
#include <memory>
#include <string>

class CSettings;
class CRecipeBook;
class CRecipeObj;
class KitchenLists;
class ObserverSlot;
class WorkspaceBooks;
class WorkspaceEditing;
class WorkspaceMenus;

// One history per open book. The workspace's parts record each change they
// make here, in one place per kind of change; undoing and redoing tells the
// panes through the observer exactly as the original change did. A change
// of two books (a move between them) is a step in each book's history.
// The menus, the shopping list and the inventory each have one history too,
// whose steps keep the document's bytes before and after the change.
class WorkspaceUndo : private BookEditor {
public:
    // The documents beside the books that have a history of their own.
    enum class Side { Menus, ShoppingList, Inventory };
    // Several changes made as one step (an import, a paste that ends a cut,
    // a sheet that also moves its recipe): while a scope lives, each book's
    // changes gather into one step named by the scope, kept when it ends.
    class Scope {
    public:
        Scope(WorkspaceUndo& undo, std::string text);
        // A scope whose changes go into a book known beforehand, as it stands now.
        Scope(WorkspaceUndo& undo, std::string text, const CRecipeBook& book);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WorkspaceUndo& m_undo;
    };

    // A change of the menus, the shopping list or the inventory made while it
    // lives: one step of that document's history when it ends, none when
    // nothing changed. An edit begun inside another of the same document is
    // part of the outer one.
    class SideEdit {
    public:
        SideEdit(WorkspaceUndo& undo, Side side, std::string text);
        ~SideEdit();
        SideEdit(const SideEdit&) = delete;
        SideEdit& operator=(const SideEdit&) = delete;

    private:
        WorkspaceUndo& m_undo;
        Side m_side;
        bool m_outermost;
        std::string m_text;
        std::string m_before;
        UndoHistory::BookState m_state;
    };

    WorkspaceUndo(const CSettings& settings, const ObserverSlot& observer, const WorkspaceBooks& books,
                  WorkspaceEditing& editing, WorkspaceMenus& menus, KitchenLists& lists);
    WorkspaceUndo(const WorkspaceUndo&) = delete;
    WorkspaceUndo& operator=(const WorkspaceUndo&) = delete;

    // Keeps a change just made to the book; before is the book as it stood
    // before the change (UndoHistory::BookState::Of, taken first).
    void Record(CRecipeBook& book, const UndoHistory::BookState& before, std::unique_ptr<UndoCommand> step);
    // A node changed in place: before is NodeContentCommand::Capture of it,
    // taken before the change. Nothing is kept when nothing changed.
    void RecordChange(const CRecipeObj& node, std::string text, NodeContentCommand::Content before,
                      const UndoHistory::BookState& bookBefore);
    // A chapter or recipe just put into its book. The book as it stood before
    // is known only to a scope begun with it; without one the step cannot
    // bring the book back to its saved state.
    void RecordInsert(CRecipeObj& node, std::string text);

    // An edit of a node in place, begun before the change and ended after it
    // (the page's in-place editors, renaming in the tree, a sheet's OK).
    struct Edit {
        const CRecipeObj* node = nullptr;
        std::string text;
        NodeContentCommand::Content before;
        UndoHistory::BookState book;
    };
    static Edit BeginEdit(const CRecipeObj& node, std::string text);
    // Keeps the edit as a step when it changed the node.
    void EndEdit(Edit edit);

    // The book's history; none before its first step.
    const UndoHistory* HistoryOf(const CRecipeBook& book) const;
    bool CanUndo(const CRecipeBook& book) const;
    bool CanRedo(const CRecipeBook& book) const;
    // "Undo Delete Recipe 'Carrot Cake'", or "Undo" alone.
    std::string UndoText(const CRecipeBook* book) const;
    std::string RedoText(const CRecipeBook* book) const;
    void Undo(CRecipeBook& book);
    void Redo(CRecipeBook& book);
    // The book closes: its history ends with it.
    void ForgetBook(const CRecipeBook& book);

    // A side document changed without a step (read from a file, brought from
    // the handheld) has nothing to undo: its steps would put back whole files
    // from before that change and lose it. Its next step starts afresh.
    bool CanUndo(Side side) const;
    bool CanRedo(Side side) const;
    // "Undo Delete Menu", or "Undo" alone.
    std::string UndoText(Side side) const;
    std::string RedoText(Side side) const;
    void Undo(Side side);
    void Redo(Side side);
    // The document's bytes as its steps keep them, for comparing states.
    std::string BytesOf(Side side) const { return Sides(side).document.Bytes(); }
    const UndoHistory& HistoryOf(Side side) const { return Sides(side).history; }

private:
    // A side document and its history.
    struct SideHistory {
        SnapshotDocument& document;
        UndoHistory history;
        int depth = 0;
    };

    struct Gathered {
        UndoHistory::BookState before;
        std::unique_ptr<CompoundCommand> step;
    };

    void Expect(const CRecipeBook& book);
    void EndScope();
    UndoHistory& HistoryFor(const CRecipeBook& book);
    std::size_t Limit() const;
    SideHistory& Sides(Side side);
    const SideHistory& Sides(Side side) const;
    void LimitSide(SideHistory& side) const;
    // The side's history, when its document stands as its last step left it.
    const UndoHistory* Following(Side side) const;

    bool IsOpen(const CRecipeBook& book) const override;
    void NodeInserted(CRecipeObj& node) override;
    void NodeLeaving(CRecipeObj& node) override;
    void NodeChanged(CRecipeObj& node) override;
    void NodesReordered(CRecipeObj& container) override;

    const CSettings& m_settings;
    const ObserverSlot& m_observer;
    const WorkspaceBooks& m_books;
    WorkspaceEditing& m_editing;
    std::map<const CRecipeBook*, UndoHistory> m_histories;
    // The open scope's text and the steps it gathers, per book.
    int m_scopeDepth = 0;
    std::string m_scopeText;
    std::map<const CRecipeBook*, Gathered> m_gathered;
    MenuSetDocument m_menuDocument;
    ShoppingListDocument m_shoppingDocument;
    InventoryDocument m_inventoryDocument;
    SideHistory m_menus{m_menuDocument, UndoHistory(Limit())};
    SideHistory m_shopping{m_shoppingDocument, UndoHistory(Limit())};
    SideHistory m_inventory{m_inventoryDocument, UndoHistory(Limit())};
};
