// How the panes follow the workspace: books opened and closed, objects added and deleted, menus changed.
#pragma once

#include <cstddef>

class CObject;
class CRecipe;
class CRecipeBook;
class CRecipeObj;

// How the panes follow the workspace. Every call has an empty default so a
// pane listens only to what it shows.
class WorkspaceObserver {
public:
    virtual ~WorkspaceObserver() = default;

    virtual void BookOpened(CRecipeBook&) {}
    virtual void BookAboutToClose(CRecipeBook&) {}
    virtual void BookWritten(CRecipeBook&) {}
    virtual void RecipeCountAnnounced(std::size_t) {}
    virtual void RecipeAnnounced(CRecipe&) {}
    virtual void FavouriteAnnounced(CRecipe&) {}
    // The menu list or a menu's items changed.
    virtual void MenusChanged() {}
    // A chapter or recipe was put into an open book (pasted, moved or added).
    virtual void ObjectAdded(CRecipeObj&) {}
    // A chapter or recipe is about to be destroyed; it is still whole.
    virtual void ObjectAboutToDelete(CRecipeObj&) {}
    // A book, chapter or recipe changed in place (an undone or redone edit).
    virtual void ObjectChanged(CRecipeObj&) {}
    // A book's or chapter's chapters and recipes changed order (a sort undone or redone).
    virtual void ObjectsReordered(CRecipeObj&) {}
    // A book's history changed: a step was recorded, undone or redone, or the history ended.
    virtual void HistoryChanged() {}
};
