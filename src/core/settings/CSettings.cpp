// The preferences' profile keys: reading and writing styles, tabs, known books and the window placement.
#include "core/settings/CSettings.h"

#include "core/platform/Profile.h"
#include "core/platform/StringTable.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace {

// The string table list whose entries name the shopping list columns; FillShoppingColumns pairs
// each entry with the width at the same position in kShoppingColumnWidths.
constexpr int kShoppingColumnNamesId = 569;
// One width per column, matched by position to the names from the string table; only as many
// columns are built as the shorter of the two lists, so a new column needs both a name there and a
// width here.
constexpr std::array kShoppingColumnWidths = {20, 150, 20, 50, 50};

// The integer keys in the order they are read and written. "dataStoragePath"
// sits between "Display Menu Recipes" and "Show Action Link" when saving.
struct IntKey {
    const char* key;
    // A pointer to an int member, so Load and Save can read and write every listed field through
    // one table with this->*member instead of one call per field.
    int CSettings::*member;
};

// Load reads this table and kIntKeysAfterPath back to back and does not read the dataStoragePath
// key that Save writes between them.
constexpr IntKey kIntKeysBeforePath[] = {
    {"Append items to view", &CSettings::m_appendItemsToView},
    {"Double click display", &CSettings::m_doubleClickDisplay},
    {"Single click display", &CSettings::m_singleClickDisplay},
    {"Open books on start up", &CSettings::m_openBooksOnStartUp},
    {"Frame width", &CSettings::m_leftPaneWidth},
    {"Frame height", &CSettings::m_leftPaneHeight},
    {"Background color", &CSettings::m_backgroundColor},
    {"View comments", &CSettings::m_viewComments},
    {"Menu in Contents", &CSettings::m_menuInContents},
    {"Default Book Icon", &CSettings::m_defaultBookIcon},
    {"Default Chapter Icon", &CSettings::m_defaultChapterIcon},
    {"Default Recipe Icon", &CSettings::m_defaultRecipeIcon},
    {"Display Bitmaps", &CSettings::m_displayBitmaps},
    {"Ingredient Format", &CSettings::m_ingredientFormat},
    {"First Run Full", &CSettings::m_firstRun},
    {"Display Shopping List", &CSettings::m_displayShoppingList},
    {"Display Menu Recipes", &CSettings::m_displayMenuRecipes},
};

// Each key's current member value is passed as the default when reading, so a key missing from the
// profile leaves the constructor's value in place.
constexpr IntKey kIntKeysAfterPath[] = {
    {"Show Action Link", &CSettings::m_showActionLinks},
    {"Show Navigation Link", &CSettings::m_showNavigationLinks},
    {"Show After Export", &CSettings::m_showAfterExport},
    {"Use Alt Recipe Format", &CSettings::m_useAltRecipeFormat},
    {"Use IO Wizards", &CSettings::m_useIoWizards},
    {"Cache Nutrient Info", &CSettings::m_cacheNutrientInfo},
    {"Show Nutrient Info", &CSettings::m_showNutrientInfo},
    {"Export Nutrient Info", &CSettings::m_exportNutrientInfo},
    {"Show Per Serving", &CSettings::m_showPerServing},
    {"Show Meal Info", &CSettings::m_showMealInfo},
    {"Show Day Info", &CSettings::m_showDayInfo},
    {"Days for Calendar", &CSettings::m_daysForCalendar},
    {"Link User1", &CSettings::m_linkUser1},
    {"Link User2", &CSettings::m_linkUser2},
    {"Indexed Search", &CSettings::m_indexedSearch},
    {"View is HTML", &CSettings::m_viewIsHtml},
    {"Embed Help", &CSettings::m_embedHelp},
    {"Undo Steps", &CSettings::m_undoSteps},
};

// Indexed by the Style enum; StyleName reads it without a bounds check, so callers must pass 0 to
// kStyleCount - 1.
constexpr const char* kStyleNames[CSettings::kStyleCount] = {
    "Book Title",           "Book Introduction",        "Chapter Title",       "Chapter Introduction",
    "Recipe Title",         "Recipe Ingredients",       "Recipe Instructions", "Menu Title",
    "Menu Day Title",       "Breakfast, Lunch, Dinner", "Menu Recipe",         "Shopping List Title",
    "Shopping List Header", "Shopping List Item",
};

