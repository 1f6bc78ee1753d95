// A menu's meals, linking its items to the open books, and the menu in the archive from every old schema on.
#include "core/menus/CSBMenu.h"

#include "core/model/ArchiveClass.h"
#include "core/model/ArchiveError.h"
#include "core/model/ArchiveReader.h"
#include "core/model/ArchiveWriter.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/StringTable.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kDefaultMealNames = 540;
constexpr int kFirstSchemaWithMealNames = 400;
constexpr int kFirstSchemaWithMealList = 300;
constexpr int kFirstSchemaWithSimpleItems = 250;
// The older layouts always hold exactly this many meals, in the order of the default names.
constexpr std::size_t kOldMealCount = 3;

// The factory registered in s_class, so the archive can create an empty menu by its class name.
std::unique_ptr<CObject> CreateMenu() {
    return std::make_unique<CSBMenu>();
}

std::int32_t ReadCountInt(ArchiveReader& archive) {
    const std::int32_t count = archive.ReadInt();
    // A negative count throws rather than letting the loops that use it read nothing or misread
    // what follows.
    if (count < 0) {
        throw ArchiveError(ArchiveError::Kind::BadIndex, "negative count in a menu");
    }
    return count;
}

} // namespace

// Registers the class under "CSBMenu" with CreateMenu as its factory; RuntimeClass returns this
// instance.
const ArchiveClass CSBMenu::s_class("CSBMenu", nullptr, &CreateMenu);

CSBMenu::CSBMenu() = default;

CSBMenu::~CSBMenu() = default;

std::unique_ptr<CSBMenu> CSBMenu::Clone() const {
    auto copy = std::make_unique<CSBMenu>();
    copy->m_missingBooks = m_missingBooks;
    copy->m_rule = m_rule;
    copy->m_id = m_id;
    for (const auto& meal : m_meals) {
        // Each meal is copied as a new object, but its items are copied as values, so their recipe
        // pointers are shared with the original.
        copy->m_meals.push_back(std::make_unique<CSBMeal>(*meal));
    }
    return copy;
}

const ArchiveClass& CSBMenu::RuntimeClass() const {
    return s_class;
}

void CSBMenu::AddMissingBook(const std::string& title) {
    // Empty titles and titles already listed are skipped, so each missing book appears once, in
    // first-seen order.
    if (!title.empty() && std::find(m_missingBooks.begin(), m_missingBooks.end(), title) == m_missingBooks.end()) {
        m_missingBooks.push_back(title);
    }
}

CSBMeal* CSBMenu::FindMeal(const std::string& name) const {
    const auto found =
        std::find_if(m_meals.begin(), m_meals.end(), [&](const auto& meal) { return meal->Name() == name; });
    return found != m_meals.end() ? found->get() : nullptr;
}

CSBMeal& CSBMenu::SetMeal(const std::string& name) {
    // Any meal of that name is dropped, and a new empty one is appended at the end, so the meal
    // moves to the last place.
    RemoveMeal(name);
    m_meals.push_back(std::make_unique<CSBMeal>(name));
    return *m_meals.back();
}

void CSBMenu::RemoveMeal(const std::string& name) {
    const auto found =
        std::find_if(m_meals.begin(), m_meals.end(), [&](const auto& meal) { return meal->Name() == name; });
    // Only the first meal of that name is removed.
    if (found != m_meals.end()) {
        m_meals.erase(found);
    }
}

void CSBMenu::AddRecipe(const std::string& mealName, CRecipe& recipe) {
    // A meal name the menu lacks drops the recipe without notice; AddItemText and AddItem do the
    // same.
    if (CSBMeal* meal = FindMeal(mealName)) {
        meal->AddRecipe(recipe);
    }
}

void CSBMenu::AddItemText(const std::string& mealName, const std::string& text, const std::string& bookTitle) {
    CSBMeal* meal = FindMeal(mealName);
    if (meal == nullptr) {
        return;
    }
    // The text becomes an unlinked recipe, and its book is recorded as missing so that Resolve can
    // later look it up by title.
    meal->AddItemText(text, CSBMeal::Item::UnlinkedRecipe);
    AddMissingBook(bookTitle);
}

void CSBMenu::AddItem(const std::string& mealName, const CSBMeal::Item& item) {
    if (CSBMeal* meal = FindMeal(mealName)) {
        meal->AddItem(item);
    }
}

