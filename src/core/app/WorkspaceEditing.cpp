// The current item and the editing of the open books' chapters and recipes: delete, move, sort, cut, copy, paste.
#include "core/app/WorkspaceEditing.h"

#include "core/app/DisplayHistory.h"
#include "core/app/ObserverSlot.h"
#include "core/app/WorkspaceBooks.h"
#include "core/app/WorkspaceMenus.h"
#include "core/app/WorkspaceUndo.h"
#include "core/history/InsertNodeCommand.h"
#include "core/history/RemoveNodeCommand.h"
#include "core/history/ReorderCommand.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/MessageText.h"
#include "core/platform/UserPrompts.h"

#include <algorithm>
#include <cctype>

namespace {

// DeleteQuestion fills these in. The chapter question's second slot takes a count phrase such as
// "3 recipes". A chapter with no recipes gets the third question instead.
constexpr const char* kDeleteRecipeQuestion = "Delete the recipe '%s'?";
constexpr const char* kDeleteChapterQuestion = "Delete the chapter '%s' and its %s?";
constexpr const char* kDeleteEmptyChapterQuestion = "Delete the chapter '%s'? It holds no recipes.";
// The two labels name the Yes and No buttons of the YesNo prompt in ConfirmDelete; the third slot
// stays empty.
const PromptLabels kDeleteLabels{"Delete", "Cancel", {}};

// What holds a chapter or recipe in its book: a recipe's chapter or book, a chapter's book.
CRecipeObj* Holder(const CRecipeObj& object) {
    // A recipe filed in a chapter is held by that chapter. A loose recipe is held directly by its
    // book.
    if (const auto* recipe = dynamic_cast<const CRecipe*>(&object)) {
        return recipe->Chapter() != nullptr ? static_cast<CRecipeObj*>(recipe->Chapter()) : recipe->Book();
    }
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(&object)) {
        return chapter->Book();
    }
    // Books and any other kind have no holder, which ends the upward walks in Within and
    // MoveTarget.
    return nullptr;
}

// Whether the object is the container or lies somewhere inside it.
bool Within(const CRecipeObj* object, const CRecipeObj& container) {
    // Climbs from the object through its holders. A recipe in chapter C of book B visits recipe,
    // C, then B, so Within(recipe, B) is true. A null object is within nothing.
    for (const CRecipeObj* node = object; node != nullptr; node = Holder(*node)) {
        if (node == &container) {
            return true;
        }
    }
    return false;
}

