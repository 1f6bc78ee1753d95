// Builds the shipped nutrient tables from the USDA SR21 ASCII files.
#include "core/nutrition/Database.h"
#include "core/nutrition/DefinitionsFile.h"
#include "core/nutrition/FileText.h"
#include "core/nutrition/FoodTableFile.h"
#include "core/platform/AtomicFile.h"
#include "core/platform/TextCodec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// Pairs an SR21 food group code with its name. Definitions uses code * 10 as the group id, so
// group 100 becomes id 1000.
struct GroupName {
    int code;
    const char* name;
};

// SR21's food groups (FD_GROUP.txt is not among the files we read).
constexpr auto kGroups = std::to_array<GroupName>({
    {100, "Dairy and Egg Products"},
    {200, "Spices and Herbs"},
    {300, "Baby Foods"},
    {400, "Fats and Oils"},
    {500, "Poultry Products"},
    {600, "Soups, Sauces, and Gravies"},
    {700, "Sausages and Luncheon Meats"},
    {800, "Breakfast Cereals"},
    {900, "Fruits and Fruit Juices"},
    {1000, "Pork Products"},
    {1100, "Vegetables and Vegetable Products"},
    {1200, "Nut and Seed Products"},
    {1300, "Beef Products"},
    {1400, "Beverages"},
    {1500, "Finfish and Shellfish Products"},
    {1600, "Legumes and Legume Products"},
    {1700, "Lamb, Veal, and Game Products"},
    {1800, "Baked Products"},
    {1900, "Sweets"},
    {2000, "Cereal Grains and Pasta"},
    {2100, "Fast Foods"},
    {2200, "Meals, Entrees, and Sidedishes"},
    {2500, "Snacks"},
    {3500, "Ethnic Foods"},
});

// Ties an ABBREV.txt column to the nutrient it fills. MainTable subtracts 1 from abbrevField to
// index the split row. ReadAbbrev demands at least 46 fields, which matches the highest field
// listed here.
struct NutrientColumn {
    int abbrevField; // 1-based field of ABBREV.txt
    Nutrient::NutrientDef def;
};

// Ids follow the order of the label: Calories in block 1; fat (with its three
// kinds as sub-rows 4-6), cholesterol, sodium, carbohydrate (fibre and sugars
// as sub-rows 10, 11) and protein in block 2; vitamins and minerals in block 3.
// Codes are letters only, as equations spell them.
const std::vector<NutrientColumn>& NutrientColumns() {
    // The list is already in id order, but MainTable re-sorts a copy by id so that header ids and
    // row values line up whatever order this list is kept in.
    static const std::vector<NutrientColumn> columns = {
        {4, {1, true, "Calories", "kcal", "KCAL", '1'}},
        {3, {2, false, "Water", "g", "WATER", 0}},
        {6, {3, true, "Total Fat", "g", "FAT", '2'}},
        {43, {4, true, "Saturated Fat", "g", "FASAT", '2'}},
        {44, {5, true, "Monounsaturated Fat", "g", "FAMS", '2'}},
        {45, {6, true, "Polyunsaturated Fat", "g", "FAPU", '2'}},
        {46, {7, true, "Cholesterol", "mg", "CHOLE", '2'}},
        {16, {8, true, "Sodium", "mg", "NA", '2'}},
        {8, {9, true, "Total Carbohydrate", "g", "CHO", '2'}},
        {9, {10, true, "Dietary Fiber", "g", "FIBER", '2'}},
        {10, {11, true, "Sugars", "g", "SUGAR", '2'}},
        {5, {12, true, "Protein", "g", "PROT", '2'}},
        {33, {13, true, "Vitamin A", "IU", "VITA", '3'}},
        {21, {14, true, "Vitamin C", "mg", "VITC", '3'}},
        {11, {15, true, "Calcium", "mg", "CA", '3'}},
        {12, {16, true, "Iron", "mg", "FE", '3'}},
        {15, {17, true, "Potassium", "mg", "K", '3'}},
        {13, {18, false, "Magnesium", "mg", "MG", '3'}},
        {14, {19, false, "Phosphorus", "mg", "P", '3'}},
        {17, {20, false, "Zinc", "mg", "ZN", '3'}},
        {18, {21, false, "Copper", "mg", "CU", '3'}},
        {19, {22, false, "Manganese", "mg", "MN", '3'}},
        {20, {23, false, "Selenium", "µg", "SE", '3'}},
        {22, {24, false, "Thiamin", "mg", "THIA", '3'}},
        {23, {25, false, "Riboflavin", "mg", "RIBF", '3'}},
        {24, {26, false, "Niacin", "mg", "NIA", '3'}},
        {25, {27, false, "Pantothenic Acid", "mg", "PANTAC", '3'}},
        {26, {28, false, "Vitamin B6", "mg", "VITBSIX", '3'}},
        {27, {29, false, "Folate", "µg", "FOL", '3'}},
        {28, {30, false, "Folic Acid", "µg", "FOLAC", '3'}},
        {29, {31, false, "Food Folate", "µg", "FOLFD", '3'}},
        {30, {32, false, "Folate DFE", "µg", "FOLDFE", '3'}},
        {31, {33, false, "Choline", "mg", "CHOLN", '3'}},
        {32, {34, false, "Vitamin B12", "µg", "VITBTWELVE", '3'}},
        {34, {35, false, "Vitamin A RAE", "µg", "VITARAE", '3'}},
        {35, {36, false, "Retinol", "µg", "RETOL", '3'}},
        {36, {37, false, "Alpha Carotene", "µg", "CARTA", '3'}},
        {37, {38, false, "Beta Carotene", "µg", "CARTB", '3'}},
        {38, {39, false, "Beta Cryptoxanthin", "µg", "CRYPX", '3'}},
        {39, {40, false, "Lycopene", "µg", "LYCPN", '3'}},
        {40, {41, false, "Lutein + Zeaxanthin", "µg", "LUTZEA", '3'}},
        {41, {42, false, "Vitamin E", "mg", "VITE", '3'}},
        {42, {43, false, "Vitamin K", "µg", "VITK", '3'}},
        {7, {44, false, "Ash", "g", "ASH", 0}},
    };
    return columns;
}

