// A book's chapters, recipes, favourites and deleted ids, and the book in the archive from every version on.
#include "core/model/CRecipeBook.h"

#include "core/model/ArchiveClass.h"
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

// Files of this version and later store the ids of chapters and recipes.
constexpr int kFirstVersionWithIds = 251;
// Some versions stored ids raised by this offset; the counter ignores it.
constexpr std::uint32_t kIdOffset = 0x10000;

// One counter for the whole process, safe across threads: each call returns a larger number,
// starting at 1, so two states of any books never share a stamp.
std::uint64_t NextEditStamp() {
    static std::atomic<std::uint64_t> stamps{0};
    return ++stamps;
}

std::unique_ptr<CObject> CreateBook() {
    return std::make_unique<CRecipeBook>();
}

// Finds the entry by address and moves its ownership out to the caller. Returns nullptr when the
// item is not in the list.
template <typename T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto found = std::find_if(list.begin(), list.end(), [&item](const auto& own) { return own.get() == &item; });
    if (found == list.end()) {
        return nullptr;
    }
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

} // namespace

const ArchiveClass CRecipeBook::s_class("CRecipeBook", &CRecipeObj::s_class, &CreateBook);

// The id is the current time in seconds, cut to 32 bits.
CRecipeBook::CRecipeBook() : CRecipeBook(static_cast<std::uint32_t>(std::time(nullptr))) {}

// A new book starts expanded and with a stamp of its own.
CRecipeBook::CRecipeBook(std::uint32_t id) : CRecipeObj("Recipe Book"), m_editStamp(NextEditStamp()) {
    SetId(id);
    SetState(kExpanded, true);
}

// The recipes still tell the book when they go; the list they update must
// already be empty then.
CRecipeBook::~CRecipeBook() {
    m_favourites.clear();
}

const ArchiveClass& CRecipeBook::RuntimeClass() const {
    return s_class;
}

// Example: id 0x1a gives "Bok0000001a_0".
std::string CRecipeBook::ObjectId() const {
    char text[32];
    std::snprintf(text, sizeof text, "Bok%08x_0", Id());
    return text;
}

// Files older than version 251 store no ids, so each node gets the next counter value. Otherwise
// the node keeps its id and the counter rises to it, with the offset removed. Example: 0x10005
// counts as 5, while 0x10000 stays 0x10000 because it is not above the offset.
void CRecipeBook::AssignId(CRecipeObj& node) {
    if (m_assignIds) {
        node.SetId(++m_idCounter);
        return;
    }
    const std::uint32_t id = node.Id() > kIdOffset ? node.Id() - kIdOffset : node.Id();
    m_idCounter = std::max(m_idCounter, id);
}

CRecipeChapter& CRecipeBook::AddChapter(std::unique_ptr<CRecipeChapter> chapter) {
    return InsertChapter(std::move(chapter), m_chapters.size());
}

// The chapter learns its book before it joins the list. A position past the end appends.
CRecipeChapter& CRecipeBook::InsertChapter(std::unique_ptr<CRecipeChapter> chapter, std::size_t position) {
    chapter->SetBook(this);
    const auto at = m_chapters.begin() + static_cast<std::ptrdiff_t>(std::min(position, m_chapters.size()));
    CRecipeChapter& inserted = **m_chapters.insert(at, std::move(chapter));
    SetModified(true);
    return inserted;
}

// The chapter keeps its recipes, but their entries leave this book's favourites; their own flags
// stay set.
std::unique_ptr<CRecipeChapter> CRecipeBook::RemoveChapter(const CRecipeChapter& chapter) {
    auto removed = TakeFrom(m_chapters, chapter);
    if (removed != nullptr) {
        for (const auto& recipe : removed->Recipes()) {
            if (recipe->Favourite()) {
                RemoveFavourite(*recipe);
            }
        }
        SetModified(true);
    }
    return removed;
}

// Returns the first chapter with the id, or nullptr.
CRecipeChapter* CRecipeBook::FindChapter(std::uint32_t id) const {
    const auto found =
        std::find_if(m_chapters.begin(), m_chapters.end(), [id](const auto& chapter) { return chapter->Id() == id; });
    return found != m_chapters.end() ? found->get() : nullptr;
}

