// savorbridge-cli shopping: prints the shopping list of the data folder, after adding recipes or menus to it.
#include "cli/CliBook.h"
#include "cli/CliCommand.h"
#include "cli/CliPrompts.h"
#include "cli/CliTable.h"
#include "core/menus/MenuFile.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/model/TableQuantityRules.h"
#include "core/model/TextCompare.h"
#include "core/platform/AppFolders.h"
#include "core/platform/StringTable.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"
#include "core/shopping/KitchenLists.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

// Printed after every parse error.
constexpr const char* kUsage =
    "Usage: savorbridge-cli shopping [--data DIR] [--clear] [--add-recipe BOOK.rcp REF [--factor F]]...\n"
    "                                [--add-menu --start YYYY-MM-DD --days N [--book BOOK.rcp]...] [--json]\n";
// The list id given to StringTable::List for the captions of the plain-text table.
constexpr int kShoppingListCaptions = 569;

// One --add-recipe: a book path and a title or object reference. The factor stays 1.0 unless a
// --factor follows it.
struct RecipeToAdd {
    std::string book;
    std::string reference;
    double factor = 1.0;
};

struct MenuDays {
    std::chrono::year_month_day start;
    int days = 0;
};

// The data folder defaults to the program's default one. menus is set only when --add-menu,
// --start and --days all came; menuBooks may be empty.
struct Request {
    std::filesystem::path data = AppFolders::DefaultDataFolder();
    bool clear = false;
    bool json = false;
    std::vector<RecipeToAdd> recipes;
    std::optional<MenuDays> menus;
    std::vector<std::string> menuBooks;
};

// The %c picks up anything after the day, so trailing text makes sscanf return 4 and is refused.
// ok() then refuses days the month lacks, such as the 31st of a 30-day month.
std::chrono::year_month_day ParseDate(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%u%c", &year, &month, &day, &tail) != 3) {
        throw std::invalid_argument("the date \"" + text + "\" is not YYYY-MM-DD");
    }
    const std::chrono::year_month_day parsed{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    if (!parsed.ok()) {
        throw std::invalid_argument("the date \"" + text + "\" does not exist");
    }
    return parsed;
}

// std::stoi throws its own exception for text that is not a number. used != size refuses input
// such as "7x", and the count must lie from 1 to 1000.
int ParseDays(const std::string& text) {
    std::size_t used = 0;
    const int days = std::stoi(text, &used);
    if (used != text.size() || days < 1 || days > 1000) {
        throw std::invalid_argument("the number of days must be 1 to 1000");
    }
    return days;
}

// The accepted range is above 0 and up to 1000. Writing !(factor > 0.0) also refuses NaN, which
// fails every comparison.
double ParseFactor(const std::string& text) {
    std::size_t used = 0;
    const double factor = std::stod(text, &used);
    if (used != text.size() || !(factor > 0.0) || factor > 1000.0) {
        throw std::invalid_argument("the factor must be a number above 0");
    }
    return factor;
}

// Throws std::invalid_argument with the reason.
Request ParseRequest(const std::vector<std::string>& args) {
    Request request;
    std::optional<std::string> start;
    std::optional<int> days;
    bool addMenu = false;
    // Moves i onto the value so the loop skips it, and throws when the option is the last
    // argument.
    const auto value = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) {
            throw std::invalid_argument(args[i] + " needs a value");
        }
        return args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--data") {
            request.data = value(i);
        } else if (arg == "--clear") {
            request.clear = true;
        } else if (arg == "--json") {
            request.json = true;
        } else if (arg == "--add-recipe") {
            // The book is taken in its own statement so that it is always the first of the two
            // values.
            const std::string book = value(i);
            request.recipes.push_back({book, value(i)});
        } else if (arg == "--factor" && !request.recipes.empty()) {
            request.recipes.back().factor = ParseFactor(value(i));
        } else if (arg == "--add-menu") {
            addMenu = true;
        } else if (arg == "--start") {
            start = value(i);
        } else if (arg == "--days") {
            days = ParseDays(value(i));
        } else if (arg == "--book") {
            request.menuBooks.push_back(value(i));
        } else {
            throw std::invalid_argument("unexpected \"" + arg + "\"");
        }
    }
    // --add-menu, --start and --days come all together or not at all; for example, --start without
    // --add-menu is refused.
    if (addMenu != (start.has_value() && days.has_value())) {
        throw std::invalid_argument("--add-menu needs --start and --days, and they need it");
    }
    if (addMenu) {
        // The date is parsed only after the loop, so --start may appear before or after
        // --add-menu.
        request.menus = MenuDays{ParseDate(*start), *days};
    }
    return request;
}

