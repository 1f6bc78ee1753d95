// Building a year of menu pages from a large book: calendar and list layouts, with the shopping list.
#include "SyntheticBook.h"

#include "core/menupage/MenuPageHtml.h"
#include "core/menupage/MenuPageText.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeChapter.h"
#include "core/quantities/UnitTables.h"
#include "core/render/CHtmlWriter.h"
#include "core/settings/CSettings.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kDays = 365;
constexpr std::size_t kRecipes = 10000;

const MenuDates::Date kStart{std::chrono::year(2005), std::chrono::January, std::chrono::day(1)};

// A year planned day by day: every date has its own menu of breakfast, lunch
// and dinner, each a different recipe of the book.
struct PlannedYear {
    // Recipes are gathered in chapter order, and the menus index into this flat list.
    PlannedYear() : book(SyntheticBook::Make(kRecipes)) {
        std::vector<CRecipe*> recipes;
        for (const auto& chapter : book->Chapters()) {
            for (const auto& recipe : chapter->Recipes()) {
                recipes.push_back(recipe.get());
            }
        }
        for (int d = 0; d < kDays; ++d) {
            const MenuDates::Date date = MenuDates::AddDays(kStart, d);
            auto menu = std::make_unique<CSBMenu>();
            menu->SetId(d + 1);
            // Each menu's rule is built from the day, month and year of its own date.
            menu->SetRule(CMenuRule(MenuDates::DayOfMonth(date), 0, MenuDates::Month(date), MenuDates::Year(date)));
            int meal = 0;
            for (const char* name : {"Breakfast", "Lunch", "Dinner"}) {
                menu->SetMeal(name);
                // Day d takes recipes 3d, 3d+1 and 3d+2: day 0 takes 0 to 2 and day 364 takes 1092
                // to 1094. The 1,095 meals use distinct recipes, because the book holds 10,000.
                menu->AddRecipe(name, *recipes[static_cast<std::size_t>(d * 3 + meal++) % recipes.size()]);
            }
            menus.push_back(std::move(menu));
        }
    }

    std::unique_ptr<CRecipeBook> book;
    std::vector<std::unique_ptr<CSBMenu>> menus;
    CSettings settings;
    UnitTables units;
};

// The year is built on the first call, outside any timed loop, and all four benchmarks share it.
PlannedYear& Year() {
    static PlannedYear year;
    return year;
}

void BuildPage(benchmark::State& state, int daysForCalendar, int appendix) {
    PlannedYear& year = Year();
    // This value stays in the shared settings after the run, including for benchmarks that do not
    // set it.
    year.settings.m_daysForCalendar = daysForCalendar;
    const MenuPageHtml builder(year.settings, year.units, year.menus, nullptr);
    for (auto _ : state) {
        // A new writer each iteration keeps one page's HTML from adding to the next.
        CHtmlWriter page;
        builder.BuildMenuHtml(page, nullptr, {kStart, kDays, appendix, false, ""});
        benchmark::DoNotOptimize(page.GetHtml());
    }
}

// A calendar setting of 7 gives the calendar layout, and the list benchmarks pass 0.
void BM_MenuPageCalendarYear(benchmark::State& state) {
    BuildPage(state, 7, MenuAppendix::kNothing);
}
BENCHMARK(BM_MenuPageCalendarYear)->Unit(benchmark::kMillisecond);

void BM_MenuPageListYear(benchmark::State& state) {
    BuildPage(state, 0, MenuAppendix::kNothing);
}
BENCHMARK(BM_MenuPageListYear)->Unit(benchmark::kMillisecond);

void BM_MenuPageListYearWithShoppingList(benchmark::State& state) {
    BuildPage(state, 0, MenuAppendix::kShoppingList);
}
BENCHMARK(BM_MenuPageListYearWithShoppingList)->Unit(benchmark::kMillisecond);

void BM_MenuPageTextYear(benchmark::State& state) {
    PlannedYear& year = Year();
    const MenuPageText text(year.settings, year.units, year.menus);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.PlainText({kStart, kDays, MenuAppendix::kNothing, false, ""}));
    }
}
BENCHMARK(BM_MenuPageTextYear)->Unit(benchmark::kMillisecond);

} // namespace