// Compares byte by byte after lowering case, so "banana" sorts before "Cherry", and "Apple" and
// "apple" rank as equal. Each char is taken as unsigned char before std::tolower, as that function
// requires.
bool TitleBefore(const CRecipeObj* a, const CRecipeObj* b) {
    return std::lexicographical_compare(
        a->Title().begin(), a->Title().end(), b->Title().begin(), b->Title().end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

// Returns non-owning pointers in title order and leaves the owning vector untouched. The sort is
// stable, so equal titles keep their current order.
template <typename T>
std::vector<T*> SortedByTitle(const std::vector<std::unique_ptr<T>>& items) {
    std::vector<T*> sorted;
    sorted.reserve(items.size());
    for (const auto& item : items) {
        sorted.push_back(item.get());
    }
    std::stable_sort(sorted.begin(), sorted.end(), TitleBefore);
    return sorted;
}

// A pasted recipe takes what the recipe says, not how it is kept: icon,
// pictures, servings, preparation time and favourite mark stay behind.
std::unique_ptr<CRecipe> PastedRecipe(const CRecipe& source) {
    // The copy is built fresh, so it carries only the title, text, comments, keywords and
    // ingredient lines set here.
    auto copy = std::make_unique<CRecipe>();
    copy->SetTitle(source.Title());
    copy->SetText(source.Text());
    copy->SetComments(source.Comments());
    copy->SetKeywords(source.Keywords());
    for (const auto& line : source.Ingredients()) {
        copy->AppendIngredient(line);
    }
    return copy;
}

// Pointers are collected before the loop, so taking recipes out and putting them back cannot
// disturb the iteration. They go back in title order.
void SortChapter(CRecipeChapter& chapter) {
    for (CRecipe* recipe : SortedByTitle(chapter.Recipes())) {
        chapter.AddRecipe(chapter.RemoveRecipe(*recipe));
    }
}

// Chapters and loose recipes are sorted separately. The recipes inside each chapter keep their
// order.
void SortBook(CRecipeBook& book) {
    for (CRecipeChapter* chapter : SortedByTitle(book.Chapters())) {
        book.AddChapter(book.RemoveChapter(*chapter));
    }
    for (CRecipe* recipe : SortedByTitle(book.Recipes())) {
        book.AddRecipe(book.RemoveRecipe(*recipe));
    }
}

} // namespace

// The books are held const: editing only asks them which books are open.
WorkspaceEditing::WorkspaceEditing(UserPrompts& prompts, const ObserverSlot& observer, const WorkspaceBooks& books,
                                   DisplayHistory& history, WorkspaceMenus& menus, WorkspaceUndo& undo)
    : m_prompts(prompts), m_observer(observer), m_books(books), m_history(history), m_menus(menus), m_undo(undo) {}

// Selecting a book makes its first chapter current, or none if it has no chapters. A loose recipe
// leaves no current chapter. For any other kind, or null, only the current object changes and the
// previous book and chapter stay.
void WorkspaceEditing::SetCurrentObject(CRecipeObj* object) {
    m_currentObject = object;
    if (auto* book = dynamic_cast<CRecipeBook*>(object)) {
        m_currentBook = book;
        m_currentChapter = book->Chapters().empty() ? nullptr : book->Chapters().front().get();
    } else if (auto* chapter = dynamic_cast<CRecipeChapter*>(object)) {
        m_currentBook = chapter->Book();
        m_currentChapter = chapter;
    } else if (auto* recipe = dynamic_cast<CRecipe*>(object)) {
        m_currentBook = recipe->Book();
        m_currentChapter = recipe->Chapter();
    }
}

// Runs before a node leaves its book. Any selection, remembered item or current chapter or book
// inside the departing subtree is dropped. Clearing m_cut with the remembered item stops a later
// Paste from destroying a node that is already gone.
void WorkspaceEditing::ForgetSelection(const CRecipeObj& object) {
    if (Within(m_currentObject, object)) {
        m_currentObject = nullptr;
    }
    if (Within(m_remembered, object)) {
        m_remembered = nullptr;
        m_cut = false;
    }
    if (Within(m_currentChapter, object)) {
        m_currentChapter = nullptr;
    }
    if (Within(m_currentBook, object)) {
        m_currentBook = nullptr;
        // Once the current book goes, its chapter goes with it as well.
        m_currentChapter = nullptr;
    }
}

bool WorkspaceEditing::IsInWorkspace(const CRecipeObj& object) const {
    return m_books.IsOpen(object.OwningBook());
}

// Short-circuits: the question is asked only about an open chapter or recipe, and nothing is
// removed unless the answer is Yes.
bool WorkspaceEditing::DeleteItem(CRecipeObj& object) {
    return IsOpenItem(object) && ConfirmDelete(object) && RemoveItem(object);
}

// Books and other kinds are never deleted through these methods.
bool WorkspaceEditing::IsOpenItem(const CRecipeObj& object) const {
    const NodeKind kind = object.Kind();
    return (kind == NodeKind::Chapter || kind == NodeKind::Recipe) && IsInWorkspace(object);
}

// Removes without asking, but still refuses anything IsOpenItem rejects.
bool WorkspaceEditing::RemoveItem(CRecipeObj& object) {
    if (!IsOpenItem(object)) {
        return false;
    }
    Destroy(object);
    return true;
}

// The question says how much goes, since a chapter takes its recipes with it.
bool WorkspaceEditing::ConfirmDelete(const CRecipeObj& object) {
    // Any answer but Yes keeps the item.
    return m_prompts.AskCarefully(DeleteQuestion(object), PromptButtons::YesNo, PromptIcon::Warning, kDeleteLabels) ==
           PromptAnswer::Yes;
}

// A chapter "Soups" holding 3 recipes gives "Delete the chapter 'Soups' and its 3 recipes?". One
// recipe reads "1 recipe", and none uses the empty-chapter wording. Every non-chapter uses the
// recipe wording.
std::string WorkspaceEditing::DeleteQuestion(const CRecipeObj& object) {
    const auto* chapter = dynamic_cast<const CRecipeChapter*>(&object);
    if (chapter == nullptr) {
        return FormatMessage(kDeleteRecipeQuestion, {object.Title()});
    }
    const std::size_t count = chapter->Recipes().size();
    if (count == 0) {
        return FormatMessage(kDeleteEmptyChapterQuestion, {object.Title()});
    }
    const std::string recipes = count == 1 ? "1 recipe" : std::to_string(count) + " recipes";
    return FormatMessage(kDeleteChapterQuestion, {object.Title(), recipes});
}

// The handheld copy learns of what left the book through its deleted ids.
void WorkspaceEditing::RecordDeletedIds(const CRecipeObj& object, CRecipeBook& book) {
    // A chapter lists its own id and the id of each recipe it holds.
    book.AddDeletedId(object.Id());
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(&object)) {
        for (const auto& recipe : chapter->Recipes()) {
            book.AddDeletedId(recipe->Id());
        }
    }
}

