// A recipe's ingredients, its place in book and chapter, merging with a partner, and the archive.
#include "core/model/CRecipe.h"

#include "core/model/ArchiveClass.h"
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/model/TextCompare.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Room made ahead for the stored number of lines, which may be damaged.
constexpr std::int32_t kReserveLimit = 64;
// Text bytes made room for per line read, given back once the lines are in.
constexpr std::size_t kTypicalLineBytes = 40;

// Builds an empty recipe for the class entry below; lines have no such entry, so only whole
// recipes are made this way and then filled by Load.
std::unique_ptr<CObject> CreateRecipe() {
    return std::make_unique<CRecipe>();
}

// Servings and preparation time share one stored text: the number, one
// space, then the time (which may itself hold spaces).
std::string ServingsText(int servings, const std::string& prepTime) {
    // Example: 4 servings with "1 hr 20 min" gives "4 1 hr 20 min", and LoadFields splits it again
    // at the first space. An empty time still leaves the space, so the servings survive a round
    // trip.
    return std::to_string(servings) + ' ' + prepTime;
}

// Skips leading spaces and tabs, then parses a signed decimal number. On no digits or an
// out-of-range value, from_chars leaves value untouched, so the result is 0. Example: " 12x" gives
// 12.
int LeadingInteger(std::string_view text) {
    int value = 0;
    const std::size_t start = text.find_first_not_of(" \t");
    if (start != std::string_view::npos) {
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    }
    return value;
}

} // namespace

// Registered with CRecipeObj's entry as its base and CreateRecipe as its factory.
const ArchiveClass CRecipe::s_class("CRecipe", &CRecipeObj::s_class, &CreateRecipe);

CRecipe::CRecipe() : CRecipeObj("Recipe") {}

// Takes the recipe out of its book's favourites so the list keeps no pointer to a destroyed
// recipe.
CRecipe::~CRecipe() {
    if (m_book != nullptr && m_favourite) {
        m_book->RemoveFavourite(*this);
    }
}

const ArchiveClass& CRecipe::RuntimeClass() const {
    return s_class;
}

// Example: book id 0x1a and recipe id 5 give "Rec0000001a_00000005", 20 characters. A recipe
// without a book uses 0 for the book part.
std::string CRecipe::ObjectId() const {
    char text[32];
    std::snprintf(text, sizeof text, "Rec%08x_%08x", m_book != nullptr ? m_book->Id() : 0u, Id());
    return text;
}

// The copy has no book or chapter, so its favourite flag is set without any favourites list
// learning of it. Its nutrient cache is copied along with the lines.
std::unique_ptr<CRecipe> CRecipe::Clone() const {
    auto copy = std::make_unique<CRecipe>();
    copy->SetId(Id());
    copy->SetTitle(Title());
    copy->SetText(Text());
    copy->SetIcon(Icon());
    for (const RecipeImage& picture : Pictures()) {
        if (!picture.Temporary()) {
            copy->AddPicture(RecipeImage(picture.Path(), picture.Shown()));
        }
    }
    copy->m_ingredients = m_ingredients;
    copy->m_comments = m_comments;
    copy->m_keywords = m_keywords;
    copy->m_prepTime = m_prepTime;
    copy->m_servings = m_servings;
    copy->m_favourite = m_favourite;
    copy->m_nutrients = m_nutrients;
    return copy;
}

// The favourites entry moves before the book pointer changes, so the old book is still known. The
// id is handled only when the book really changes; AssignId either gives a new id or raises the
// book's counter past this one.
void CRecipe::SetBook(CRecipeBook* book) {
    if (m_favourite) {
        if (m_book != nullptr) {
            m_book->RemoveFavourite(*this);
        }
        if (book != nullptr) {
            book->AddFavourite(*this);
        }
    }
    if (book == m_book) {
        return;
    }
    m_book = book;
    if (book != nullptr) {
        book->AssignId(*this);
    }
}

// Any change to the lines drops the cached nutrient totals; they are worked out again from the
// lines.
void CRecipe::InsertIngredient(const IngredientView& line, std::size_t position) {
    m_ingredients.Insert(position, line);
    m_nutrients.Clear();
}

