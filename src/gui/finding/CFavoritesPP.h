// The Favorites page of the navigation pane: the favourite recipes of the open books.
#pragma once

#include "gui/navigation/CCmdPP.h"

class CRecipe;
class CSavorbridgeDoc;
class QListView;
class RecipeListModel;

// The Favorites page: the recipes marked favourite in the open books, book by
// book. The mark belongs to the recipe and is saved with its book; this page
// follows the books and changes the mark only through its commands.
class CFavoritesPP : public CCmdPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1015;

    explicit CFavoritesPP(CSavorbridgeDoc& doc, QWidget* parent = nullptr);

    // Marks the recipe favourite and its book changed; false when it was one already.
    bool AddFavourite(CRecipe& recipe);
    // Fills the list again from the open books' favourites.
    void Refill();

    RecipeListModel& Favourites() const { return *m_favourites; }
    QListView* List() const { return m_list; }
    CObject* SelectedItem() const override;

    // Delete takes the selected recipe off the favourites; only while the page is in front.
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

private:
    void RemoveSelected();
    void OnChosen(const QModelIndex& index, bool activated);

    CSavorbridgeDoc& m_doc;
    RecipeListModel* m_favourites;
    QListView* m_list;
};