CRecipe& CRecipeBook::AddRecipe(std::unique_ptr<CRecipe> recipe) {
    return InsertRecipe(std::move(recipe), m_recipes.size());
}

// Clearing the chapter first makes the recipe a top-level one. SetBook then registers a favourite
// and handles the id.
CRecipe& CRecipeBook::InsertRecipe(std::unique_ptr<CRecipe> recipe, std::size_t position) {
    recipe->SetChapter(nullptr);
    recipe->SetBook(this);
    const auto at = m_recipes.begin() + static_cast<std::ptrdiff_t>(std::min(position, m_recipes.size()));
    CRecipe& inserted = **m_recipes.insert(at, std::move(recipe));
    SetModified(true);
    return inserted;
}

// Only searches the top-level recipes; DetachRecipe also looks in chapters.
std::unique_ptr<CRecipe> CRecipeBook::RemoveRecipe(const CRecipe& recipe) {
    auto removed = TakeFrom(m_recipes, recipe);
    if (removed != nullptr) {
        RemoveFavourite(*removed);
        SetModified(true);
    }
    return removed;
}

// Takes the recipe from wherever it sits and drops its favourites entry. Returns nullptr when it
// is not found there.
std::unique_ptr<CRecipe> CRecipeBook::DetachRecipe(const CRecipe& recipe) {
    if (recipe.Chapter() == nullptr) {
        return RemoveRecipe(recipe);
    }
    auto removed = recipe.Chapter()->RemoveRecipe(recipe);
    if (removed != nullptr) {
        RemoveFavourite(*removed);
    }
    return removed;
}

// clear() puts the moved-from vector into a known empty state. SetBook(nullptr) drops each
// favourite from this book's list. The book counts as modified only if recipes left.
std::vector<std::unique_ptr<CRecipe>> CRecipeBook::TakeRecipes() {
    std::vector<std::unique_ptr<CRecipe>> taken = std::move(m_recipes);
    m_recipes.clear();
    for (const auto& recipe : taken) {
        recipe->SetBook(nullptr);
    }
    if (!taken.empty()) {
        SetModified(true);
    }
    return taken;
}

std::size_t CRecipeBook::RecipeCount() const {
    std::size_t count = m_recipes.size();
    for (const auto& chapter : m_chapters) {
        count += chapter->Recipes().size();
    }
    return count;
}

// Top-level recipes are searched first, then the chapters in order.
CRecipe* CRecipeBook::FindRecipe(std::uint32_t id) const {
    for (const auto& recipe : m_recipes) {
        if (recipe->Id() == id) {
            return recipe.get();
        }
    }
    for (const auto& chapter : m_chapters) {
        if (CRecipe* recipe = chapter->FindRecipe(id)) {
            return recipe;
        }
    }
    return nullptr;
}

// Only a change to modified renews the stamp; clearing the flag keeps it.
void CRecipeBook::SetModified(bool modified) {
    m_modified = modified;
    if (modified) {
        m_editStamp = NextEditStamp();
    }
}

// A recipe already listed is not added twice.
void CRecipeBook::AddFavourite(CRecipe& recipe) {
    if (std::find(m_favourites.begin(), m_favourites.end(), &recipe) == m_favourites.end()) {
        m_favourites.push_back(&recipe);
    }
}

void CRecipeBook::RemoveFavourite(const CRecipe& recipe) {
    std::erase(m_favourites, &recipe);
}

// The position counts after the entry is taken out and is cut to the end. Example: [A, B, C] with
// A placed at 5 becomes [B, C, A]. Recipes that are not favourites are ignored.
void CRecipeBook::PlaceFavourite(const CRecipe& recipe, std::size_t position) {
    const auto found = std::find(m_favourites.begin(), m_favourites.end(), &recipe);
    if (found == m_favourites.end()) {
        return;
    }
    CRecipe* entry = *found;
    m_favourites.erase(found);
    position = std::min(position, m_favourites.size());
    m_favourites.insert(m_favourites.begin() + static_cast<std::ptrdiff_t>(position), entry);
}