// The node goes as bytes into the book's history, so that Undo brings it back whole.
void WorkspaceEditing::Destroy(CRecipeObj& object) {
    // The state and placement are captured while the node is still in place. Observers, selection,
    // history and menus let go of it before PlacedNode::Detach takes it out. The command is marked
    // Recorded to match the RecordDeletedIds call made here.
    CRecipeBook& book = *object.OwningBook();
    const auto before = UndoHistory::BookState::Of(book);
    auto step =
        std::make_unique<RemoveNodeCommand>(UndoCommand::Describe("Delete", object), book, PlacedNode::Capture(object),
                                            RemoveNodeCommand::DeletedIds::Recorded);
    LetGo(object);
    RecordDeletedIds(object, book);
    PlacedNode::Detach(book, object);
    book.SetModified(true);
    m_undo.Record(book, before, std::move(step));
}

// Only a recipe or a chapter may be passed. AnnounceRecipes casts anything else to a chapter
// reference, which throws std::bad_cast.
void WorkspaceEditing::Welcome(CRecipeObj& object) {
    m_observer->ObjectAdded(object);
    AnnounceRecipes(object);
    m_menus.ResolveAllMenus();
}

// Observers hear of the deletion first, while the node and its recipes are still intact.
void WorkspaceEditing::LetGo(CRecipeObj& object) {
    m_observer->ObjectAboutToDelete(object);
    ForgetSelection(object);
    bool menusChanged = false;
    if (auto* chapter = dynamic_cast<CRecipeChapter*>(&object)) {
        for (const auto& recipe : chapter->Recipes()) {
            m_history.Forget(recipe.get());
            // The call comes before the "||" so that every recipe is unlinked even after an
            // earlier one reported a change.
            menusChanged = m_menus.UnlinkRecipe(*recipe) || menusChanged;
        }
    } else if (auto* recipe = dynamic_cast<CRecipe*>(&object)) {
        menusChanged = m_menus.UnlinkRecipe(*recipe);
    }
    m_history.Forget(&object);
    // Menu owners get one notice, however many recipes were unlinked.
    if (menusChanged) {
        m_observer->MenusChanged();
    }
}

void WorkspaceEditing::Changed(CRecipeObj& object) {
    m_observer->ObjectChanged(object);
    auto* recipe = dynamic_cast<CRecipe*>(&object);
    // Only recipes can appear in menus, so only they are refreshed. A count above zero means some
    // meals changed.
    if (recipe != nullptr && m_menus.RefreshRecipe(*recipe) > 0) {
        m_observer->MenusChanged();
    }
}

// Walks from the node under the drop up through its holders. It returns the first one whose kind
// ranks below the dragged kind in NodeKind's enum order, skipping Other. Dragging anything but a
// chapter or recipe gives none.
CRecipeObj* WorkspaceEditing::MoveTarget(const CRecipeObj& dragged, CRecipeObj* over) {
    const NodeKind kind = dragged.Kind();
    if (kind != NodeKind::Chapter && kind != NodeKind::Recipe) {
        return nullptr;
    }
    for (CRecipeObj* node = over; node != nullptr; node = Holder(*node)) {
        if (node->Kind() != NodeKind::Other && node->Kind() < kind) {
            return node;
        }
    }
    return nullptr;
}

bool WorkspaceEditing::MoveObject(CRecipeObj& dragged, CRecipeObj& target) {
    // A drop is accepted only when the target is exactly what MoveTarget would pick from it.
    // Callers must therefore resolve the drop with MoveTarget first.
    if (MoveTarget(dragged, &target) != &target || !IsInWorkspace(dragged) || !IsInWorkspace(target)) {
        return false;
    }
    CRecipeBook& source = *dragged.OwningBook();
    // Both books' states and the node's old placement are captured before moving, because the move
    // erases them.
    const auto sourceBefore = UndoHistory::BookState::Of(source);
    const auto targetBefore = UndoHistory::BookState::Of(*target.OwningBook());
    const PlacedNode before = PlacedNode::Capture(dragged);
    auto* recipe = dynamic_cast<CRecipe*>(&dragged);
    const bool moved =
        recipe != nullptr ? MoveRecipe(*recipe, target) : MoveChapter(dynamic_cast<CRecipeChapter&>(dragged), target);
    if (moved) {
        RecordMove(dragged, source, before, sourceBefore, targetBefore);
    }
    return moved;
}

