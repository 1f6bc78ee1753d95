// The main display view: following the document's display requests and dispatching the links of its pages.
#include "gui/display/CSBHtmlViewM.h"

#include "core/display/PageLink.h"
#include "core/display/PageLinkTarget.h"
#include "core/model/CRecipe.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/dialogs/CHelpWnd.h"
#include "gui/display/CMiniEditor.h"
#include "gui/display/UndoKeyPassThrough.h"

#include <QCursor>
#include <QTimer>

namespace {

// The text style index the ingredient line editor takes its font from.
constexpr int kIngredientStyle = 5;

} // namespace

CSBHtmlViewM::CSBHtmlViewM(CSavorbridgeDoc& doc, QWidget* parent) : CSBHtmlView(doc, parent) {
    setObjectName("displayView");
    new UndoKeyPassThrough(*this);
    connect(this, &CHtmlView::beforeNavigate, this,
            [this](const QString& url) { OnBeforeNavigate(url.toStdString()); });
    connect(&m_doc, &CSavorbridgeDoc::displayRequested, this, &CSBHtmlView::Display);
    // The home page lists the open books, so it follows them.
    connect(&m_doc, &CSavorbridgeDoc::booksChanged, this, [this] {
        if (m_doc.CurrentItem() == nullptr) {
            Display(nullptr);
        }
    });
    // Once the closed book is gone, the home page replaces a page of it.
    connect(&m_doc, &CSavorbridgeDoc::bookClosing, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (m_doc.CurrentItem() == nullptr) {
                Display(nullptr);
            }
        });
    });
    // The background is set again whenever a page finishes loading and whenever the settings
    // change.
    connect(this, &CHtmlView::documentComplete, this, [this] { SetBackground(m_doc.Settings().m_backgroundColor); });
    connect(&m_doc, &CSavorbridgeDoc::settingsChanged, this,
            [this] { SetBackground(m_doc.Settings().m_backgroundColor); });
}

void CSBHtmlViewM::OnInitialUpdate() {
    CSBHtmlView::OnInitialUpdate();
    SetBackground(m_doc.Settings().m_backgroundColor);
}

// Every link is parsed and its object looked up among all open books, even for kinds that do not
// use it; the object may be null, and each handler checks for that. Returning true tells the
// caller the link was consumed.
bool CSBHtmlViewM::OnBeforeNavigate(const std::string& url) {
    using Kind = PageLinkTarget::Kind;
    const PageLinkTarget link = PageLink::Parse(url);
    CRecipeObj* const object = link.FindObject(m_doc.Books().All());
    switch (link.kind) {
    case Kind::Address:
        return false;
    // Saving a recipe from a page is not built yet; until it is, its link is
    // left to the browser like any other address.
    case Kind::RecipeDownload:
        return false;
    case Kind::ViewObject:
        m_doc.Display(object);
        break;
    case Kind::Properties:
        PropertiesOf(object);
        break;
    case Kind::AddFavourite:
        AddFavourite(object);
        break;
    case Kind::AddToShoppingList:
        AddToShoppingList(object);
        break;
    case Kind::LinkToNutrients:
        LinkToNutrients(object);
        break;
    // The inventory check and adding to a menu are not built yet; their links do nothing meanwhile.
    case Kind::CheckInventory:
    case Kind::AddToMenu:
        break;
    case Kind::OpenBook:
        PostCommand(kOpenBook);
        break;
    case Kind::NewBook:
        PostCommand(kNewBook);
        break;
    case Kind::SearchWeb:
        PostCommand(kWebTab);
        break;
    case Kind::NutrientDatabase:
        PostCommand(kNutrientDatabase);
        break;
    case Kind::ErrorNote:
        ShowNote(link.note);
        break;
    case Kind::SwapServing:
        SwapServing();
        break;
    case Kind::EditInPlace:
        EditInPlace(link);
        break;
    }
    return true;
}

// Non-recipes and recipes already marked favourite return at once, so no empty undo step is made.
// The undo edit begins before the change so it captures the earlier state, and the page is
// redisplayed so its links reflect the new mark.
void CSBHtmlViewM::AddFavourite(CRecipeObj* object) {
    auto* recipe = dynamic_cast<CRecipe*>(object);
    if (recipe == nullptr || recipe->Favourite()) {
        return;
    }
    WorkspaceUndo::Edit edit = WorkspaceUndo::BeginEdit(*recipe, "Add Recipe '" + recipe->Title() + "' to Favorites");
    recipe->SetFavourite(true, false);
    m_doc.MarkChanged(*recipe);
    m_doc.Undo().EndEdit(std::move(edit));
    m_doc.Redisplay();
}