void CRecipe::AppendIngredient(const IngredientView& line) {
    InsertIngredient(line, m_ingredients.size());
}

void CRecipe::ReplaceIngredient(std::size_t position, const IngredientView& line) {
    if (position >= m_ingredients.size()) {
        return;
    }
    m_ingredients.Replace(position, line);
    m_nutrients.Clear();
}

void CRecipe::SetIngredientLink(std::size_t position, std::int32_t link) {
    if (position >= m_ingredients.size()) {
        return;
    }
    m_ingredients.SetLink(position, link);
    m_nutrients.Clear();
}

void CRecipe::RemoveIngredient(std::size_t position) {
    if (position >= m_ingredients.size()) {
        return;
    }
    m_ingredients.Remove(position);
    m_nutrients.Clear();
}

// Only the order changes, so the nutrient totals stay valid and the cache is kept.
void CRecipe::MoveIngredient(std::size_t from, std::size_t to) {
    if (from >= m_ingredients.size() || to >= m_ingredients.size()) {
        return;
    }
    m_ingredients.Move(from, to);
}

void CRecipe::ClearIngredients() {
    m_ingredients.Clear();
    m_nutrients.Clear();
}

// Touch runs only when the number really changes.
void CRecipe::SetServings(int servings) {
    if (servings == m_servings) {
        return;
    }
    Touch();
    m_servings = servings;
}

// Does nothing when the flag is unchanged. Loading and merging pass quiet so that setting the flag
// is not counted as an edit.
void CRecipe::SetFavourite(bool favourite, bool quiet) {
    if (favourite == m_favourite) {
        return;
    }
    m_favourite = favourite;
    if (m_book != nullptr) {
        if (favourite) {
            m_book->AddFavourite(*this);
        } else {
            m_book->RemoveFavourite(*this);
        }
    }
    if (!quiet) {
        Touch();
    }
}

// The two 1 markers open the comments group and the favourite group. LoadFields stops at a 0
// marker, so a stream that ends a group early still loads. The cache is written only when the
// context asks for it and it holds totals; a bool before it says whether it follows.
void CRecipe::Store(ArchiveWriter& archive) const {
    StoreShared(archive);
    archive.WriteInt(static_cast<std::int32_t>(m_ingredients.size()));
    for (const IngredientView line : m_ingredients) {
        archive.WriteFlatObject(CIngredient::s_class);
        archive.WriteString(line.Amount());
        archive.WriteString(line.Unit());
        archive.WriteString(line.Description());
        archive.WriteInt(line.Link());
    }
    archive.WriteInt(1);
    archive.WriteString(m_comments);
    archive.WriteString(m_keywords);
    archive.WriteInt(1);
    archive.WriteBool(m_favourite);
    archive.WriteString(ServingsText(m_servings, m_prepTime));
    const bool storeCache = archive.GetContext().storeNutrientCache && !m_nutrients.Empty();
    archive.WriteBool(storeCache);
    if (storeCache) {
        m_nutrients.Store(archive);
    }
}

// A damaged recipe keeps what was read and carries the load-error mark; its
// container sees the mark and stops reading.
void CRecipe::Load(ArchiveReader& archive) {
    // An ArchiveError from either part keeps every field read before it.
    try {
        LoadShared(archive);
        LoadFields(archive);
    } catch (const ArchiveError&) {
        SetLoadError(true);
    }
}