// Within a book the move is one step of taking out and putting in; between
// books each book's history holds its half, and the book the node left
// lists its ids as deleted, as the move itself did.
void WorkspaceEditing::RecordMove(const CRecipeObj& moved, CRecipeBook& source, const PlacedNode& before,
                                  const UndoHistory::BookState& sourceBefore,
                                  const UndoHistory::BookState& targetBefore) {
    // The inserted half is captured after the move, at the node's new place.
    CRecipeBook& target = *moved.OwningBook();
    const std::string text = UndoCommand::Describe("Move", moved);
    auto inserted = std::make_unique<InsertNodeCommand>(text, target, PlacedNode::Capture(moved));
    if (&source == &target) {
        auto step = std::make_unique<CompoundCommand>(text);
        step->Add(
            std::make_unique<RemoveNodeCommand>(text, source, before, RemoveNodeCommand::DeletedIds::NotRecorded));
        step->Add(std::move(inserted));
        m_undo.Record(source, sourceBefore, std::move(step));
        return;
    }
    m_undo.Record(source, sourceBefore,
                  std::make_unique<RemoveNodeCommand>(text, source, before, RemoveNodeCommand::DeletedIds::Recorded));
    m_undo.Record(target, targetBefore, std::move(inserted));
}

// The recipe's id in the source is kept so the source can list it as deleted. This happens only
// when the recipe leaves for another book.
bool WorkspaceEditing::MoveRecipe(CRecipe& recipe, CRecipeObj& target) {
    CRecipeBook* source = recipe.Book();
    CRecipeBook* book = target.OwningBook();
    const std::uint32_t oldId = recipe.Id();
    std::unique_ptr<CRecipe> owned = source->DetachRecipe(recipe);
    // If the detach fails, nothing has changed and false is returned.
    if (owned == nullptr) {
        return false;
    }
    if (auto* chapter = dynamic_cast<CRecipeChapter*>(&target)) {
        chapter->AddRecipe(std::move(owned));
    } else {
        book->AddRecipe(std::move(owned));
    }
    if (source != book) {
        source->AddDeletedId(oldId);
    }
    // Both books are marked modified. When source and target are the same book, that book is
    // simply marked twice.
    source->SetModified(true);
    book->SetModified(true);
    if (m_menus.RefreshRecipe(recipe) > 0) {
        m_observer->MenusChanged();
    }
    return true;
}

bool WorkspaceEditing::MoveChapter(CRecipeChapter& chapter, CRecipeObj& target) {
    CRecipeBook* source = chapter.Book();
    auto& book = dynamic_cast<CRecipeBook&>(target);
    if (source != &book) {
        // The ids are recorded while the chapter still lists its recipes, and only for a move to
        // another book.
        RecordDeletedIds(chapter, *source);
    }
    std::unique_ptr<CRecipeChapter> owned = source->RemoveChapter(chapter);
    if (owned == nullptr) {
        return false;
    }
    book.AddChapter(std::move(owned));
    source->SetModified(true);
    book.SetModified(true);
    int changedMeals = 0;
    // The reference stays valid after the move, since only ownership of the same chapter changed
    // hands. Every recipe's meals are refreshed, with a single notice at the end.
    for (const auto& recipe : chapter.Recipes()) {
        changedMeals += m_menus.RefreshRecipe(*recipe);
    }
    if (changedMeals > 0) {
        m_observer->MenusChanged();
    }
    return true;
}

// Only books and chapters hold items that can be sorted.
bool WorkspaceEditing::CanSort(const CRecipeObj* object) {
    return object != nullptr && (object->Kind() == NodeKind::Book || object->Kind() == NodeKind::Chapter);
}

// Items are taken out and put back in title order; taking them out of their
// own container keeps their ids.
bool WorkspaceEditing::SortItems(CRecipeObj& object) {
    if (!CanSort(&object) || !IsInWorkspace(object)) {
        return false;
    }
    CRecipeBook& book = *object.OwningBook();
    const auto before = UndoHistory::BookState::Of(book);
    // The current order is captured before sorting, so Undo can put it back.
    ReorderCommand::Order order = ReorderCommand::Capture(object);
    if (auto* chapter = dynamic_cast<CRecipeChapter*>(&object)) {
        SortChapter(*chapter);
    } else {
        SortBook(dynamic_cast<CRecipeBook&>(object));
    }
    book.SetModified(true);
    m_undo.Record(book, before,
                  std::make_unique<ReorderCommand>(UndoCommand::Describe("Sort", object), object, std::move(order)));
    return true;
}