// Each entry starts from CTextStyle's member defaults (Arial, Size 120, colour 0, the extra
// colours unused), and the designated initialisers replace only the named fields; BookTitle, for
// example, becomes blue, bold, italic and Size 300, that is 30 points in tenths.
std::array<CTextStyle, CSettings::kStyleCount> DefaultStyles() {
    const ColorRef blue = Rgb(0, 0, 220);
    const ColorRef paleYellow = Rgb(255, 255, 190);
    std::array<CTextStyle, CSettings::kStyleCount> s;
    s[CSettings::BookTitle] = {.Color = blue, .Bold = 1, .Italic = 1, .Size = 300};
    s[CSettings::BookIntroduction] = {.Size = 140};
    s[CSettings::ChapterTitle] = {.Color = blue, .Bold = 1, .Italic = 1, .Size = 200};
    s[CSettings::ChapterIntroduction] = {.Size = 140};
    s[CSettings::RecipeTitle] = {.Color = blue, .Bold = 1, .Italic = 1, .Size = 180};
    // Color2 is set to kNoColor here rather than left at the kUnusedColor default that Color3
    // keeps.
    s[CSettings::RecipeIngredients] = {.Color1 = paleYellow, .Color2 = kNoColor, .Size = 100};
    s[CSettings::RecipeInstructions] = {.Color1 = Rgb(255, 255, 140), .Size = 100};
    s[CSettings::MenuTitle] = {.Color = blue, .Bold = 1, .Size = 300};
    // Size -1 falls in the "<= 0 means none" case, so HtmlSize gives this title the HTML size 3.
    s[CSettings::MenuDayTitle] = {.Color = Rgb(255, 255, 0), .Color1 = Rgb(0, 0, 128), .Bold = 1, .Size = -1};
    s[CSettings::MealColumns] = {.Color1 = Rgb(255, 255, 176),
                                 .Color2 = Rgb(168, 255, 168),
                                 .Color3 = Rgb(176, 255, 255),
                                 .Name = "Arial Narrow",
                                 .Bold = 1,
                                 .Size = 100};
    s[CSettings::MenuRecipe] = {.Name = "Arial Narrow", .Size = 100};
    s[CSettings::ShoppingListTitle] = {.Color = blue, .Bold = 1, .Size = 300};
    s[CSettings::ShoppingListHeader] = {.Color = Rgb(255, 255, 255), .Color1 = 0, .Bold = 1, .Size = 120};
    s[CSettings::ShoppingListItem] = {.Color1 = paleYellow, .Color2 = kNoColor, .Size = 100};
    return s;
}

// Style i gets its own profile section: kSection, then "\Font2", then the one-based index, so i =
// 0 gives SettingsV4\Font21 and i = 13 gives SettingsV4\Font214.
std::string StyleSection(int index) {
    return std::string(CSettings::kSection) + "\\Font2" + std::to_string(index + 1);
}

// Child sections nest under kSection after a backslash; Section("Books") gives SettingsV4\Books.
std::string Section(std::string_view child) {
    return std::string(CSettings::kSection) + "\\" + std::string(child);
}

// Reads up to three numbers separated by blanks; a field that does not parse
// (and every field after it) keeps its value. Locale-independent on purpose:
// the profile must read back the same on every machine.
void ParseTabs(std::string_view text, std::array<double, 3>& tabs) {
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    // The stops are filled in order and the loop ends at the first failed parse, so "1 2 x" sets
    // the first two stops and leaves the third at its previous value.
    for (double& tab : tabs) {
        while (cursor < end && (*cursor == ' ' || *cursor == '\t')) {
            ++cursor;
        }
        // The parsed value is stored in tab only after a successful conversion, so a failed parse
        // never zeroes a stop.
        double value = 0;
        // from_chars stops at the first character that cannot continue the number; the next
        // iteration skips the blanks after it.
        const auto [next, error] = std::from_chars(cursor, end, value);
        if (error != std::errc()) {
            return;
        }
        tab = value;
        cursor = next;
    }
}

} // namespace

// m_menuDisplayStart starts at the current time and appears in neither key table, so Load and Save
// never touch it.
CSettings::CSettings()
    : m_styles(DefaultStyles()), m_menuDisplayStart(std::time(nullptr)), m_backgroundColor(Rgb(255, 255, 224)) {}

// A function-local static, built with the defaults on the first call; every later call returns the
// same object.
CSettings& CSettings::Global() {
    static CSettings settings;
    return settings;
}

// Unlike TextStyle, which uses at(), this does no range check on index.
const char* CSettings::StyleName(int index) {
    return kStyleNames[index];
}