// Looks at the recipes kept directly in the book first, then chapter by chapter, and the first
// match wins. The object reference must match exactly; the title is compared ignoring case.
const CRecipe* FindRecipe(const CRecipeBook& book, const std::string& reference) {
    const auto matches = [&](const CRecipe& recipe) {
        return recipe.ObjectId() == reference || EqualsNoCase(recipe.Title(), reference);
    };
    for (const auto& recipe : book.Recipes()) {
        if (matches(*recipe)) {
            return recipe.get();
        }
    }
    for (const auto& chapter : book.Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            if (matches(*recipe)) {
                return recipe.get();
            }
        }
    }
    return nullptr;
}

// Loads the book again for each recipe. A missing recipe throws a runtime_error that Shopping does
// not catch, so recipes added before it are left unsaved.
void AddRecipes(const Request& request, ShoppingList& list) {
    for (const RecipeToAdd& wanted : request.recipes) {
        const RecipeBookFile::Loaded loaded = CliBook::Load(wanted.book);
        const CRecipe* recipe = FindRecipe(*loaded.book, wanted.reference);
        if (recipe == nullptr) {
            throw std::runtime_error("The recipe book '" + wanted.book + "' has no recipe '" + wanted.reference + "'.");
        }
        list.AddRecipe(*recipe, wanted.factor);
    }
}

// The menus of the data folder, their recipes found in the books named.
void AddMenus(const Request& request, ShoppingList& list) {
    // The books are held here until AddMenusOfDays returns, because the menus are resolved against
    // them.
    std::vector<std::unique_ptr<CRecipeBook>> books;
    for (const std::string& path : request.menuBooks) {
        books.push_back(CliBook::Load(path).book);
    }
    const std::filesystem::path menuFile = request.data / MenuFile::kFileName;
    // The menu file is read from the data folder; a load error leaves this function.
    MenuFile::Contents contents = MenuFile::Load(menuFile);
    for (auto& menu : contents.menus) {
        menu->Resolve(books);
    }
    // request.menus is always set here, because Shopping calls this function only when it is.
    list.AddMenusOfDays(contents.menus, request.menus->start, request.menus->days);
}

// With json, the output holds the file path, the sync pair, and each row's five cells plus its
// inventory value. Without it, every cell of every row goes into a fixed-width table under the
// captions.
void Print(const ShoppingList& list, const std::filesystem::path& path, bool json, std::ostream& out) {
    if (json) {
        Json rows = Json::array();
        for (const ShoppingRow& row : list.AllRows()) {
            rows.push_back({{"amount", row.cells[ShoppingRow::Amount]},
                            {"item", row.cells[ShoppingRow::Item]},
                            {"aisle", row.cells[ShoppingRow::Aisle]},
                            {"cost", row.cells[ShoppingRow::Cost]},
                            {"store", row.cells[ShoppingRow::Store]},
                            {"inventory", row.inventory}});
        }
        out << Json{{"file", path.string()}, {"sync", {list.Sync().current, list.Sync().synchronised}}, {"rows", rows}}
                   .dump(2)
            << '\n';
        return;
    }
    std::vector<std::vector<std::string>> rows;
    for (const ShoppingRow& row : list.AllRows()) {
        rows.emplace_back(row.cells.begin(), row.cells.end());
    }
    PrintFixedTable(StringTable::List(kShoppingListCaptions), rows, out);
}

// The steps run in order: parse, load the list, clear it, add recipes, add menus, save, print.
// Clearing comes first, so "--clear --add-recipe" leaves only the new recipe.
int Shopping(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Request request;
    try {
        request = ParseRequest(args);
    } catch (const std::exception& error) {
        err << "savorbridge-cli shopping: " << error.what() << '\n' << kUsage;
        return kExitUsage;
    }
    CSettings settings;
    // The settings carry the chosen data folder to the kitchen lists.
    settings.m_dataStoragePath = request.data.string();
    CliPrompts prompts(err, "shopping");
    const UnitTables tables;
    const TableQuantityRules rules(tables);
    KitchenLists lists(settings, prompts, rules);
    lists.LoadShoppingList();
    ShoppingList& list = lists.Current();
    if (request.clear) {
        list.DeleteAll();
    }
    AddRecipes(request, list);
    if (request.menus) {
        AddMenus(request, list);
    }
    // Saves only when something changed, creating the data folder first. If either step fails,
    // nothing is printed.
    if (list.Modified() && (!AppFolders::EnsureFolder(request.data) || !lists.SaveShoppingList())) {
        return kExitFailure;
    }
    Print(list, lists.ShoppingListPath(), request.json, out);
    return kExitOk;
}

const CliRegistrar registrar({"shopping",
                              "[--data DIR] [--clear] [--add-recipe BOOK.rcp REF [--factor F]]... [--add-menu --start "
                              "YYYY-MM-DD --days N [--book BOOK.rcp]...] [--json]",
                              "Show the shopping list of the data folder, after clearing it or adding recipes (REF is "
                              "a recipe's title or reference) or the menus of some days.",
                              &Shopping});

} // namespace