bool WorkspaceEditing::CanCopy() const {
    return m_currentObject != nullptr &&
           (m_currentObject->Kind() == NodeKind::Chapter || m_currentObject->Kind() == NodeKind::Recipe);
}

// Only a pointer to the item is remembered, not a copy. A later Paste copies the item as it is at
// that moment.
std::string WorkspaceEditing::CopyCurrent() {
    if (!CanCopy()) {
        return {};
    }
    m_remembered = m_currentObject;
    m_cut = false;
    return ClipboardText(*m_remembered);
}

// Nothing is removed yet; Paste destroys the original. m_cut is set after CopyCurrent, because
// CopyCurrent clears it.
std::string WorkspaceEditing::CutCurrent() {
    if (!CanCopy()) {
        return {};
    }
    std::string text = CopyCurrent();
    m_cut = true;
    return text;
}

// A recipe "Pancakes" with the line "2", "cups", "flour" and text "Mix." gives
// "Pancakes\n\n\t2\tcups\tflour\n\nMix.\n". A chapter gives its title, a newline, its text and a
// newline.
std::string WorkspaceEditing::ClipboardText(const CRecipeObj& object) {
    std::string text = object.Title() + "\n";
    if (const auto* recipe = dynamic_cast<const CRecipe*>(&object)) {
        text += "\n";
        for (const auto& line : recipe->Ingredients()) {
            text.append("\t").append(line.Amount()).append("\t").append(line.Unit()).append("\t");
            text.append(line.Description()).append("\n");
        }
        text += "\n";
    }
    return text + object.Text() + "\n";
}

bool WorkspaceEditing::CanPaste() const {
    if (m_remembered == nullptr || m_currentObject == nullptr) {
        return false;
    }
    // Anything may be pasted into a book, but only a recipe into a chapter. A current recipe
    // accepts nothing.
    return m_currentObject->Kind() == NodeKind::Book ||
           (m_currentObject->Kind() == NodeKind::Chapter && m_remembered->Kind() == NodeKind::Recipe);
}

CRecipeObj* WorkspaceEditing::Paste() {
    if (!CanPaste()) {
        return nullptr;
    }
    // A paste that ends a cut is one step with the cut original's going.
    const WorkspaceUndo::Scope step(m_undo, UndoCommand::Describe("Paste", *m_remembered));
    CRecipeBook& book = *m_currentObject->OwningBook();
    const auto before = UndoHistory::BookState::Of(book);
    // The copy is recorded and announced before the cut original is destroyed, so both steps fall
    // under the one Scope.
    CRecipeObj* copy = PasteCopy(*m_currentObject);
    m_undo.Record(
        book, before,
        std::make_unique<InsertNodeCommand>(UndoCommand::Describe("Paste", *copy), book, PlacedNode::Capture(*copy)));
    m_observer->ObjectAdded(*copy);
    AnnounceRecipes(*copy);
    if (m_cut) {
        Destroy(*m_remembered);
    }
    // The copy becomes the remembered item, so a second Paste copies the pasted item and never
    // destroys anything.
    m_remembered = copy;
    m_cut = false;
    SetCurrentObject(copy);
    return copy;
}

// The copy takes fresh ids from its new book, so that no two items of a book
// share an id even when the original stays beside it.
CRecipeObj* WorkspaceEditing::PasteCopy(CRecipeObj& target) {
    CRecipeBook* book = target.OwningBook();
    if (const auto* chapter = dynamic_cast<const CRecipeChapter*>(m_remembered)) {
        // CanPaste lets a chapter be pasted only when a book is current, so the chapter always
        // joins the book.
        return &book->AddChapter(chapter->Copy(true));
    }
    auto recipe = PastedRecipe(dynamic_cast<const CRecipe&>(*m_remembered));
    if (auto* targetChapter = dynamic_cast<CRecipeChapter*>(&target)) {
        return &targetChapter->AddRecipe(std::move(recipe));
    }
    return &book->AddRecipe(std::move(recipe));
}

// Expects a recipe or a chapter; anything else fails the reference cast.
void WorkspaceEditing::AnnounceRecipes(CRecipeObj& object) {
    if (auto* recipe = dynamic_cast<CRecipe*>(&object)) {
        m_observer->RecipeAnnounced(*recipe);
        return;
    }
    for (const auto& recipe : dynamic_cast<CRecipeChapter&>(object).Recipes()) {
        m_observer->RecipeAnnounced(*recipe);
    }
}
