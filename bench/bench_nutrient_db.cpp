// Benchmark: loading the shipped nutrient tables, indexing them and searching foods by name.
#include "core/nutrition/Database.h"
#include "core/platform/AppFolders.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The shipped tables as the program finds them (<build>/data).
std::filesystem::path ShippedFolder() {
    return AppFolders::ProgramFolderFor(AppFolders::ExecutablePath());
}

// Builds a Database on the shipped folder and marks the run skipped with an error when IsAvailable
// reports no tables; the database is returned in either case.
std::unique_ptr<Nutrient::Database> OpenShipped(benchmark::State& state) {
    auto database = std::make_unique<Nutrient::Database>(ShippedFolder());
    if (!database->IsAvailable()) {
        state.SkipWithError("no shipped nutrient data beside the program");
    }
    return database;
}

} // namespace

static void LoadTables(benchmark::State& state) {
    for (auto _ : state) {
        // Opening is kept out of the timing, so each iteration measures only LoadTables, on a
        // database that has not loaded anything yet.
        state.PauseTiming();
        auto database = OpenShipped(state);
        state.ResumeTiming();
        database->LoadTables();
        // The item count goes through DoNotOptimize so that the loaded tables count as used.
        benchmark::DoNotOptimize(database->Items().size());
        // Destroying the database is also left out of the timing; the reset inside the loop gives
        // the next iteration a fresh object.
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond);

static void BuildIndex(benchmark::State& state) {
    for (auto _ : state) {
        // Opening and loading the tables are untimed, so only BuildIndex is measured, and on a
        // fresh database every time.
        state.PauseTiming();
        auto database = OpenShipped(state);
        database->LoadTables();
        state.ResumeTiming();
        database->BuildIndex();
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);

// The database is opened and indexed once, before the loop, so each iteration times only
// SearchInScope; results is reused across iterations, and its size after the last search is
// reported as the "results" counter.
static void Search(benchmark::State& state, const char* phrase, bool allWords) {
    auto database = OpenShipped(state);
    database->BuildIndex();
    std::vector<Nutrient::FoodItem*> results;
    for (auto _ : state) {
        // Searches the whole database scope; the two empty braces pass default-constructed values
        // for the last two parameters.
        database->SearchInScope(phrase, allWords, Nutrient::SearchScope::Database, results, {}, {});
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["results"] = static_cast<double>(results.size());
}
// Three cases: two words with allWords set, one word without it, and three words without it.
BENCHMARK_CAPTURE(Search, cheddarCheeseAll, "cheddar cheese", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, chickenAny, "chicken", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Search, saltButterRawAny, "salt butter raw", false)->Unit(benchmark::kMicrosecond);
