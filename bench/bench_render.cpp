// Benchmark: rendering one recipe's page, and the page of a 10,000-recipe book, as HTML.
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/quantities/UnitTables.h"
#include "core/render/CHtmlWriter.h"
#include "core/render/CPageRenderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Eight ingredient lines that mix fractions, a "2--3" range, empty units and an empty quantity,
// and text with CRLF breaks and leading spaces, so the renderer meets each of these forms.
std::unique_ptr<CRecipe> MakeRecipe(int number) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Recipe number " + std::to_string(number));
    const char* lines[][3] = {
        {"1-1/2", "C", "flour, sifted"}, {"2", "T", "butter"},   {"1/2", "tsp", "salt"},  {"3", "", "eggs"},
        {"1", "C", "milk, warm"},        {"2--3", "T", "sugar"}, {"1", "tsp", "vanilla"}, {"", "", "oil for the pan"},
    };
    for (const auto& line : lines) {
        recipe->AppendIngredient(IngredientView(line[0], line[1], line[2]));
    }
    recipe->SetText("Whisk the dry ingredients.\r\n  Beat in the eggs and milk.\r\nRest the batter for an hour, "
                    "then cook in a hot pan until golden on both sides.");
    recipe->SetServings(4);
    recipe->SetPrepTime("1 hour");
    return recipe;
}

void RecipePage(benchmark::State& state) {
    CSettings settings;
    UnitTables units;
    CRecipeBook book(1);
    // AddRecipe hands the recipe to the book and returns a reference to it, which stays valid
    // while the book lives.
    const CRecipe& recipe = book.AddRecipe(MakeRecipe(1));
    // This renderer gets the unit tables; the book-page benchmark below builds its renderer
    // without them.
    const CPageRenderer renderer(settings, &units);
    PageOptions options;
    options.SetPortion(2, 1);
    // Each iteration renders into a new CHtmlWriter, so the pages do not build up; GetHtml goes
    // through DoNotOptimize to keep the result.
    for (auto _ : state) {
        CHtmlWriter page;
        renderer.RenderPage(recipe, page, options);
        benchmark::DoNotOptimize(page.GetHtml());
    }
}
BENCHMARK(RecipePage)->Unit(benchmark::kMicrosecond);

// Numbering the recipes 0 to 9999 gives each one its own title; the book is filled once, and each
// iteration renders it with default PageOptions.
void BookPageOf10000Recipes(benchmark::State& state) {
    CSettings settings;
    CRecipeBook book(1);
    for (int i = 0; i < 10000; ++i) {
        book.AddRecipe(MakeRecipe(i));
    }
    const CPageRenderer renderer(settings);
    for (auto _ : state) {
        CHtmlWriter page;
        renderer.RenderPage(book, page, PageOptions());
        benchmark::DoNotOptimize(page.GetHtml());
    }
}
BENCHMARK(BookPageOf10000Recipes)->Unit(benchmark::kMillisecond);

} // namespace
