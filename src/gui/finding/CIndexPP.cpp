// The Index page: following the books, the two modes, typing ahead, and showing what an entry stands for.
#include "gui/finding/CIndexPP.h"

#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/finding/IndexListModel.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// A recipe stands for itself, a chapter for its recipes, and a book for its own recipes followed
// by those of each of its chapters; any other object gives an empty list.
std::vector<CRecipe*> RecipesWithin(CRecipeObj& object) {
    if (auto* recipe = dynamic_cast<CRecipe*>(&object)) {
        return {recipe};
    }
    std::vector<CRecipe*> recipes;
    const auto addChapter = [&](const CRecipeChapter& chapter) {
        for (const auto& recipe : chapter.Recipes()) {
            recipes.push_back(recipe.get());
        }
    };
    if (auto* chapter = dynamic_cast<CRecipeChapter*>(&object)) {
        addChapter(*chapter);
    } else if (auto* book = dynamic_cast<CRecipeBook*>(&object)) {
        for (const auto& recipe : book->Recipes()) {
            recipes.push_back(recipe.get());
        }
        for (const auto& bookChapter : book->Chapters()) {
            addChapter(*bookChapter);
        }
    }
    return recipes;
}

} // namespace

CIndexPP::CIndexPP(CSavorbridgeDoc& doc, QWidget* parent)
    : CCmdPP(kTemplateId, parent), m_doc(doc), m_rows(new IndexListModel(m_index, doc.Settings(), this)),
      m_mode(new QComboBox(this)), m_typed(new QLineEdit(this)), m_list(new QListView(this)) {
    m_mode->setObjectName("indexMode");
    m_typed->setObjectName("indexTypeAhead");
    m_list->setObjectName("indexList");
    // The combo's position matters: 0 is the recipe mode and 1 the ingredient mode, as
    // ShowIngredients and the lambda below read it.
    m_mode->addItems({"Recipes", "Ingredients"});
    m_list->setModel(m_rows);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* typedLabel = new QLabel("&Type the first letters:", this);
    typedLabel->setBuddy(m_typed);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_mode);
    layout->addWidget(typedLabel);
    layout->addWidget(m_typed);
    layout->addWidget(m_list, 1);

    connect(m_mode, &QComboBox::currentIndexChanged, this, [this](int mode) { ShowIngredients(mode == 1); });
    connect(m_typed, &QLineEdit::textChanged, this, &CIndexPP::TypeAhead);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, &CIndexPP::OnCurrentChanged);
    connect(m_list, &QListView::activated, this, &CIndexPP::OnActivated);
    // A click may offer the menu for an ingredient of several recipes, while moving the current
    // row through OnCurrentChanged never does.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (m_doc.Settings().m_singleClickDisplay == 1) {
            Show(index.row(), true);
        }
    });
    // A change to the set of books rebuilds the whole index; while the page is behind, it is only
    // marked stale.
    connect(&m_doc, &CSavorbridgeDoc::booksChanged, this, [this] { Follow([this] { Rebuild(); }); });
    connect(&m_doc, &CSavorbridgeDoc::objectAdded, this, [this](CRecipeObj* object) { Added(object); });
    connect(&m_doc, &CSavorbridgeDoc::objectChanged, this, [this](CRecipeObj* object) { Changed(object); });
    // The entries point into the books: they go before what they point at.
    connect(&m_doc, &CSavorbridgeDoc::objectDeleting, this, [this](CRecipeObj* object) { Deleting(object); });
    connect(&m_doc, &CSavorbridgeDoc::bookClosing, this, [this](CRecipeBook* book) { Deleting(book); });
    // Show chooses among several recipes through m_chooser, which here opens the pop-up menu.
    m_chooser = [this](const std::vector<CRecipe*>& recipes) { return ChooseFromMenu(recipes); };
}

// While the page is behind another, changes only mark the index stale: a
// hundred thousand recipes are sorted once when the page comes forward, not
// on every save. Deletions are applied at once, since the entries would
// otherwise point at recipes that are gone.
void CIndexPP::Follow(const std::function<void()>& change) {
    // Behind another page: the change is dropped and the whole index is rebuilt when the page
    // comes forward.
    if (!IsActive()) {
        m_stale = true;
        return;
    }
    // A stale index already misses earlier changes, so it is rebuilt in full instead of having
    // this one change applied.
    if (m_stale) {
        Rebuild();
        return;
    }
    change();
    m_rows->Reset();
}

void CIndexPP::OnSetActive() {
    if (m_stale) {
        Rebuild();
    }
}

// Gathers every open book and sorts the index anew, which also clears the stale mark.
void CIndexPP::Rebuild() {
    std::vector<CRecipeBook*> books;
    for (const auto& book : m_doc.Books().All()) {
        books.push_back(book.get());
    }
    m_index.Rebuild(books);
    m_stale = false;
    m_rows->Reset();
}

