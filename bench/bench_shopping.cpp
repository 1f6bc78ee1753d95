// Benchmarks of the shopping list: a week's menu added to a long list, and every recipe of a large book.
#include "SyntheticBook.h"
#include "core/menus/CSBMenu.h"
#include "core/model/CRecipeChapter.h"
#include "core/model/TableQuantityRules.h"
#include "core/quantities/UnitTables.h"
#include "core/shopping/ShoppingList.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace {

// 21 recipes of 12 lines each: a few foods every recipe shares, some that
// are on the list already, and some of their own.
std::vector<std::unique_ptr<CRecipe>> WeekRecipes() {
    // The unit index (r + line) % 6 cycles through the six units, the empty one included, so
    // neighbouring lines and recipes differ in unit.
    static constexpr std::array<const char*, 6> kUnits{"cup", "T", "oz", "lb", "", "g"};
    std::vector<std::unique_ptr<CRecipe>> recipes;
    for (int r = 0; r < 21; ++r) {
        auto recipe = std::make_unique<CRecipe>();
        for (int line = 0; line < 12; ++line) {
            const std::string food = line < 4   ? "shared food " + std::to_string(line)
                                     : line < 8 ? "item " + std::to_string((r * 37 + line * 11) % 500)
                                                : "recipe " + std::to_string(r) + " food " + std::to_string(line);
            recipe->AppendIngredient(
                IngredientView("1-1/2", kUnits[static_cast<std::size_t>((r + line) % 6)], food + " -- prepared"));
        }
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

// One menu a weekday, each with breakfast, lunch and dinner.
std::vector<std::unique_ptr<CSBMenu>> WeekMenus(const std::vector<std::unique_ptr<CRecipe>>& recipes) {
    std::vector<std::unique_ptr<CSBMenu>> menus;
    // Day d takes recipes 3d, 3d+1 and 3d+2, so the 7 days × 3 meals use each of the 21 recipes
    // exactly once.
    for (int day = 0; day < 7; ++day) {
        auto menu = std::make_unique<CSBMenu>();
        menu->SetRule({0, day + 1, 0, 0});
        int meal = 0;
        for (const char* name : {"Breakfast", "Lunch", "Dinner"}) {
            // The meal is set on the menu before a recipe is added under its name.
            menu->SetMeal(name);
            menu->AddRecipe(name, *recipes[static_cast<std::size_t>(day * 3 + meal++)]);
        }
        menus.push_back(std::move(menu));
    }
    return menus;
}

// Clears the list, then appends rows quantity "2 lb", names "item 0" to "item rows-1" and three
// empty cells.
void FillList(ShoppingList& list, int rows) {
    list.DeleteAll();
    for (int i = 0; i < rows; ++i) {
        ShoppingRow row;
        row.cells = {"2 lb", "item " + std::to_string(i), "", "", ""};
        list.AppendRow(row);
    }
}

void BM_AddWeekMenuToLongList(benchmark::State& state) {
    const UnitTables tables;
    const TableQuantityRules rules(tables);
    ShoppingList list(rules);
    const auto recipes = WeekRecipes();
    const auto menus = WeekMenus(recipes);
    using namespace std::chrono;
    for (auto _ : state) {
        // The list is refilled with the same 500 rows outside the timing, so every AddMenusOfDays
        // starts from the same list and not from one that earlier iterations have grown.
        state.PauseTiming();
        FillList(list, 500);
        state.ResumeTiming();
        // Adds the menus of seven days counted from a fixed start.
        list.AddMenusOfDays(menus, year{2024} / January / 1, 7);
        benchmark::DoNotOptimize(list.RowCount());
    }
    // The row count is read after the last iteration, so it shows the 500 rows plus what one
    // week's menus added.
    state.counters["rows"] = static_cast<double>(list.RowCount());
}
BENCHMARK(BM_AddWeekMenuToLongList)->Unit(benchmark::kMillisecond);

void BM_AddEveryRecipeOfABook(benchmark::State& state) {
    const UnitTables tables;
    const TableQuantityRules rules(tables);
    // The book is built once with state.range(0) recipes; each iteration adds every recipe, at a
    // factor of 1.0, to a new, empty list.
    const auto book = SyntheticBook::Make(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        ShoppingList list(rules);
        for (const auto& chapter : book->Chapters()) {
            for (const auto& recipe : chapter->Recipes()) {
                list.AddRecipe(*recipe, 1.0);
            }
        }
        benchmark::DoNotOptimize(list.RowCount());
    }
}
BENCHMARK(BM_AddEveryRecipeOfABook)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