bool CRecipeBook::IsDeletedId(std::uint32_t id) const {
    return std::find(m_deletedIds.begin(), m_deletedIds.end(), id) != m_deletedIds.end();
}

// The layout matches LoadBody: top-level recipes, chapters, an empty favourites count, the id
// counter, a 1 marker, then the deleted ids. The trailing 0 is read back by LoadDeletedIds, and
// the empty string by schema 400 and later.
void CRecipeBook::Store(ArchiveWriter& archive) const {
    StoreShared(archive);
    archive.WriteInt(static_cast<std::int32_t>(m_recipes.size()));
    for (const auto& recipe : m_recipes) {
        archive.WriteObject(recipe.get());
    }
    archive.WriteInt(static_cast<std::int32_t>(m_chapters.size()));
    for (const auto& chapter : m_chapters) {
        archive.WriteObject(chapter.get());
    }
    // Favourites are kept by the recipes' own flag; this list stays empty.
    archive.WriteInt(0);
    archive.WriteInt(static_cast<std::int32_t>(m_idCounter));
    archive.WriteInt(1);
    archive.WriteInt(static_cast<std::int32_t>(m_deletedIds.size()));
    for (const std::uint32_t id : m_deletedIds) {
        archive.WriteInt(static_cast<std::int32_t>(id));
    }
    archive.WriteInt(0);
    archive.WriteString("");
}

// Whatever is read before damage stays in the book, which is then marked.
void CRecipeBook::Load(ArchiveReader& archive) {
    // Set before reading because AddRecipe and AddChapter call AssignId while the lists load.
    // Those additions also set modified, which is cleared at the end.
    m_assignIds = archive.GetContext().fileVersion < kFirstVersionWithIds;
    try {
        LoadBody(archive, LoadShared(archive));
    } catch (const ArchiveError&) {
        SetLoadError(true);
    }
    m_modified = false;
}

void CRecipeBook::LoadBody(ArchiveReader& archive, int schema) {
    // Once a list fails, the rest of the stream is not read.
    if (!LoadTopLevelRecipes(archive) || !LoadChapters(archive)) {
        SetLoadError(true);
        return;
    }
    LoadFavourites(archive);
    // Takes the larger of the stored counter and the ids seen while reading, so a new id never
    // repeats one already in the book.
    if (schema > 250) {
        m_idCounter = std::max(m_idCounter, archive.ReadDword());
    }
    if (archive.ReadInt() != 0) {
        LoadDeletedIds(archive);
    }
    if (schema >= 400) {
        archive.ReadString();
    }
}

bool CRecipeBook::LoadTopLevelRecipes(ArchiveReader& archive) {
    return archive.ReadNewList<CRecipe>(CRecipe::s_class,
                                        [this](std::unique_ptr<CRecipe> recipe) { AddRecipe(std::move(recipe)); });
}

bool CRecipeBook::LoadChapters(ArchiveReader& archive) {
    return archive.ReadNewList<CRecipeChapter>(
        CRecipeChapter::s_class, [this](std::unique_ptr<CRecipeChapter> chapter) { AddChapter(std::move(chapter)); });
}

// Older files list the favourites again as references to recipes read
// before; only recipes of this book are taken.
void CRecipeBook::LoadFavourites(ArchiveReader& archive) {
    // References to other books' recipes and null references are skipped. Quiet keeps loading from
    // counting as an edit. A count of 0 or less reads nothing.
    const std::int32_t count = archive.ReadInt();
    for (std::int32_t i = 0; i < count; ++i) {
        CRecipe* recipe = archive.ReadReference<CRecipe>(CRecipe::s_class);
        if (recipe != nullptr && recipe->Book() == this) {
            recipe->SetFavourite(true, true);
        }
    }
}

// The int after the ids is read and discarded to keep the stream in step.
void CRecipeBook::LoadDeletedIds(ArchiveReader& archive) {
    const std::int32_t count = archive.ReadInt();
    for (std::int32_t i = 0; i < count; ++i) {
        m_deletedIds.push_back(archive.ReadDword());
    }
    archive.ReadInt();
}