// The lines go straight into the flat list: no object per line. A line cut
// short by damage is not kept.
void CRecipe::LoadIngredients(ArchiveReader& archive) {
    // The stored count may be damaged. Room is made for at most 64 lines: a count of 10000
    // reserves 64 lines and 2560 text bytes. A negative count reads no lines.
    const std::int32_t count = archive.ReadInt();
    const auto expected = static_cast<std::size_t>(std::clamp(count, 0, kReserveLimit));
    m_ingredients.Reserve(expected, expected * kTypicalLineBytes);
    std::string amount;
    std::string unit;
    std::string description;
    for (std::int32_t i = 0; i < count; ++i) {
        // The three buffers are reused for every line, so reading adds no allocation per line
        // beyond the list's own. The schema is read to keep the stream in step, but its value is
        // not used.
        if (!archive.ReadFlatObject(CIngredient::s_class)) {
            continue;
        }
        archive.GetObjectSchema();
        archive.ReadString(amount);
        archive.ReadString(unit);
        archive.ReadString(description);
        m_ingredients.Append(IngredientView(amount, unit, description, archive.ReadInt()));
    }
    // Gives back the reserved room the lines did not use.
    m_ingredients.Fit();
}

void CRecipe::LoadFields(ArchiveReader& archive) {
    LoadIngredients(archive);
    // A 0 marker ends the recipe here and leaves the later fields at their current values.
    if (archive.ReadInt() == 0) {
        return;
    }
    m_comments = archive.ReadString();
    m_keywords = archive.ReadString();
    if (archive.ReadInt() == 0) {
        return;
    }
    m_favourite = archive.ReadInt() != 0;
    const std::string servings = archive.ReadString();
    // A text without a space changes neither servings nor preparation time.
    if (const std::size_t space = servings.find(' '); space != std::string::npos) {
        m_servings = LeadingInteger(std::string_view(servings).substr(0, space));
        m_prepTime = servings.substr(space + 1);
    }
    if (archive.ReadInt() != 0) {
        m_nutrients.Load(archive);
    }
}

// Replace takes the partner's list whole and leaves the partner with no lines. Otherwise, each
// partner line that matches no line of this recipe is appended. The merged-mark line goes before
// the first such line, and only once across merges. Lines already appended count as known, so a
// line repeated in the partner arrives once.
void CRecipe::MergeIngredients(CRecipe& partner, MergeMode mode) {
    if (mode == MergeMode::Replace) {
        m_ingredients = std::move(partner.m_ingredients);
        partner.ClearIngredients();
        m_nutrients.Clear();
        return;
    }
    for (const IngredientView line : partner.m_ingredients) {
        const bool known = std::any_of(m_ingredients.begin(), m_ingredients.end(),
                                       [&line](const IngredientView& own) { return own.Compare(line) == 0; });
        if (known) {
            continue;
        }
        if (!Merged()) {
            AppendIngredient(IngredientView("", "", kMergedMark));
            SetMerged();
        }
        AppendIngredient(line);
    }
}

// Follows the partner's place: the chapter of the same id in this book, or
// the top level when the partner sits directly in its book.
void CRecipe::MoveBeside(const CRecipe& partner) {
    // Does nothing without a book, or when the matching chapter is missing or already holds the
    // recipe. A partner at the top level of its book moves this recipe out of its chapter to the
    // top level.
    if (m_book == nullptr) {
        return;
    }
    CRecipeBook& book = *m_book;
    if (partner.m_chapter != nullptr) {
        CRecipeChapter* target = book.FindChapter(partner.m_chapter->Id());
        if (target != nullptr && target != m_chapter) {
            target->AddRecipe(book.DetachRecipe(*this));
        }
        return;
    }
    if (partner.m_book != nullptr && m_chapter != nullptr) {
        book.AddRecipe(book.DetachRecipe(*this));
    }
}

// A partner that is not a recipe merges only the shared part. The favourite mark can be gained
// from the partner but never lost.
void CRecipe::MergeFromPartner(MergeMode mode) {
    auto* partner = dynamic_cast<CRecipe*>(MergePartner());
    if (partner == nullptr) {
        CRecipeObj::MergeFromPartner(mode);
        return;
    }
    MergeIngredients(*partner, mode);
    if (mode == MergeMode::Replace) {
        m_comments = partner->m_comments;
        m_keywords = partner->m_keywords;
    } else {
        MergeText(m_comments, partner->m_comments);
        MergeText(m_keywords, partner->m_keywords);
    }
    if (!m_favourite) {
        SetFavourite(partner->m_favourite, true);
    }
    MoveBeside(*partner);
    CRecipeObj::MergeFromPartner(mode);
}
