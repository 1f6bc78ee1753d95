// Benchmark: searching all shipped foods as the user types, one ranked query per keystroke.
#include "core/nutrition/Database.h"
#include "core/nutrition/FoodRanking.h"
#include "core/platform/AppFolders.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// What users type when they link ingredients: the usual foods, typed letter by letter.
constexpr const char* kTyped[] = {"cheddar cheese", "chicken breast", "whole wheat flour", "olive oil", "eggs"};

std::vector<std::string> Keystrokes() {
    std::vector<std::string> queries;
    for (const std::string phrase : kTyped) {
        for (std::size_t length = 1; length <= phrase.size(); ++length) {
            queries.push_back(phrase.substr(0, length));
        }
    }
    return queries;
}

} // namespace

// One iteration is one keystroke: a search of the whole database for what
// has been typed so far, its results ordered best first, as the nutrient
// dialog offers them. The index is built once, as the dialog's first search does.
static void SearchAsTyped(benchmark::State& state) {
    Nutrient::Database database(AppFolders::ProgramFolderFor(AppFolders::ExecutablePath()));
    if (!database.IsAvailable()) {
        state.SkipWithError("no shipped nutrient data beside the program");
        return;
    }
    database.BuildIndex();
    const std::vector<std::string> queries = Keystrokes();
    std::vector<Nutrient::FoodItem*> results;
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const std::string& query = queries[next++ % queries.size()];
        database.SearchInScope(query, false, Nutrient::SearchScope::Database, results, {}, {});
        results = Nutrient::FoodRanking(query).Order(std::move(results));
        found += results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["foods"] = static_cast<double>(database.Items().size());
    state.counters["found/query"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SearchAsTyped)->Unit(benchmark::kMillisecond);
