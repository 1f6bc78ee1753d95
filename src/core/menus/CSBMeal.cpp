// A meal's items: linking them to recipes by id or title, merging meals, and the meal in the archive.
#include "core/menus/CSBMeal.h"

#include "core/model/ArchiveError.h"
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/CRecipeBook.h"

#include <algorithm>

namespace {

CRecipeBook* FindBook(CSBMeal::Books books, std::uint32_t id) {
    // A linear search by id; it returns null when no open book has that id.
    for (const auto& book : books) {
        if (book->Id() == id) {
            return book.get();
        }
    }
    return nullptr;
}

CRecipe* FindRecipeByTitle(const std::vector<std::unique_ptr<CRecipe>>& recipes, const std::string& title) {
    for (const auto& recipe : recipes) {
        // The title must match exactly, case included, and the first match wins.
        if (recipe->Title() == title) {
            return recipe.get();
        }
    }
    return nullptr;
}

CRecipe* FindRecipeByTitle(const CRecipeBook& book, const std::string& title) {
    // The book's own recipes are searched before its chapters, and the chapters in order.
    if (CRecipe* found = FindRecipeByTitle(book.Recipes(), title)) {
        return found;
    }
    for (const auto& chapter : book.Chapters()) {
        if (CRecipe* found = FindRecipeByTitle(chapter->Recipes(), title)) {
            return found;
        }
    }
    return nullptr;
}

bool SameDish(const CSBMeal::Item& a, const CSBMeal::Item& b) {
    // Two items are one dish when their kind, both ids and text are all equal; count and food link
    // play no part.
    return a.kind == b.kind && a.bookId == b.bookId && a.recipeId == b.recipeId && a.text == b.text;
}

} // namespace

void CSBMeal::Item::Relink(CRecipe* target) {
    recipe = target;
    // Without a target, only the kind and the pointer change, so the kept text and ids can still
    // find the recipe later.
    if (target == nullptr) {
        kind = UnlinkedRecipe;
        return;
    }
    kind = LinkedRecipe;
    text = target->Title();
    // A recipe without a book is stored with book id 0.
    bookId = target->Book() != nullptr ? target->Book()->Id() : 0;
    recipeId = target->Id();
}

std::string CSBMeal::Item::CountSuffix() const {
    // A count of 1 gives nothing; any other count gives " (n)", for example " (3)" for 3 and "
    // (0)" for 0.
    return count == 1 ? std::string() : " (" + std::to_string(count) + ")";
}

std::string CSBMeal::Item::DisplayName() const {
    // The search starts at index 1, so a text opening with "(" keeps its whole text as the name.
    // For "Apple (medium)", open is 6, the space is trimmed and "Apple" remains.
    const std::size_t open = text.find('(', 1);
    if (open == std::string::npos) {
        return text;
    }
    // "Apple(medium)" without the space still names the apple.
    std::size_t end = open;
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    return text.substr(0, end);
}