// The two user fields: values the user gives to items, shown by the
// shopping list and the inventory.
const std::vector<Nutrient::NutrientDef>& UserFields() {
    // Ids 49 and 50 have no ABBREV.txt column, so they reach the definitions file but add no
    // column to the main table.
    static const std::vector<Nutrient::NutrientDef> fields = {
        {49, true, "User Field 1", "", "USERA", 0},
        {50, true, "User Field 2", "", "USERB", 0},
    };
    return fields;
}

// subGroup stays 0 until AssignSubGroups fills it from the description's leading term.
struct Food {
    int id = 0;
    int groupCode = 0;
    std::string description;
    int subGroup = 0;
};

// grams is the weight of one unit of the measure, rounded to two decimals. sequence is
// WEIGHT.txt's order field and is used only for sorting.
struct Portion {
    int sequence;
    std::string name;
    double grams;
};

// Splits a line on '^' and strips one '~' from each end of a field wrapped in them. Empty fields
// are kept, so "a^^b" gives three fields and a trailing '^' gives a final empty one. Example:
// "~01001~^~0100~^~Butter, salted~" gives "01001", "0100", "Butter, salted". A lone "~" is left as
// is, and "~~" becomes empty.
Fields SplitUsda(std::string_view line) {
    Fields fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find('^', start);
        std::string_view field =
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (field.size() >= 2 && field.front() == '~' && field.back() == '~') {
            field = field.substr(1, field.size() - 2);
        }
        fields.emplace_back(field);
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

std::vector<Fields> ReadUsda(const std::filesystem::path& path) {
    // The file is read whole and converted from Windows-1252 to UTF-8 before it is split. The
    // separators '^', '~' and '\n' are ASCII, and UTF-8 multibyte sequences only use bytes of 0x80
    // and above, so splitting after conversion cannot cut a character.
    const std::string text = TextCodec::Windows1252ToUtf8(AtomicFile::Read(path));
    std::vector<Fields> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        // For a last line with no newline, find returns npos and min clamps it to the size. start
        // then becomes size + 1, which ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, end - start);
        // Drops the carriage return of CRLF line endings so it does not end up inside the last
        // field.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Blank lines are skipped, so a trailing newline or an empty line never yields a one-field
        // row that the row-size checks would reject.
        if (!line.empty()) {
            rows.push_back(SplitUsda(line));
        }
        start = end + 1;
    }
    return rows;
}

// Any text ParseDouble rejects stops the whole run with its text in the message instead of
// becoming a default value.
double Number(const std::string& text) {
    const auto value = Nutrient::FileText::ParseDouble(text);
    if (!value) {
        throw std::runtime_error("not a number: " + text);
    }
    return *value;
}

