// Benchmarks of finding recipes in a 100,000-recipe book: building the word index, queries, What Can I Make?.
#include "SyntheticBook.h"
#include "core/finding/HaveList.h"
#include "core/finding/RecipeFinder.h"
#include "core/finding/RecipeIndex.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t kRecipes = 100000;

const RecipeFinder::Books& Books() {
    static const RecipeFinder::Books books = [] {
        RecipeFinder::Books made;
        made.push_back(SyntheticBook::Make(kRecipes));
        return made;
    }();
    return books;
}

// Every search first builds the index over all recipes, as the first search
// after opening or editing a book does.
void BM_BuildWordIndex(benchmark::State& state) {
    RecipeFinder finder(Books());
    for (auto _ : state) {
        finder.DropIndex();
        benchmark::DoNotOptimize(finder.Search("nothing", WordMatch::Any, RecipeFinder::Method::Indexed));
    }
    state.counters["index_MB"] = static_cast<double>(finder.IndexMemory()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BuildWordIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

// The Index page's lists of every recipe and every ingredient, as built when
// the page comes forward after the books changed.
void BM_BuildAlphabeticalIndex(benchmark::State& state) {
    std::vector<CRecipeBook*> books;
    for (const auto& book : Books()) {
        books.push_back(book.get());
    }
    RecipeIndex index;
    for (auto _ : state) {
        index.Rebuild(books);
        benchmark::DoNotOptimize(index.Ingredients().size());
    }
    state.counters["ingredients"] = static_cast<double>(index.Ingredients().size());
}
BENCHMARK(BM_BuildAlphabeticalIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndexedTwoWordQuery(benchmark::State& state) {
    RecipeFinder finder(Books());
    const auto match = state.range(0) == 0 ? WordMatch::Any : WordMatch::All;
    std::size_t found = finder.Search("garlic carrots", match, RecipeFinder::Method::Indexed).size();
    for (auto _ : state) {
        found = finder.Search("garlic carrots", match, RecipeFinder::Method::Indexed).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_IndexedTwoWordQuery)->Arg(0)->Arg(1)->ArgNames({"all"})->Unit(benchmark::kMillisecond);

void BM_ScanningTwoWordQuery(benchmark::State& state) {
    RecipeFinder finder(Books());
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.Search("garlic carrots", WordMatch::All, RecipeFinder::Method::Scanning));
    }
}
BENCHMARK(BM_ScanningTwoWordQuery)->Unit(benchmark::kMillisecond)->Iterations(3);

// The staples and 187 more foods: most recipes' lines are covered, the last
// food of the synthetic book (chicken stock) is not.
HaveList TwoHundredOnHand() {
    HaveList have = HaveList::WithStaples();
    have.AddTyped("onion,garlic,olive oil,carrots");
    for (std::size_t i = have.Entries().size(); i < 200; ++i) {
        have.Add("pantry item " + std::to_string(i));
    }
    return have;
}

// The first What Can I Make? after an edit also gathers the recipes' ingredient names.
void BM_WhatCanIMakeAfterEdit(benchmark::State& state) {
    const HaveList have = TwoHundredOnHand();
    RecipeFinder finder(Books());
    std::size_t found = 0;
    for (auto _ : state) {
        finder.DropIndex();
        found = finder.WhatCanIMake(have).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["have"] = static_cast<double>(have.Entries().size());
}
BENCHMARK(BM_WhatCanIMakeAfterEdit)->Unit(benchmark::kMillisecond);

void BM_WhatCanIMakeAgain(benchmark::State& state) {
    const HaveList have = TwoHundredOnHand();
    RecipeFinder finder(Books());
    std::size_t found = finder.WhatCanIMake(have).size();
    for (auto _ : state) {
        found = finder.WhatCanIMake(have).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_WhatCanIMakeAgain)->Unit(benchmark::kMillisecond);

} // namespace
