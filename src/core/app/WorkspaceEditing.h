// The current item and the editing of the open books' chapters and recipes: delete, move, sort, cut, copy, paste.
#pragma once

#include "core/history/PlacedNode.h"
#include "core/history/UndoHistory.h"

#include <string>

class CRecipe;
class CRecipeBook;
class CRecipeChapter;
class CRecipeObj;
class DisplayHistory;
class ObserverSlot;
class UserPrompts;
class WorkspaceBooks;
class WorkspaceMenus;
class WorkspaceUndo;

class WorkspaceEditing {
public:
    WorkspaceEditing(UserPrompts& prompts, const ObserverSlot& observer, const WorkspaceBooks& books,
                     DisplayHistory& history, WorkspaceMenus& menus, WorkspaceUndo& undo);
    WorkspaceEditing(const WorkspaceEditing&) = delete;
    WorkspaceEditing& operator=(const WorkspaceEditing&) = delete;

    // The Contents tree's current item. A book, chapter or recipe also becomes
    // the place new items go into: its book, and its chapter (a book's first).
    void SetCurrentObject(CRecipeObj* object);
    CRecipeObj* CurrentObject() const { return m_currentObject; }
    CRecipeBook* CurrentBook() const { return m_currentBook; }
    CRecipeChapter* CurrentChapter() const { return m_currentChapter; }
    // Pointers to a deleted or closed object, or to anything inside it, must not outlive it.
    void ForgetSelection(const CRecipeObj& object);

    // Deletes a chapter or recipe of an open book after asking the user;
    // false when nothing was deleted.
    bool DeleteItem(CRecipeObj& object);
    // Deletes a chapter or recipe of an open book that the user chose to
    // delete elsewhere (a handheld merge); false when it is no such item.
    bool RemoveItem(CRecipeObj& object);
    // Where a dragged chapter or recipe lands when dropped over an object:
    // the nearest object above it that can hold it; none for a book.
    static CRecipeObj* MoveTarget(const CRecipeObj& dragged, CRecipeObj* over);
    // Moves a chapter into a book, or a recipe into a book or chapter; both
    // books are marked modified. False when the target cannot hold it.
    bool MoveObject(CRecipeObj& dragged, CRecipeObj& target);
    // Books and chapters can be sorted.
    static bool CanSort(const CRecipeObj* object);
    // Sorts a book's chapters and recipes, or a chapter's recipes, by title.
    bool SortItems(CRecipeObj& object);

    // Cut, copy and paste of the Contents tree's chapters and recipes.
    bool CanCopy() const;
    // Remembers the current item and returns its plain-text form for the clipboard.
    std::string CopyCurrent();
    // As CopyCurrent; the original goes once the item is pasted.
    std::string CutCurrent();
    bool CanPaste() const;
    // A copy of the remembered item in the current book or chapter; after a
    // cut, the original goes. None when nothing can be pasted there.
    CRecipeObj* Paste();
    CRecipeObj* Remembered() const { return m_remembered; }
    bool RememberedIsCut() const { return m_cut; }
    static std::string ClipboardText(const CRecipeObj& object);

    // What follows a chapter or recipe that comes into an open book, leaves
    // it, or changes in place, whether by the user's change or by undoing
    // one: the panes hear of it, the selection, the display history and the
    // menus' links follow.
    void Welcome(CRecipeObj& object);
    void LetGo(CRecipeObj& object);
    void Changed(CRecipeObj& object);

private:
    bool IsInWorkspace(const CRecipeObj& object) const;
    bool IsOpenItem(const CRecipeObj& object) const;
    bool ConfirmDelete(const CRecipeObj& object);
    static std::string DeleteQuestion(const CRecipeObj& object);
    void Destroy(CRecipeObj& object);
    static void RecordDeletedIds(const CRecipeObj& object, CRecipeBook& book);
    bool MoveRecipe(CRecipe& recipe, CRecipeObj& target);
    bool MoveChapter(CRecipeChapter& chapter, CRecipeObj& target);
    CRecipeObj* PasteCopy(CRecipeObj& target);
    void AnnounceRecipes(CRecipeObj& object);
    void RecordMove(const CRecipeObj& moved, CRecipeBook& source, const PlacedNode& before,
                    const UndoHistory::BookState& sourceBefore, const UndoHistory::BookState& targetBefore);

    UserPrompts& m_prompts;
    const ObserverSlot& m_observer;
    const WorkspaceBooks& m_books;
    DisplayHistory& m_history;
    WorkspaceMenus& m_menus;
    WorkspaceUndo& m_undo;
    CRecipeObj* m_currentObject = nullptr;
    CRecipeBook* m_currentBook = nullptr;
    CRecipeChapter* m_currentChapter = nullptr;
    CRecipeObj* m_remembered = nullptr;
    bool m_cut = false;
};