void CIndexPP::Added(CRecipeObj* object) {
    if (object == nullptr) {
        return;
    }
    // The lambda captures by reference, which holds because Follow runs it before returning.
    Follow([&] {
        for (CRecipe* recipe : RecipesWithin(*object)) {
            m_index.Add(*recipe);
        }
    });
}

// Only recipes are refreshed one by one; changes to chapters or books do not reach the index here.
void CIndexPP::Changed(CRecipeObj* object) {
    auto* recipe = dynamic_cast<CRecipe*>(object);
    if (recipe == nullptr) {
        return;
    }
    Follow([&] { m_index.Refresh(*recipe); });
}

void CIndexPP::Deleting(CRecipeObj* object) {
    if (object == nullptr) {
        return;
    }
    // A stale index is rebuilt from the books before the page is shown again, so only the rows are
    // reset. A current index loses the recipes at once, even while the page is behind.
    if (m_stale) {
        m_rows->Reset();
        return;
    }
    for (CRecipe* recipe : RecipesWithin(*object)) {
        m_index.Remove(*recipe);
    }
    m_rows->Reset();
}

void CIndexPP::ShowIngredients(bool ingredients) {
    // Setting the combo emits currentIndexChanged when the index really changes, which calls this
    // method again. That inner call switches the mode, and the mode check stops the outer call
    // from switching it twice.
    m_mode->setCurrentIndex(ingredients ? 1 : 0);
    const auto mode = ingredients ? IndexListModel::Mode::Ingredients : IndexListModel::Mode::Recipes;
    if (m_rows->CurrentMode() == mode) {
        return;
    }
    m_rows->SetMode(mode);
    // After a mode change the first row becomes current, when the list has any rows.
    if (m_rows->rowCount() > 0) {
        m_list->setCurrentIndex(m_rows->index(0));
    }
}

void CIndexPP::TypeAhead(const QString& text) {
    const std::string typed = text.toStdString();
    const auto found = m_rows->CurrentMode() == IndexListModel::Mode::Recipes
                           ? m_index.FirstRecipeStartingWith(typed)
                           : m_index.FirstIngredientStartingWith(typed);
    // With no entry starting with the typed letters, the current row stays where it was.
    if (!found) {
        return;
    }
    // The found position is used directly as the model's row; making it current goes through
    // OnCurrentChanged, so typing can display a recipe but never opens the menu.
    const QModelIndex row = m_rows->index(static_cast<int>(*found));
    m_list->setCurrentIndex(row);
    m_list->scrollTo(row, QAbstractItemView::PositionAtTop);
}

// Only a row that stands for exactly one recipe counts as selected; an ingredient of several
// recipes gives null.
CObject* CIndexPP::SelectedItem() const {
    const std::vector<CRecipe*> recipes = m_rows->RecipesAt(m_list->currentIndex().row());
    return recipes.size() == 1 ? recipes.front() : nullptr;
}

// Moving through the list with the keys or by typing shows a recipe, but
// never opens a menu under the user's typing: an ingredient of several
// recipes offers its choice only when clicked or opened.
void CIndexPP::OnCurrentChanged(const QModelIndex& index) {
    if (index.isValid() && m_doc.Settings().m_singleClickDisplay == 1) {
        Show(index.row(), false);
    }
}

void CIndexPP::OnActivated(const QModelIndex& index) {
    // With double-click display, activation displays and may offer the menu; otherwise it opens
    // properties, but only for a row of a single recipe.
    if (m_doc.Settings().m_doubleClickDisplay == 1) {
        Show(index.row(), true);
        return;
    }
    if (auto* recipe = dynamic_cast<CRecipe*>(SelectedItem())) {
        m_doc.OnProperties(*recipe);
    }
}

// A row of no recipes does nothing, and one recipe is displayed straight away. With several, a
// recipe is displayed only when choosing is allowed and the chooser returns one.
void CIndexPP::Show(int row, bool chooseAmongMany) {
    const std::vector<CRecipe*> recipes = m_rows->RecipesAt(row);
    if (recipes.size() == 1) {
        m_doc.Display(recipes.front());
        return;
    }
    if (recipes.size() > 1 && chooseAmongMany) {
        if (CRecipe* chosen = m_chooser(recipes)) {
            m_doc.Display(chosen);
        }
    }
}

CRecipe* CIndexPP::ChooseFromMenu(const std::vector<CRecipe*>& recipes) const {
    QMenu menu;
    menu.setObjectName("indexChoiceMenu");
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        // Each action carries its position in recipes, so with recipes A and B, choosing B gives
        // data 1 and recipes.at(1).
        menu.addAction(QString::fromStdString(recipes[i]->Title()))->setData(static_cast<int>(i));
    }
    // exec waits at the mouse pointer and returns null when the menu is dismissed, and then
    // nothing is displayed.
    const QAction* chosen = menu.exec(QCursor::pos());
    return chosen != nullptr ? recipes.at(static_cast<std::size_t>(chosen->data().toInt())) : nullptr;
}
