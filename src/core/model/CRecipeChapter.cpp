// A chapter's recipes, its copy, and the chapter in the archive, kept up to any damage.
#include "core/model/CRecipeChapter.h"

#include "core/model/ArchiveClass.h"
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/StringTable.h"

#include <algorithm>
#include <cstdio>

namespace {

// String-table id of the title every new chapter starts with.
constexpr int kChapterTitleId = 285;

// Factory for the class record below: it yields an empty chapter, which Load then fills.
std::unique_ptr<CObject> CreateChapter() {
    return std::make_unique<CRecipeChapter>();
}

} // namespace

const ArchiveClass CRecipeChapter::s_class("CRecipeChapter", &CRecipeObj::s_class, &CreateChapter);

CRecipeChapter::CRecipeChapter() : CRecipeObj(StringTable::Get(kChapterTitleId)) {}

CRecipeChapter::~CRecipeChapter() = default;

const ArchiveClass& CRecipeChapter::RuntimeClass() const {
    return s_class;
}

std::string CRecipeChapter::ObjectId() const {
    char text[32];
    // Eight hex digits each for the book id and the chapter id, with 0 for the book when there is
    // none: book 0x1a with chapter 5 gives "Chp0000001a_00000005", 20 characters.
    std::snprintf(text, sizeof text, "Chp%08x_%08x", m_book != nullptr ? m_book->Id() : 0u, Id());
    return text;
}

void CRecipeChapter::SetBook(CRecipeBook* book) {
    // Only a real change of book asks it for an id, so setting the same book again keeps the
    // chapter's id; the recipes are still handed the book on every call, null included.
    if (book != m_book) {
        m_book = book;
        if (book != nullptr) {
            book->AssignId(*this);
        }
    }
    for (const auto& recipe : m_recipes) {
        recipe->SetBook(book);
    }
}

CRecipe& CRecipeChapter::AddRecipe(std::unique_ptr<CRecipe> recipe) {
    return InsertRecipe(std::move(recipe), m_recipes.size());
}

CRecipe& CRecipeChapter::InsertRecipe(std::unique_ptr<CRecipe> recipe, std::size_t position) {
    recipe->SetChapter(this);
    recipe->SetBook(m_book);
    // Positions past the end are clamped: position 9 into 3 recipes appends a fourth.
    const auto at = m_recipes.begin() + static_cast<std::ptrdiff_t>(std::min(position, m_recipes.size()));
    CRecipe& inserted = **m_recipes.insert(at, std::move(recipe));
    if (m_book != nullptr) {
        m_book->SetModified(true);
    }
    return inserted;
}

std::vector<std::unique_ptr<CRecipe>> CRecipeChapter::TakeRecipes() {
    // A moved-from vector is valid but unspecified, so clear guarantees the chapter ends empty.
    std::vector<std::unique_ptr<CRecipe>> taken = std::move(m_recipes);
    m_recipes.clear();
    for (const auto& recipe : taken) {
        recipe->SetChapter(nullptr);
        recipe->SetBook(nullptr);
    }
    // An empty chapter, or one outside any book, leaves every modified flag alone.
    if (m_book != nullptr && !taken.empty()) {
        m_book->SetModified(true);
    }
    return taken;
}

std::unique_ptr<CRecipe> CRecipeChapter::RemoveRecipe(const CRecipe& recipe) {
    // Matches by address, not id: a recipe held elsewhere yields null and nothing changes.
    const auto found =
        std::find_if(m_recipes.begin(), m_recipes.end(), [&recipe](const auto& own) { return own.get() == &recipe; });
    if (found == m_recipes.end()) {
        return nullptr;
    }
    std::unique_ptr<CRecipe> removed = std::move(*found);
    m_recipes.erase(found);
    removed->SetChapter(nullptr);
    if (m_book != nullptr) {
        m_book->SetModified(true);
    }
    return removed;
}

CRecipe* CRecipeChapter::FindRecipe(std::uint32_t id) const {
    const auto found =
        std::find_if(m_recipes.begin(), m_recipes.end(), [id](const auto& recipe) { return recipe->Id() == id; });
    return found != m_recipes.end() ? found->get() : nullptr;
}

// Built without a book, so each clone added takes this copy as chapter and no book, and nothing is
// marked modified; change counters are not copied.
std::unique_ptr<CRecipeChapter> CRecipeChapter::Copy(bool withRecipes) const {
    auto copy = std::make_unique<CRecipeChapter>();
    copy->SetId(Id());
    copy->SetTitle(Title());
    copy->SetText(Text());
    copy->SetIcon(Icon());
    if (withRecipes) {
        for (const auto& recipe : m_recipes) {
            copy->AddRecipe(recipe->Clone());
        }
    }
    return copy;
}

void CRecipeChapter::Store(ArchiveWriter& archive) const {
    StoreShared(archive);
    // Shared part, recipe count, each recipe as an object, then a trailing 0 that LoadRecipes
    // reads back and ignores.
    archive.WriteInt(static_cast<std::int32_t>(m_recipes.size()));
    for (const auto& recipe : m_recipes) {
        archive.WriteObject(recipe.get());
    }
    archive.WriteInt(0);
}

// A damaged chapter keeps the recipes read before the damage.
void CRecipeChapter::Load(ArchiveReader& archive) {
    try {
        LoadShared(archive);
        LoadRecipes(archive);
    } catch (const ArchiveError&) {
        SetLoadError(true);
    }
}

void CRecipeChapter::LoadRecipes(ArchiveReader& archive) {
    // Each recipe read passes through AddRecipe and takes this chapter and its current book; false
    // means the list broke off, so the trailing int is left unread.
    const bool whole = archive.ReadNewList<CRecipe>(
        CRecipe::s_class, [this](std::unique_ptr<CRecipe> recipe) { AddRecipe(std::move(recipe)); });
    if (!whole) {
        SetLoadError(true);
        return;
    }
    archive.ReadInt();
}
