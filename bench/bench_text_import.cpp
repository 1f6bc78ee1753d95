// Benchmark: importing a Meal-Master file of 100,000 recipes, decoding and reading apart and together.
#include "MealMasterFile.h"
#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextWalker.h"
#include "core/model/CRecipeBook.h"
#include "core/quantities/UnitTables.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kRecipes = 100000;

} // namespace

// Decoding and reading a whole file into a book, as the convert command does.
static void ReadMealMasterFile(benchmark::State& state) {
    const UnitTables units;
    const std::string bytes = MealMasterFile::Make(kRecipes);
    for (auto _ : state) {
        CRecipeBook book(1);
        std::string decoded;
        const auto result = RecipeTextWalker(units).ReadInto(RecipeTextDecoder::Decode(bytes, decoded), book);
        benchmark::DoNotOptimize(result.recipes);
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(ReadMealMasterFile)->Unit(benchmark::kMillisecond);

// The walker alone, on text that is already decoded.
static void WalkMealMasterText(benchmark::State& state) {
    const UnitTables units;
    const std::string text = MealMasterFile::Make(kRecipes);
    for (auto _ : state) {
        CRecipeBook book(1);
        const auto result = RecipeTextWalker(units).ReadInto(text, book);
        benchmark::DoNotOptimize(result.recipes);
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(WalkMealMasterText)->Unit(benchmark::kMillisecond);

static void DecodeMealMasterFile(benchmark::State& state) {
    const std::string bytes = MealMasterFile::Make(kRecipes);
    for (auto _ : state) {
        std::string decoded;
        benchmark::DoNotOptimize(RecipeTextDecoder::Decode(bytes, decoded).size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(DecodeMealMasterFile)->Unit(benchmark::kMillisecond);