std::string CSBMeal::Item::Portion() const {
    const std::size_t open = text.find('(', 1);
    if (open == std::string::npos) {
        return {};
    }
    const std::size_t close = text.find(')', open);
    // For "Apple (medium)" this gives "medium". Without a closing ")" the rest of the text is
    // taken, so "Apple (medium" also gives "medium".
    return text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

void CSBMeal::AddRecipe(CRecipe& recipe) {
    Item item;
    // Relink sets the item's kind, title and ids from the recipe.
    item.Relink(&recipe);
    m_items.push_back(std::move(item));
}

void CSBMeal::AddItemText(const std::string& text, std::int32_t kind) {
    Item item;
    // The item has no recipe pointer and zero ids, so it can only be linked later by title.
    item.kind = kind;
    item.text = text;
    m_items.push_back(std::move(item));
}

bool CSBMeal::ResolveByIds(Books books) {
    bool linked = false;
    for (Item& item : m_items) {
        // Skips items that are already linked, simple items and empty kinds.
        if (!item.NeedsLink()) {
            continue;
        }
        const CRecipeBook* book = FindBook(books, item.bookId);
        // A book that is open but lacks the recipe id also yields null.
        CRecipe* recipe = book != nullptr ? book->FindRecipe(item.recipeId) : nullptr;
        if (recipe != nullptr) {
            item.Relink(recipe);
            linked = true;
        } else if (item.kind == Item::LinkedRecipe) {
            item.kind = Item::UnlinkedRecipe;
        }
    }
    return linked;
}

bool CSBMeal::ResolveInBook(CRecipeBook& book) {
    bool linked = false;
    for (Item& item : m_items) {
        if (!item.NeedsLink()) {
            continue;
        }
        CRecipe* recipe = nullptr;
        // Book id 0 marks an item known only by its title, so the title is searched across the
        // whole book. Items of other books are skipped.
        if (item.bookId == 0) {
            recipe = FindRecipeByTitle(book, item.text);
        } else if (item.bookId == book.Id()) {
            recipe = book.FindRecipe(item.recipeId);
        }
        if (recipe != nullptr) {
            item.Relink(recipe);
            linked = true;
        }
    }
    return linked;
}

bool CSBMeal::Unlink(const CRecipe& recipe) {
    bool changed = false;
    for (Item& item : m_items) {
        // Matched by pointer identity, so every item pointing at the recipe is unlinked.
        if (item.recipe == &recipe) {
            item.Relink(nullptr);
            changed = true;
        }
    }
    return changed;
}

bool CSBMeal::Refresh(CRecipe& recipe) {
    bool changed = false;
    for (Item& item : m_items) {
        if (item.recipe == &recipe) {
            // Re-reads the title and ids from the recipe into every item that points at it.
            item.Relink(&recipe);
            changed = true;
        }
    }
    return changed;
}

void CSBMeal::MergeFrom(const CSBMeal& incoming) {
    for (const Item& item : incoming.m_items) {
        // The search covers items already appended from the incoming meal, so duplicates within
        // the incoming meal merge too.
        const auto same = std::find_if(m_items.begin(), m_items.end(),
                                       [&](const Item& existing) { return SameDish(existing, item); });
        if (same != m_items.end()) {
            // The counts are not added: planned counts of 2 and 3 give 3.
            same->count = std::max(same->count, item.count);
        } else {
            m_items.push_back(item);
        }
    }
}

void CSBMeal::Store(ArchiveWriter& archive) const {
    archive.WriteString(m_name);
    // The count is written as a signed int; LoadItems reads it back and rejects a negative value.
    archive.WriteInt(static_cast<std::int32_t>(m_items.size()));
    for (const Item& item : m_items) {
        // The field order must match LoadItems: kind, count, recipe id, book id, text, food link.
        archive.WriteInt(item.kind);
        archive.WriteInt(item.count);
        archive.WriteDword(item.recipeId);
        archive.WriteDword(item.bookId);
        archive.WriteString(item.text);
        archive.WriteInt(item.foodLink);
    }
}

void CSBMeal::Load(ArchiveReader& archive) {
    m_name = archive.ReadString();
    LoadItems(archive, true);
}

void CSBMeal::LoadWithoutName(ArchiveReader& archive) {
    LoadItems(archive, false);
}

void CSBMeal::LoadItems(ArchiveReader& archive, bool withFoodLink) {
    // A negative count throws before any item is read.
    const std::int32_t count = archive.ReadInt();
    if (count < 0) {
        throw ArchiveError(ArchiveError::Kind::BadIndex, "negative item count in a meal");
    }
    // No reserve: a damaged count must not allocate more than the file holds.
    for (std::int32_t i = 0; i < count; ++i) {
        Item item;
        item.kind = archive.ReadInt();
        item.count = archive.ReadInt();
        item.recipeId = archive.ReadDword();
        item.bookId = archive.ReadDword();
        item.text = archive.ReadString();
        // Without the field nothing is read, and the food link is 0.
        item.foodLink = withFoodLink ? archive.ReadInt() : 0;
        // A recipe reference is never stored: a "linked" item waits for its book.
        m_items.push_back(std::move(item));
    }
}