namespace {

// The default icon member of a node kind, for reading and for writing.
template <typename Settings>
auto& DefaultIconOf(Settings& settings, int kind) {
    // Used by both the const and the non-const caller: with a const record the result is a const
    // reference, otherwise a writable one. Any kind other than 1 or 2, including 0 or 7, selects
    // the recipe icon, so SetDefaultIcon(7, x) overwrites m_defaultRecipeIcon.
    switch (kind) {
    case 1:
        return settings.m_defaultBookIcon;
    case 2:
        return settings.m_defaultChapterIcon;
    default:
        return settings.m_defaultRecipeIcon;
    }
}

} // namespace

int CSettings::DefaultIcon(int kind) const {
    return DefaultIconOf(*this, kind);
}

void CSettings::SetDefaultIcon(int kind, int icon) {
    DefaultIconOf(*this, kind) = icon;
}

// Every getter is given the member's current value as its default, so keys absent from the profile
// keep the constructor defaults. The frame placement is not read here; LoadFramePlacement reads it
// separately.
void CSettings::Load(const Profile& profile) {
    for (const auto& [key, member] : kIntKeysBeforePath) {
        this->*member = profile.GetInt(kSection, key, this->*member);
    }
    for (const auto& [key, member] : kIntKeysAfterPath) {
        this->*member = profile.GetInt(kSection, key, this->*member);
    }
    LoadTabs(profile);
    // Columns are rebuilt from the string table on every Load and are never read from or written
    // to the profile, so width or visibility changes made in memory do not persist.
    FillShoppingColumns();
    LoadStyles(profile);
    // Books go through SetBook, so a path listed twice in the profile ends as one entry carrying
    // the later flag.
    LoadBooks(profile);
    m_frameSettingsLoaded = true;
    // PalmUser lives in the IO child section and is read last.
    m_palmUser = profile.GetString(Section("IO"), "PalmUser", m_palmUser);
}

void CSettings::LoadTabs(const Profile& profile) {
    // An empty or absent Tabs value leaves the default stops 0.5, 0.75 and 1.25.
    const std::string text = profile.GetString(kSection, "Tabs", "");
    if (!text.empty()) {
        ParseTabs(text, m_tabs);
    }
}

void CSettings::FillShoppingColumns() {
    // Cleared first so that a second Load does not append another set of columns.
    m_shoppingColumns.clear();
    const auto names = StringTable::List(kShoppingColumnNamesId);
    for (std::size_t i = 0; i < names.size() && i < kShoppingColumnWidths.size(); ++i) {
        m_shoppingColumns.push_back({names[i], kShoppingColumnWidths[i], 1});
    }
}

void CSettings::LoadStyles(const Profile& profile) {
    // Each style's fields fall back to its current value, so any key missing from a Font2 section
    // keeps the DefaultStyles value.
    for (int i = 0; i < kStyleCount; ++i) {
        const std::string section = StyleSection(i);
        CTextStyle& style = TextStyle(i);
        style.Bold = profile.GetInt(section, "Bold", style.Bold);
        style.Italic = profile.GetInt(section, "Italic", style.Italic);
        style.Underline = profile.GetInt(section, "Underline", style.Underline);
        style.Color = profile.GetInt(section, "Color", style.Color);
        style.Color1 = profile.GetInt(section, "Color1", style.Color1);
        style.Color2 = profile.GetInt(section, "Color2", style.Color2);
        style.Color3 = profile.GetInt(section, "Color3", style.Color3);
        style.Size = profile.GetInt(section, "Size", style.Size);
        style.Name = profile.GetString(section, "Name", style.Name);
    }
}

void CSettings::LoadBooks(const Profile& profile) {
    const std::string section = Section("Books");
    // A count of 0 or below reads no books. Entries are numbered from 1, and an empty or absent
    // BookName is skipped without stopping the loop, so the entries after it still load.
    const int count = profile.GetInt(section, "Number of books", 0);
    for (int i = 1; i <= count; ++i) {
        const std::string name = profile.GetString(section, "BookName" + std::to_string(i), "");
        const int flag = profile.GetInt(section, "BookFlag" + std::to_string(i), 0);
        if (!name.empty()) {
            SetBook(name, static_cast<unsigned>(flag));
        }
    }
}

