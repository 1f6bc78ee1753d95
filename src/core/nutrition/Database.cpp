// The nutrient database's tables, id counters, portion matching, search index and saving.
#include "core/nutrition/Database.h"

#include "core/nutrition/BasicPortionUnits.h"
#include "core/nutrition/DefinitionsFile.h"
#include "core/nutrition/FileText.h"
#include "core/nutrition/FoodTableFile.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"
#include "core/platform/Profile.h"
#include "core/search/Dictionary.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>

namespace Nutrient {

namespace {

// Profile section and key under which the database folder is kept between runs.
constexpr std::string_view kSettingsSection = "SettingsV4";
constexpr std::string_view kPathKey = "NutrientPath";
constexpr std::string_view kIndexCaption = "Building Nutrient Index...";

// Bases of the user id counters; ids are taken by pre-increment, so the first new item id is
// 100001 unless a larger noted id raises it.
constexpr int kFirstUserItemId = 100000;
constexpr int kFirstUserSubGroup = 600;
constexpr int kFirstUserGroupId = 50000;
// Equation ids start here, and Info treats every id below it as a nutrient id.
constexpr int kFirstEquationId = 100;

// Measures that stand for "one of it" when an ingredient names no unit.
constexpr std::array kCountWords = {"unit", "serving", "package", "jar", "packet", "container", "piece"};

// All-whitespace text gives an empty string; otherwise a copy without leading and trailing
// whitespace.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(first, last - first + 1));
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// The unit word of a USDA measure: "cup, chopped" gives cup, "fl oz" gives fl.
std::string_view MeasureWord(std::string_view name) {
    // A comma or space at the very start is not used as a cut, so only an empty name gives an
    // empty word.
    const auto comma = name.find(',');
    if (comma != std::string_view::npos && comma != 0) {
        name = name.substr(0, comma);
    }
    const auto space = name.find(' ');
    if (space != std::string_view::npos && space != 0) {
        name = name.substr(0, space);
    }
    return name;
}

} // namespace

// No folder is set, so LoadTables reads nothing and the tables hold only what callers add.
Database::Database() : m_units(&BasicPortionUnits::Instance()) {
    ResetCounters();
}

// Only the definitions are read here; the food tables wait for LoadTables.
Database::Database(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_units(&BasicPortionUnits::Instance()) {
    ReadDefinitions();
}

// The folder comes from the profile, falling back to the default folder; with m_saves set, the
// destructor writes the folder and files back.
Database::Database(Profile& profile, std::filesystem::path defaultFolder)
    : m_profile(&profile), m_defaultFolder(std::move(defaultFolder)), m_saves(true),
      m_units(&BasicPortionUnits::Instance()) {
    m_folder = profile.GetString(kSettingsSection, kPathKey, m_defaultFolder.string());
    ReadDefinitions();
}

// Destruction saves, which ChangeFolder relies on to write the files under the old folder before
// switching.
Database::~Database() {
    if (m_saves) {
        Save();
    }
}

// Holds the single shared database; empty until SetGlobal fills it.
std::unique_ptr<Database>& Database::GlobalSlot() {
    static std::unique_ptr<Database> global;
    return global;
}

Database* Database::Global() {
    return GlobalSlot().get();
}

// Replacing the slot destroys the previous database, which saves itself if it was made to save.
void Database::SetGlobal(std::unique_ptr<Database> database) {
    GlobalSlot() = std::move(database);
}

void Database::ChangeFolder(const std::filesystem::path& newFolder) {
    auto& global = GlobalSlot();
    if (global == nullptr || global->m_profile == nullptr) {
        return;
    }
    Profile& profile = *global->m_profile;
    // The profile reference and default folder are taken before reset, because the database that
    // holds them is destroyed there.
    const std::filesystem::path defaultFolder = global->m_defaultFolder;
    // Destroying first saves under the old folder and writes the old path to the profile, so the
    // new path must be written after it or would be overwritten.
    global.reset();
    profile.WriteString(kSettingsSection, kPathKey, newFolder.string());
    // The new database reads the path just written and its definitions from the new folder.
    global = std::make_unique<Database>(profile, defaultFolder);
}

void Database::ReadDefinitions() {
    ResetCounters();
    try {
        const std::string bytes = FileText::ReadFile(m_folder / kDefinitionsFile);
        // Save rewrites the definitions file only when this is true, so a file that failed to read
        // is not replaced.
        m_definitionsRead = DefinitionsFile::Read(bytes, *this);
    } catch (const FileError&) {
        // A missing or unreadable file leaves the database empty; the nutrition
        // features tell the user where they would have used it.
    }
    // Reset again so counters moved while reading the definitions do not carry over; user item ids
    // are noted later as the user table is read.
    ResetCounters();
}

void Database::ResetCounters() {
    m_nextItemId = kFirstUserItemId;
    m_nextSubGroup = kFirstUserSubGroup;
    m_nextGroupId = kFirstUserGroupId;
}

FoodGroup* Database::FindGroup(int id) const {
    const auto found = m_groups.find(id);
    return found == m_groups.end() ? nullptr : found->second.get();
}

FoodGroup& Database::AddGroup(std::unique_ptr<FoodGroup> group) {
    // The map takes ownership; a group with an existing id replaces and destroys the old one.
    auto& slot = m_groups[group->Id()];
    slot = std::move(group);
    return *slot;
}

const NutrientDef* Database::FindNutrient(int id) const {
    const auto found = m_nutrients.find(id);
    return found == m_nutrients.end() ? nullptr : &found->second;
}

NutrientDef* Database::MutableNutrient(int id) {
    const auto found = m_nutrients.find(id);
    return found == m_nutrients.end() ? nullptr : &found->second;
}

void Database::SetNutrient(NutrientDef nutrient) {
    // The id is copied first so the key does not depend on the object being moved.
    const int id = nutrient.id;
    m_nutrients.insert_or_assign(id, std::move(nutrient));
}

const EquationDef& Database::AddEquation(std::string name, std::string expression, bool load) {
    // Each equation takes one more than the last one's id, starting at 100; e.g. after 100 and 101
    // the next is 102.
    const int id = m_equations.empty() ? kFirstEquationId : m_equations.back().id + 1;
    return m_equations.emplace_back(EquationDef{std::move(name), std::move(expression), load, id});
}

std::optional<NutrientInfo> Database::Info(int id) const {
    // Ids below 100 are nutrients; an equation reports label block '4' and no unit.
    if (id < kFirstEquationId) {
        const NutrientDef* nutrient = FindNutrient(id);
        if (nutrient == nullptr) {
            return std::nullopt;
        }
        return NutrientInfo{nutrient->labelBlock, nutrient->name, nutrient->unit};
    }
    const auto found =
        std::find_if(m_equations.begin(), m_equations.end(), [id](const EquationDef& e) { return e.id == id; });
    if (found == m_equations.end()) {
        return std::nullopt;
    }
    return NutrientInfo{'4', found->name, {}};
}

bool Database::HasRealUnit(int nutrientId) const {
    const NutrientDef* nutrient = FindNutrient(nutrientId);
    // An unknown id, an empty unit or "%" all count as no real unit.
    return nutrient != nullptr && !nutrient->unit.empty() && nutrient->unit != "%";
}

std::string Database::FormatValue(double value, int nutrientId) {
    if (value == 0) {
        return FileText::Fixed(value, 0);
    }
    // Zero prints without decimals; values below 1, negative ones included, or of nutrients above
    // 48 get two, others one: 12.34 for nutrient 10 prints with one.
    return FileText::Fixed(value, value < 1 || nutrientId > 48 ? 2 : 1);
}

void Database::LoadTables(ProgressSink* progress) {
    // An in-memory database has no files: its tables are what was added to it.
    if (m_tablesRead || m_folder.empty()) {
        return;
    }
    // The index points at main items, so it is dropped before they are read again.
    DropIndex();
    const bool mainRead = ReadTableFile(kMainTableFile, false, progress);
    const bool userRead = ReadTableFile(kUserTableFile, true, progress);
    // Either table read marks the tables read, so a missing main table still lets the user table
    // be saved.
    m_tablesRead = mainRead || userRead;
}

bool Database::ReadTableFile(std::string_view fileName, bool user, ProgressSink* progress) {
    const std::filesystem::path path = m_folder / fileName;
    try {
        const std::string bytes = FileText::ReadFile(path);
        FoodTableFile::Read(bytes, *this, user ? TableKind::User : TableKind::Main, progress);
        return true;
    } catch (const FileError&) {
        // A missing table is skipped without a message. A user table that
        // exists but cannot be read must not be overwritten by what little
        // this run knows.
        std::error_code error;
        // exists with an error_code does not throw; if it fails it gives false and the user table
        // stays writable.
        if (user && std::filesystem::exists(path, error)) {
            m_userTableWritable = false;
        }
        return false;
    }
}

FoodItem* Database::FindItem(int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

FoodGroup* Database::GroupOf(const SubGroup& subGroup) const {
    return FindGroup(FoodGroup::GroupIdOf(subGroup.Id()));
}

FoodGroup* Database::GroupOf(const FoodItem& item) const {
    return FindGroup(FoodGroup::GroupIdOf(item.SubGroupCode()));
}

SubGroup* Database::SubGroupOf(const FoodItem& item) const {
    const FoodGroup* group = GroupOf(item);
    return group == nullptr ? nullptr : group->FindSubGroup(item.SubGroupCode());
}

FoodItem& Database::AddMainItem(int id, std::string description, int subGroupCode) {
    FoodItem& item = m_mainItems.emplace_back(id, std::move(description), subGroupCode, true);
    // A later item with the same id replaces the earlier one in the id map; an item whose
    // sub-group is unknown is still found by id.
    m_items[id] = &item;
    if (SubGroup* subGroup = SubGroupOf(item)) {
        subGroup->AddItem(item);
    }
    return item;
}

FoodItem& Database::AddUserItem(std::unique_ptr<FoodItem> item) {
    // m_userItems owns the item; the id map and the sub-group keep only pointers.
    FoodItem& added = *m_userItems.emplace_back(std::move(item));
    m_items[added.Id()] = &added;
    if (SubGroup* subGroup = SubGroupOf(added)) {
        subGroup->AddItem(added);
    }
    // Keeps later new ids above every user item read; e.g. reading 100250 makes the next taken id
    // 100251.
    NoteItemId(added.Id());
    return added;
}

void Database::RemoveItem(const FoodItem& item) {
    const auto found = m_items.find(item.Id());
    // The id entry is erased only if it points at this very item, so removing a replaced duplicate
    // keeps the newer entry.
    if (found != m_items.end() && found->second == &item) {
        m_items.erase(found);
    }
    if (SubGroup* subGroup = SubGroupOf(item)) {
        subGroup->RemoveItem(item);
    }
    // Dropping the index makes the next search rebuild it without the removed item.
    DropIndex();
}

void Database::RemoveItems(const std::vector<const FoodItem*>& items) {
    for (const FoodItem* item : items) {
        RemoveItem(*item);
    }
}

void Database::NoteItemId(int id) {
    m_nextItemId = std::max(m_nextItemId, id);
}

int Database::TakeNextItemId() {
    return ++m_nextItemId;
}

std::optional<int> Database::TakeNextSubGroupId(const FoodGroup& group) {
    // The counter starts afresh every run while earlier runs' sub-groups are
    // read back, so taken ids are passed over; ids stay within the group's thousand.
    if (group.Id() > std::numeric_limits<int>::max() - 1000) {
        return std::nullopt;
    }
    // One counter serves all groups and starts at 600, so a run can take at most 399 sub-groups in
    // all; e.g. the first call for group 5000 tries 5601.
    while (m_nextSubGroup < 999) {
        const int id = group.Id() + ++m_nextSubGroup;
        if (group.FindSubGroup(id) == nullptr) {
            return id;
        }
    }
    return std::nullopt;
}

// Returns -1 for no match, 0 for a weight unit with gramsPerUnit its grams, or the one-based index
// of the matching measure; gramsPerUnit is written only on a match.
int Database::MatchPortion(const FoodItem& item, std::string_view unitText, double& gramsPerUnit) const {
    // Without measures an item cannot be portioned, whatever the unit.
    if (item.Measures().empty()) {
        return -1;
    }
    const std::string unit = Lower(Trimmed(unitText));
    // A one-letter unit is told apart by its case (t or T), which only the unit lookup sees.
    if (unit.size() != 1) {
        const int byName = MatchMeasureByName(item, unit, gramsPerUnit);
        // An empty unit is a count and is answered by the count words alone; a named unit that no
        // measure name contains falls through to the unit table.
        if (byName > 0 || unit.empty()) {
            return byName;
        }
    }
    // The table gets the original text so one-letter case survives; e.g. "T" finds a tablespoon
    // and goes on to a volume measure.
    const auto found = m_units->Find(unitText);
    if (!found) {
        return -1;
    }
    if (found->family == UnitFamily::Weight) {
        // A weight needs no measure: its factor is already grams, e.g. "oz" gives 28.349523125.
        gramsPerUnit = found->factor;
        return 0;
    }
    return MatchMeasureByUnit(item, *found, gramsPerUnit);
}

// The first measure whose name contains the unit wins, so measure order decides between names like
// "cup, chopped" and "cup, whole".
int Database::MatchMeasureByName(const FoodItem& item, const std::string& unit, double& gramsPerUnit) const {
    const auto& measures = item.Measures();
    for (std::size_t k = 0; k < measures.size(); ++k) {
        const std::string& name = measures[k].name;
        const bool matches =
            unit.empty() ? std::any_of(kCountWords.begin(), kCountWords.end(),
                                       [&name](const char* word) { return name.find(word) != std::string::npos; })
                         : name.find(unit) != std::string::npos;
        if (matches) {
            gramsPerUnit = measures[k].grams;
            return static_cast<int>(k + 1);
        }
    }
    return -1;
}

int Database::MatchMeasureByUnit(const FoodItem& item, const PortionUnit& unit, double& gramsPerUnit) const {
    // A temperature never converts to a portion.
    if (unit.family == UnitFamily::Temperature) {
        return -1;
    }
    const auto& measures = item.Measures();
    for (std::size_t k = 0; k < measures.size(); ++k) {
        const auto measureUnit = m_units->Find(MeasureWord(measures[k].name));
        // A measure qualifies only when its leading word is a known unit of the requested family
        // with a positive factor.
        if (measureUnit && measureUnit->family == unit.family && measureUnit->factor > 0) {
            // The grams per requested unit come from PortionUnits::Convert applied to the
            // measure's grams and both units.
            gramsPerUnit = PortionUnits::Convert(measures[k].grams, unit, *measureUnit);
            return static_cast<int>(k + 1);
        }
    }
    return -1;
}

void Database::DropIndex() {
    m_index.reset();
}

void Database::BuildIndex(ProgressSink* progress) {
    // Built once and kept until DropIndex, which table reads and item removals call.
    if (m_index != nullptr) {
        return;
    }
    // Tables load first, since LoadTables drops the index and the index points at their items.
    LoadTables(progress);
    if (progress != nullptr) {
        // Progress steps once per ten items, so the total is items/10+1; e.g. 25 items step at
        // rows 0, 10 and 20 of a total of 3.
        progress->Begin(kIndexCaption, static_cast<int>(m_mainItems.size() / 10 + 1));
    }
    auto index = std::make_unique<Tovik::Dictionary>();
    std::size_t row = 0;
    // Only main items are indexed, so user items never appear in search results.
    for (const FoodItem& item : m_mainItems) {
        if (progress != nullptr && row++ % 10 == 0) {
            progress->Step();
        }
        index->AddText(item.Name(), &item);
    }
    m_index = std::move(index);
    if (progress != nullptr) {
        progress->End();
    }
}

bool Database::Accepts(const FoodItem& item, const std::vector<const FoodGroup*>& groups,
                       const std::vector<const SubGroup*>& subGroups) const {
    if (!groups.empty()) {
        // By the group of the item's sub-group: a fifth of the USDA numbers
        // lie outside their food group's thousand.
        const int groupId = FoodGroup::GroupIdOf(item.SubGroupCode());
        return std::any_of(groups.begin(), groups.end(), [groupId](const FoodGroup* g) { return g->Id() == groupId; });
    }
    // Sub-groups are consulted only when no group is given; with neither, every item passes.
    if (!subGroups.empty()) {
        const int code = item.SubGroupCode();
        return std::any_of(subGroups.begin(), subGroups.end(), [code](const SubGroup* s) { return s->Id() == code; });
    }
    return true;
}

void Database::Search(std::string_view phrase, bool allWords, std::vector<FoodItem*>& results,
                      const std::vector<const FoodGroup*>& groups, const std::vector<const SubGroup*>& subGroups) {
    // An empty phrase leaves results untouched, even when narrowing.
    if (phrase.empty()) {
        return;
    }
    BuildIndex();
    Tovik::Dictionary::ObjectList found;
    m_index->Search(phrase, allWords, found, true);
    // Non-empty results on entry mean narrowing: found items stay only if already listed, and the
    // group filters are ignored.
    const std::unordered_set<const FoodItem*> previous(results.begin(), results.end());
    const bool withinResults = !results.empty();
    results.clear();
    // Drops duplicates the index returns while keeping the index's order.
    std::unordered_set<const FoodItem*> taken;
    for (const void* object : found) {
        // The index holds only records of the main-item block, which live as long as the database.
        auto* item = const_cast<FoodItem*>(static_cast<const FoodItem*>(object));
        const bool accepted = withinResults ? previous.contains(item) : Accepts(*item, groups, subGroups);
        if (accepted && taken.insert(item).second) {
            results.push_back(item);
        }
    }
}

void Database::SearchInScope(std::string_view phrase, bool allWords, SearchScope scope, std::vector<FoodItem*>& results,
                             const std::vector<const FoodGroup*>& groups,
                             const std::vector<const SubGroup*>& subGroups) {
    // Shared empty filters let a scope pass no groups without building vectors on each call.
    static const std::vector<const FoodGroup*> noGroups;
    static const std::vector<const SubGroup*> noSubGroups;
    switch (scope) {
    case SearchScope::Database:
        // Clearing matters because Search narrows non-empty results; only the Results scope keeps
        // them.
        results.clear();
        Search(phrase, allWords, results, noGroups, noSubGroups);
        return;
    case SearchScope::Category:
        results.clear();
        Search(phrase, allWords, results, groups, noSubGroups);
        return;
    case SearchScope::SubCategory:
        results.clear();
        Search(phrase, allWords, results, noGroups, subGroups);
        return;
    case SearchScope::Results:
        Search(phrase, allWords, results, noGroups, noSubGroups);
        return;
    }
}

void Database::Save() {
    // The folder is written to the profile even when the files below fail.
    if (m_profile != nullptr) {
        m_profile->WriteString(kSettingsSection, kPathKey, m_folder.string());
    }
    // Saving happens at shutdown and on a change of folder, where nobody could
    // act on a failure; a file that cannot be written is left as it was.
    try {
        // A read that failed leaves the definitions file alone rather than writing an empty one
        // over it.
        if (m_definitionsRead) {
            AtomicFile::Write(m_folder / kDefinitionsFile, DefinitionsFile::Write(*this));
        }
    } catch (const FileError&) {
    }
    try {
        SaveUserTable();
    } catch (const FileError&) {
    }
}

void Database::SaveUserTable() {
    // m_saves is checked here too, not only by the destructor; an unloaded or unreadable user
    // table is never overwritten.
    if (m_saves && m_tablesRead && m_userTableWritable) {
        AtomicFile::Write(m_folder / kUserTableFile, FoodTableFile::WriteUserTable(*this));
    }
}

} // namespace Nutrient
