// The Favorites page: filling it from the books, following their changes, adding and removing favourites.
#include "gui/finding/CFavoritesPP.h"

#include "core/commands/CommandIds.h"
#include "core/model/CRecipeBook.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/finding/RecipeListModel.h"

#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

// The list only shows the recipes; the favourite mark changes only through AddFavourite and
// RemoveSelected.
CFavoritesPP::CFavoritesPP(CSavorbridgeDoc& doc, QWidget* parent)
    : CCmdPP(kTemplateId, parent), m_doc(doc), m_favourites(new RecipeListModel(doc.Settings(), this)),
      m_list(new QListView(this)) {
    m_list->setObjectName("favoritesList");
    m_list->setModel(m_favourites);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* label = new QLabel("&Favorites", this);
    label->setBuddy(m_list);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);

    // Adds, changes and book changes all rebuild the list from the books, since any of them can
    // change which recipes are favourites.
    connect(&m_doc, &CSavorbridgeDoc::booksChanged, this, &CFavoritesPP::Refill);
    connect(&m_doc, &CSavorbridgeDoc::objectChanged, this, &CFavoritesPP::Refill);
    connect(&m_doc, &CSavorbridgeDoc::objectAdded, this, &CFavoritesPP::Refill);
    // The rows point into the books: they go before what they point at.
    connect(&m_doc, &CSavorbridgeDoc::objectDeleting, this,
            [this](CRecipeObj* object) { m_favourites->RemoveWithin(*object); });
    // A closing book takes its rows with it before its recipes are destroyed, just as a deleted
    // object does above.
    connect(&m_doc, &CSavorbridgeDoc::bookClosing, this,
            [this](CRecipeBook* book) { m_favourites->RemoveWithin(*book); });
    // Moving the current row counts as a single click and activation as a double click; OnChosen
    // applies the matching setting.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { OnChosen(index, false); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) { OnChosen(index, true); });
    Refill();
}

// Gathers the favourites book by book in the order the open books are listed.
void CFavoritesPP::Refill() {
    std::vector<CRecipe*> favourites;
    for (const auto& book : m_doc.Books().All()) {
        favourites.insert(favourites.end(), book->Favourites().begin(), book->Favourites().end());
    }
    // The new list is compared pointer by pointer and in order with the shown one, so the model is
    // handed a new list only when the favourites or their order differ.
    if (favourites != m_favourites->Recipes()) {
        m_favourites->SetRecipes(std::move(favourites));
    }
}

// A recipe that is already a favourite gets no undo step and no change mark.
bool CFavoritesPP::AddFavourite(CRecipe& recipe) {
    if (recipe.Favourite()) {
        return false;
    }
    // The edit begins before the mark changes and ends after the book is marked changed, so the
    // undo step spans both.
    WorkspaceUndo::Edit edit = WorkspaceUndo::BeginEdit(recipe, "Add Recipe '" + recipe.Title() + "' to Favorites");
    recipe.SetFavourite(true, false);
    m_doc.MarkChanged(recipe);
    m_doc.Undo().EndEdit(std::move(edit));
    return true;
}

// Does nothing without a current row; the change is recorded as an undo step in the same order as
// in AddFavourite.
void CFavoritesPP::RemoveSelected() {
    CRecipe* recipe = m_favourites->RecipeAt(m_list->currentIndex());
    if (recipe == nullptr) {
        return;
    }
    WorkspaceUndo::Edit edit =
        WorkspaceUndo::BeginEdit(*recipe, "Remove Recipe '" + recipe->Title() + "' from Favorites");
    recipe->SetFavourite(false, false);
    m_doc.MarkChanged(*recipe);
    m_doc.Undo().EndEdit(std::move(edit));
}

// Only Delete is claimed, and only while this page is in front; otherwise false lets the command
// go to other targets.
bool CFavoritesPP::OnCommand(int id) {
    if (id != CommandId::kDelete || !IsActive()) {
        return false;
    }
    RemoveSelected();
    return true;
}

bool CFavoritesPP::OnUpdateCommand(int id, CommandState& state) {
    if (id != CommandId::kDelete || !IsActive()) {
        return false;
    }
    // Delete is enabled only while a row is current.
    state.enabled = SelectedItem() != nullptr;
    return true;
}

CObject* CFavoritesPP::SelectedItem() const {
    return m_favourites->RecipeAt(m_list->currentIndex());
}

void CFavoritesPP::OnChosen(const QModelIndex& index, bool activated) {
    CRecipe* recipe = m_favourites->RecipeAt(index);
    if (recipe == nullptr) {
        return;
    }
    // A setting of 1 means display: activation follows the double-click setting and moving the
    // selection follows the single-click setting.
    if (activated ? m_doc.Settings().m_doubleClickDisplay == 1 : m_doc.Settings().m_singleClickDisplay == 1) {
        m_doc.Display(recipe);
        return;
    }
    // When activation does not display, it opens the recipe's properties; a single click that does
    // not display does nothing.
    if (activated) {
        m_doc.OnProperties(*recipe);
    }
}