// to_chars with no format or precision writes the shortest text that reads back to the same
// double. For example, 28.35 gives "28.35" and 5.0 gives "5".
std::string Shortest(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

// Takes the text before the first comma with trailing spaces removed, e.g. "Butter, salted" gives
// "Butter". Without a comma the whole description is trimmed. An all-space prefix gives an empty
// term, and leading spaces are kept.
std::string LeadingTerm(const std::string& description) {
    std::string term = description.substr(0, description.find(','));
    const auto last = term.find_last_not_of(' ');
    term.erase(last == std::string::npos ? 0 : last + 1);
    return term;
}

// Uses field 0 as the food id, field 1 as the group code and field 2 as the description; further
// fields are ignored.
std::vector<Food> ReadFoods(const std::filesystem::path& folder) {
    std::vector<Food> foods;
    for (const Fields& row : ReadUsda(folder / "FOOD_DES.txt")) {
        if (row.size() < 3) {
            throw std::runtime_error("short FOOD_DES.txt row");
        }
        foods.push_back({Nutrient::FileText::ParseInt(row[0]), Nutrient::FileText::ParseInt(row[1]), row[2], 0});
    }
    return foods;
}

// Numbers the sub-groups of each group by their leading terms in byte order.
std::map<int, std::map<std::string, int>> AssignSubGroups(std::vector<Food>& foods) {
    // The set removes duplicate terms and orders them by std::string comparison, which is the byte
    // order the numbering relies on.
    std::map<int, std::set<std::string>> terms;
    for (const Food& food : foods) {
        terms[food.groupCode].insert(LeadingTerm(food.description));
    }
    std::map<int, std::map<std::string, int>> ids;
    for (const auto& [code, names] : terms) {
        // Groups with 600 or more distinct leading terms are rejected.
        if (names.size() >= 600) {
            throw std::runtime_error("too many sub-groups in group " + std::to_string(code));
        }
        // Sub-group ids run from code * 10 + 1 upward. For example, if group 100's only terms are
        // "Butter" and "Cheese", they get 1001 and 1002, next to the group's own id 1000.
        int next = code * 10;
        for (const std::string& name : names) {
            ids[code][name] = ++next;
        }
    }
    for (Food& food : foods) {
        // Every food's term was inserted in the first loop, so this lookup always finds an
        // assigned id.
        food.subGroup = ids[food.groupCode][LeadingTerm(food.description)];
    }
    return ids;
}

// Keys each row by its food id. A repeated id keeps the later row.
std::map<int, Fields> ReadAbbrev(const std::filesystem::path& folder) {
    std::map<int, Fields> values;
    for (Fields& row : ReadUsda(folder / "ABBREV.txt")) {
        if (row.size() < 46) {
            throw std::runtime_error("short ABBREV.txt row");
        }
        values[Nutrient::FileText::ParseInt(row[0])] = std::move(row);
    }
    return values;
}

std::map<int, std::vector<Portion>> ReadPortions(const std::filesystem::path& folder) {
    std::map<int, std::vector<Portion>> portions;
    for (const Fields& row : ReadUsda(folder / "WEIGHT.txt")) {
        if (row.size() < 5) {
            throw std::runtime_error("short WEIGHT.txt row");
        }
        // Fields are food id, sequence, amount, measure name and gram weight, in that order.
        const double amount = Number(row[2]);
        // Rows with a zero or negative amount are dropped, which keeps the division below away
        // from zero.
        if (amount <= 0) {
            continue;
        }
        // Converts the row's weight to grams per one unit. For example, amount 2 and weight 56.7
        // give 28.35.
        const double grams = std::round(Number(row[4]) / amount * 100.0) / 100.0;
        portions[Nutrient::FileText::ParseInt(row[0])].push_back({Nutrient::FileText::ParseInt(row[1]), row[3], grams});
    }
    for (auto& [id, list] : portions) {
        // A stable sort keeps file order among rows with equal sequence numbers.
        std::stable_sort(list.begin(), list.end(),
                         [](const Portion& a, const Portion& b) { return a.sequence < b.sequence; });
    }
    return portions;
}

// Only sub-group names pass through this check.
void CheckText(const std::string& text) {
    // The definitions reader takes a name up to the next "<".
    if (text.find('<') != std::string::npos) {
        throw std::runtime_error("name with \"<\": " + text);
    }
}

// Groups are added first because the sub-group loop finds each parent through FindGroup(code *
// 10). A food group code missing from kGroups throws. The equations refer to nutrients by the
// codes set just before them, each with a '$' prefix.
std::string Definitions(const std::map<int, std::map<std::string, int>>& subGroups) {
    Nutrient::Database database;
    for (const GroupName& group : kGroups) {
        database.AddGroup(std::make_unique<Nutrient::FoodGroup>(group.code * 10, group.name, true));
    }
    for (const auto& [code, names] : subGroups) {
        Nutrient::FoodGroup* group = database.FindGroup(code * 10);
        if (group == nullptr) {
            throw std::runtime_error("unknown food group " + std::to_string(code));
        }
        for (const auto& [name, id] : names) {
            CheckText(name);
            group->AddSubGroup(std::make_unique<Nutrient::SubGroup>(id, name, group->Id(), true));
        }
    }
    for (const NutrientColumn& column : NutrientColumns()) {
        database.SetNutrient(column.def);
    }
    for (const Nutrient::NutrientDef& field : UserFields()) {
        database.SetNutrient(field);
    }
    database.AddEquation("CaloriesFromFat", "9*$FAT", true);
    database.AddEquation("CaloriesFromSaturatedFat", "9*$FASAT", false);
    database.AddEquation("NetCarbohydrate", "$CHO-$FIBER", false);
    return Nutrient::DefinitionsFile::Write(database);
}

// Takes foods by value because it re-sorts them. The header has four fixed columns, one column per
// nutrient id, then as many Measure/Gm_Wt pairs as the longest portion list. Shorter rows simply
// end early and are not padded.
std::string MainTable(std::vector<Food> foods, const std::map<int, Fields>& abbrev,
                      const std::map<int, std::vector<Portion>>& portions) {
    std::vector<NutrientColumn> columns = NutrientColumns();
    std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a.def.id < b.def.id; });
    std::size_t measureColumns = 0;
    for (const auto& [id, list] : portions) {
        measureColumns = std::max(measureColumns, list.size());
    }
    // Rows append "," after the description and then ",value" for each nutrient, so ComName is
    // always written empty.
    std::string out = "NDB_No,FdSubGrp_Cd,Long_Desc,ComName";
    for (const NutrientColumn& column : columns) {
        out += "," + std::to_string(column.def.id);
    }
    for (std::size_t i = 0; i < measureColumns; ++i) {
        out += ",Measure,Gm_Wt";
    }
    out += '\n';
    // Sorted by sub-group, so that the reader looks each sub-group up once.
    std::sort(foods.begin(), foods.end(),
              [](const Food& a, const Food& b) { return std::tie(a.subGroup, a.id) < std::tie(b.subGroup, b.id); });
    for (const Food& food : foods) {
        const auto values = abbrev.find(food.id);
        if (values == abbrev.end()) {
            throw std::runtime_error("no ABBREV.txt row for " + std::to_string(food.id));
        }
        out += std::to_string(food.id) + "," + std::to_string(food.subGroup) + "," +
               Nutrient::FoodTableFile::QuoteField(food.description) + ",";
        for (const NutrientColumn& column : columns) {
            // The ABBREV text is copied as read, with tildes stripped; an empty value stays an
            // empty field. The index stays in range because ReadAbbrev required 46 fields.
            out += "," + values->second[static_cast<std::size_t>(column.abbrevField - 1)];
        }
        const auto list = portions.find(food.id);
        if (list != portions.end()) {
            // Portions come out in their sorted sequence order, one name/weight pair each, with
            // the weight in shortest form.
            for (const Portion& portion : list->second) {
                out += "," + Nutrient::FoodTableFile::QuoteField(portion.name) + "," + Shortest(portion.grams);
            }
        }
        out += '\n';
    }
    return Nutrient::FileText::Encode(out);
}

} // namespace

// Exits with 2 for wrong arguments, 1 when any step throws and 0 after both files are written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: make-nutrient-data SR21_FOLDER OUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path source = argv[1];
        const std::filesystem::path target = argv[2];
        std::vector<Food> foods = ReadFoods(source);
        // Must run before MainTable, since it fills each food's subGroup, which MainTable sorts on
        // and writes.
        const auto subGroups = AssignSubGroups(foods);
        // The definitions file is written before the ABBREV.txt and WEIGHT.txt files are read.
        AtomicFile::Write(target / Nutrient::Database::kDefinitionsFile, Definitions(subGroups));
        AtomicFile::Write(target / Nutrient::Database::kMainTableFile,
                          MainTable(std::move(foods), ReadAbbrev(source), ReadPortions(source)));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "make-nutrient-data: " << error.what() << '\n';
        return 1;
    }
}