void CSettings::LoadFramePlacement(const Profile& profile) {
    const std::string section = Section("Frame");
    // INT_MIN is passed as the default, and a result equal to it is taken to mean XPos is missing;
    // the second read of XPos then takes the stored value or keeps the default 10.
    constexpr int kAbsent = std::numeric_limits<int>::min();
    m_frame.stored = profile.GetInt(section, "XPos", kAbsent) != kAbsent;
    m_frame.x = profile.GetInt(section, "XPos", m_frame.x);
    m_frame.y = profile.GetInt(section, "YPos", m_frame.y);
    m_frame.xMax = profile.GetInt(section, "XMaxPos", m_frame.xMax);
    m_frame.yMax = profile.GetInt(section, "YMaxPos", m_frame.yMax);
    m_frame.maximized = profile.GetInt(section, "Maximized", m_frame.maximized);
}

// Every key is written whether or not it differs from its default, in table order with
// dataStoragePath between the two tables.
void CSettings::Save(Profile& profile) const {
    for (const auto& [key, member] : kIntKeysBeforePath) {
        profile.WriteInt(kSection, key, this->*member);
    }
    profile.WriteString(kSection, "dataStoragePath", m_dataStoragePath);
    for (const auto& [key, member] : kIntKeysAfterPath) {
        profile.WriteInt(kSection, key, this->*member);
    }
    // Written as three fixed six-decimal numbers separated by blanks, for example "0.500000
    // 0.750000 1.250000", which ParseTabs reads back.
    profile.WriteString(kSection, "Tabs", FormatTabs());
    SaveStyles(profile);
    SaveBooks(profile);
    SaveFramePlacement(profile);
    profile.WriteString(Section("IO"), "PalmUser", m_palmUser);
}

std::string CSettings::FormatTabs() const {
    std::string text;
    for (const double tab : m_tabs) {
        char buffer[64];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, tab, std::chars_format::fixed, 6);
        if (!text.empty()) {
            text += ' ';
        }
        // On a failed conversion the appended range is empty, so nothing of that stop's number is
        // written.
        text.append(buffer, error == std::errc() ? end : buffer);
    }
    return text;
}

// Mirrors LoadStyles: the same sections and keys, with every field of every style written.
void CSettings::SaveStyles(Profile& profile) const {
    for (int i = 0; i < kStyleCount; ++i) {
        const std::string section = StyleSection(i);
        const CTextStyle& style = TextStyle(i);
        profile.WriteInt(section, "Bold", style.Bold);
        profile.WriteInt(section, "Italic", style.Italic);
        profile.WriteInt(section, "Underline", style.Underline);
        profile.WriteInt(section, "Color", style.Color);
        profile.WriteInt(section, "Color1", style.Color1);
        profile.WriteInt(section, "Color2", style.Color2);
        profile.WriteInt(section, "Color3", style.Color3);
        profile.WriteInt(section, "Size", style.Size);
        profile.WriteString(section, "Name", style.Name);
    }
}

void CSettings::SaveBooks(Profile& profile) const {
    const std::string section = Section("Books");
    // The count is written first and the entries are numbered from 1, matching LoadBooks. Entries
    // left in the profile past the new count are not removed, but LoadBooks stops at the count.
    profile.WriteInt(section, "Number of books", static_cast<int>(m_books.size()));
    for (std::size_t i = 0; i < m_books.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        profile.WriteString(section, "BookName" + n, m_books[i].path);
        profile.WriteInt(section, "BookFlag" + n, static_cast<int>(m_books[i].flag));
    }
}

// stored is not written; LoadFramePlacement derives it from whether XPos is present.
void CSettings::SaveFramePlacement(Profile& profile) const {
    const std::string section = Section("Frame");
    profile.WriteInt(section, "XPos", m_frame.x);
    profile.WriteInt(section, "YPos", m_frame.y);
    profile.WriteInt(section, "XMaxPos", m_frame.xMax);
    profile.WriteInt(section, "YMaxPos", m_frame.yMax);
    profile.WriteInt(section, "Maximized", m_frame.maximized);
}

// The search compares exact strings, so paths that differ only in case become separate entries.
// Updating a flag keeps the book in its position, and a new path goes to the end.
void CSettings::SetBook(const std::string& path, unsigned flag) {
    for (auto& book : m_books) {
        if (book.path == path) {
            book.flag = flag;
            return;
        }
    }
    m_books.push_back({path, flag});
}

// The result is taken before erase, which invalidates it. Adding 1 lets a removed book with flag 0
// still return non-zero, so that 0 means only "not listed"; flag 2, for example, returns 3.
int CSettings::RemoveBook(const std::string& path) {
    for (auto it = m_books.begin(); it != m_books.end(); ++it) {
        if (it->path == path) {
            const int result = static_cast<int>(it->flag) + 1;
            m_books.erase(it);
            return result;
        }
    }
    return 0;
}