void CSBMenu::Clear(bool deleteMeals) {
    // True drops the meals themselves; false keeps the meals and their names and empties only
    // their items.
    if (deleteMeals) {
        m_meals.clear();
        return;
    }
    for (const auto& meal : m_meals) {
        meal->ClearItems();
    }
}

void CSBMenu::CollectMealNames(std::vector<std::string>& names) const {
    for (const auto& meal : m_meals) {
        // Only names not yet in the list are appended, so calls over several menus gather their
        // union in first-seen order.
        if (std::find(names.begin(), names.end(), meal->Name()) == names.end()) {
            names.push_back(meal->Name());
        }
    }
}

void CSBMenu::ResolveByIds(Books books) {
    for (const auto& meal : m_meals) {
        meal->ResolveByIds(books);
    }
}

void CSBMenu::Resolve(Books books) {
    // Links by id against every open book first; only the items still unlinked are then looked up
    // in the missing books.
    ResolveByIds(books);
    for (auto title = m_missingBooks.begin(); title != m_missingBooks.end();) {
        const auto book =
            std::find_if(books.begin(), books.end(), [&](const auto& open) { return open->Title() == *title; });
        bool linked = false;
        // A missing title with no open book of that name is kept for a later call.
        if (book != books.end()) {
            for (const auto& meal : m_meals) {
                // The call comes before ||, so every meal is resolved even after one has linked.
                linked = meal->ResolveInBook(**book) || linked;
            }
        }
        // A title leaves the list only when at least one item was linked from its book. erase
        // returns the next position, so nothing is skipped.
        title = linked ? m_missingBooks.erase(title) : title + 1;
    }
}

bool CSBMenu::Unlink(const CRecipe& recipe) {
    bool changed = false;
    for (const auto& meal : m_meals) {
        // The call comes before ||, so every meal is unlinked.
        changed = meal->Unlink(recipe) || changed;
    }
    return changed;
}

int CSBMenu::Refresh(CRecipe& recipe) {
    int changedMeals = 0;
    for (const auto& meal : m_meals) {
        // This counts the meals that changed, not the items.
        changedMeals += meal->Refresh(recipe) ? 1 : 0;
    }
    return changedMeals;
}

bool CSBMenu::MergeFrom(const CSBMenu& incoming, Books books) {
    // Menus with different rules are not merged; the result is false and nothing changes.
    if (!(m_rule == incoming.m_rule)) {
        return false;
    }
    // Only meals this menu already has take items; incoming meals with other names are dropped.
    for (const auto& meal : m_meals) {
        if (const CSBMeal* same = incoming.FindMeal(meal->Name())) {
            meal->MergeFrom(*same);
        }
    }
    // Linking by id covers the items just appended from the incoming menu.
    ResolveByIds(books);
    return true;
}

void CSBMenu::Store(ArchiveWriter& archive) const {
    // The layout is the rule's four ints, the missing-book titles, the meal count with the meals,
    // the id, and a closing 0. LoadCurrent reads it in the same order.
    archive.WriteInt(m_rule.Day());
    archive.WriteInt(m_rule.Weekday());
    archive.WriteInt(m_rule.Month());
    archive.WriteInt(m_rule.Year());
    archive.WriteCount(static_cast<std::uint32_t>(m_missingBooks.size()));
    for (const std::string& title : m_missingBooks) {
        archive.WriteString(title);
    }
    archive.WriteInt(static_cast<std::int32_t>(m_meals.size()));
    for (const auto& meal : m_meals) {
        meal->Store(archive);
    }
    archive.WriteInt(m_id);
    archive.WriteInt(0);
}

void CSBMenu::Load(ArchiveReader& archive) {
    const int schema = archive.GetObjectSchema();
    // A schema newer than the current one throws instead of being read.
    if (schema > ArchiveClass::kCurrentSchema) {
        throw ArchiveError(ArchiveError::Kind::BadSchema, "menu of an unknown schema");
    }
    // Named meal lists come from kFirstSchemaWithMealNames on, and three unnamed meals from
    // kFirstSchemaWithMealList on; anything lower takes the old layout.
    if (schema >= kFirstSchemaWithMealNames) {
        LoadCurrent(archive);
    } else if (schema >= kFirstSchemaWithMealList) {
        LoadThreeMeals(archive);
    } else {
        LoadOld(archive, schema);
    }
}

void CSBMenu::LoadRuleAndMissingBooks(ArchiveReader& archive) {
    const std::int32_t day = archive.ReadInt();
    const std::int32_t weekday = archive.ReadInt();
    const std::int32_t month = archive.ReadInt();
    const std::int32_t year = archive.ReadInt();
    m_rule = CMenuRule(day, weekday, month, year);
    m_missingBooks = archive.ReadStringArray();
}