void CSBHtmlViewM::PropertiesOf(CRecipeObj* object) {
    if (object != nullptr) {
        m_doc.OnProperties(*object);
    }
}

// The list gets the amounts the page shows: scaled by the portion the user set.
void CSBHtmlViewM::AddToShoppingList(CRecipeObj* object) {
    if (const auto* recipe = dynamic_cast<CRecipe*>(object)) {
        // The factor is the document's portion, e.g. 3/2 gives 1.5, so the list gets one and a
        // half times each amount.
        const double factor = static_cast<double>(m_doc.PortionNumerator()) / m_doc.PortionDenominator();
        // The side edit object spans the AddRecipe call and is destroyed when the block ends.
        const WorkspaceUndo::SideEdit edit(m_doc.Undo(), WorkspaceUndo::Side::ShoppingList, "Add to Shopping List");
        m_doc.Lists().Current().AddRecipe(*recipe, factor);
    }
}

void CSBHtmlViewM::LinkToNutrients(CRecipeObj* object) {
    if (auto* recipe = dynamic_cast<CRecipe*>(object)) {
        m_doc.LinkRecipeIngredients(*recipe);
    }
}

// An empty note shows nothing and emits no noteShown.
void CSBHtmlViewM::ShowNote(const std::string& text) {
    if (text.empty()) {
        return;
    }
    const QString note = QString::fromStdString(text);
    CHelpWnd::Show(this, note, QCursor::pos());
    emit noteShown(note);
}

void CSBHtmlViewM::SwapServing() {
    int& perServing = m_doc.Settings().m_showPerServing;
    // Any nonzero value becomes 0 and 0 becomes 1.
    perServing = perServing != 0 ? 0 : 1;
    m_doc.Redisplay();
}

// Edits the document's current item, not the object the link names, and needs the link to carry an
// edit request. The undo edit begins before the editor opens; it is ended only when the editor was
// accepted, otherwise it is dropped. The page is redisplayed either way, replacing what lay
// beneath the popup.
void CSBHtmlViewM::EditInPlace(const PageLinkTarget& link) {
    auto* object = dynamic_cast<CRecipeObj*>(m_doc.CurrentItem());
    if (object == nullptr || !link.edit) {
        return;
    }
    WorkspaceUndo::Edit edit = WorkspaceUndo::BeginEdit(*object, UndoCommand::Describe("Edit", *object));
    if (RunEditor(link, *object)) {
        m_doc.MarkChanged(*object);
        m_doc.Undo().EndEdit(std::move(edit));
    }
    m_doc.Redisplay();
}

bool CSBHtmlViewM::RunEditor(const PageLinkTarget& link, CRecipeObj& object) {
    const PageLinkTarget::EditRequest& edit = *link.edit;
    // The request's position is in view coordinates and is mapped to the screen, since the popup
    // is placed in screen coordinates.
    const QRect rect(mapToGlobal(QPoint(edit.left, edit.top)), QSize(edit.width, edit.height));
    if (edit.kind == PageLinkTarget::EditKind::Ingredient) {
        return EditIngredient(link, object, rect);
    }
    const bool title = edit.kind == PageLinkTarget::EditKind::Title;
    const int style = title ? object.TitleStyle() : object.TextStyle();
    // A negative style index means the object has no style for that part, so nothing is edited.
    if (style < 0) {
        return false;
    }
    CMiniEditor editor(rect, title ? CMiniEditor::Title : CMiniEditor::Introduction, object,
                       m_doc.Settings().TextStyle(style), this);
    return editor.exec() == QDialog::Accepted;
}

bool CSBHtmlViewM::EditIngredient(const PageLinkTarget& link, CRecipeObj& object, const QRect& rect) {
    auto* recipe = dynamic_cast<CRecipe*>(&object);
    // A stale page may name a line that no longer exists.
    const std::optional<std::size_t> position = recipe != nullptr ? link.FindIngredient(*recipe) : std::nullopt;
    if (!position) {
        return false;
    }
    // The editor works on a copy, so a cancelled edit leaves the recipe untouched; the copy
    // replaces the line only after acceptance.
    CIngredient line(recipe->Ingredients()[*position]);
    CMiniEditor editor(rect, line, m_doc.Settings().TextStyle(kIngredientStyle), this);
    if (editor.exec() != QDialog::Accepted) {
        return false;
    }
    recipe->ReplaceIngredient(*position, line);
    // The line belongs to the recipe, whose counter tells handhelds it changed.
    recipe->Touch();
    return true;
}