void CSBMenu::LoadCurrent(ArchiveReader& archive) {
    LoadRuleAndMissingBooks(archive);
    const std::int32_t count = ReadCountInt(archive);
    for (std::int32_t i = 0; i < count; ++i) {
        auto meal = std::make_unique<CSBMeal>();
        meal->Load(archive);
        m_meals.push_back(std::move(meal));
    }
    m_id = archive.ReadInt();
    // Reads and discards the int that Store writes as 0.
    archive.ReadInt();
}

void CSBMenu::LoadThreeMeals(ArchiveReader& archive) {
    LoadRuleAndMissingBooks(archive);
    // The three default meals are created first, and each reads its items in order, without a name
    // or a food link.
    AddDefaultMeals();
    for (const auto& meal : m_meals) {
        meal->LoadWithoutName(archive);
    }
    m_id = archive.ReadInt();
    // Reads and discards the closing int.
    archive.ReadInt();
}

// Files before 3.0 name recipes by book and recipe title and keep the free
// items in string lists; the menu has no id there.
void CSBMenu::LoadOld(ArchiveReader& archive, int schema) {
    const std::int32_t day = archive.ReadInt();
    const std::int32_t weekday = archive.ReadInt();
    const std::int32_t month = archive.ReadInt();
    const std::int32_t year = archive.ReadInt();
    m_rule = CMenuRule(day, weekday, month, year);
    // The order differs by schema. With simple items: three unlinked lists, the missing books, the
    // title pairs, then three simple lists. Without them: the title pairs, three unlinked lists,
    // then the missing books.
    const bool withSimpleItems = schema >= kFirstSchemaWithSimpleItems;
    std::array<std::vector<std::string>, kOldMealCount> unlinked;
    std::array<std::vector<std::string>, kOldMealCount> simple;
    if (withSimpleItems) {
        for (auto& texts : unlinked) {
            texts = archive.ReadStringArray();
        }
        for (const std::string& title : archive.ReadStringArray()) {
            AddMissingBook(title);
        }
    }
    AddDefaultMeals();
    for (const auto& meal : m_meals) {
        LoadTitlePairs(archive, *meal);
    }
    // The three lists after the title pairs are simple items in the newer layout and unlinked
    // texts in the older one.
    auto& trailing = withSimpleItems ? simple : unlinked;
    for (auto& texts : trailing) {
        texts = archive.ReadStringArray();
    }
    if (!withSimpleItems) {
        for (const std::string& title : archive.ReadStringArray()) {
            AddMissingBook(title);
        }
    }
    archive.ReadInt();
    // Each meal gets its title pairs first, then its unlinked texts, then its simple items.
    // AddDefaultMeals guarantees that index i exists.
    for (std::size_t i = 0; i < kOldMealCount; ++i) {
        AddStrings(unlinked[i], *m_meals[i], CSBMeal::Item::UnlinkedRecipe);
        AddStrings(simple[i], *m_meals[i], CSBMeal::Item::SimpleItem);
    }
}

void CSBMenu::AddDefaultMeals() {
    // Any meals already present are dropped.
    m_meals.clear();
    std::vector<std::string> names = StringTable::List(kDefaultMealNames);
    // Truncates the names to three, or pads them with empty names, so there are always exactly
    // three meals.
    names.resize(kOldMealCount);
    for (std::string& name : names) {
        m_meals.push_back(std::make_unique<CSBMeal>(std::move(name)));
    }
}

// The pair's recipe is linked by title once the menu is resolved against the
// open books; until then its book counts as missing.
void CSBMenu::LoadTitlePairs(ArchiveReader& archive, CSBMeal& meal) {
    const std::int32_t count = ReadCountInt(archive);
    for (std::int32_t i = 0; i < count; ++i) {
        // Each pair is the book title followed by the recipe title.
        const std::string bookTitle = archive.ReadString();
        const std::string recipeTitle = archive.ReadString();
        meal.AddItemText(recipeTitle, CSBMeal::Item::UnlinkedRecipe);
        AddMissingBook(bookTitle);
    }
}

void CSBMenu::AddStrings(const std::vector<std::string>& texts, CSBMeal& meal, std::int32_t kind) {
    // The texts are added in order, all with the given kind.
    for (const std::string& text : texts) {
        meal.AddItemText(text, kind);
    }
}
