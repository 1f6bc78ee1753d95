// Benchmark: importing a Meal-Master file of 100,000 recipes into an open book, fresh and as duplicates.
#include "MealMasterFile.h"
#include "core/importing/FixedDuplicateResolver.h"
#include "core/importing/ImportReport.h"
#include "core/importing/RecipeImport.h"
#include "core/io/RecipeTextDecoder.h"
#include "core/io/RecipeTextWalker.h"
#include "core/model/CRecipeBook.h"
#include "core/quantities/UnitTables.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kRecipes = 100000;

// Decoding, reading and placing the file into the target, as an import does
// after reading the file's bytes.
ImportReport ImportInto(CRecipeBook& target, const std::string& bytes, const UnitTables& units) {
    CRecipeBook read(1);
    std::string decoded;
    RecipeTextWalker(units).ReadInto(RecipeTextDecoder::Decode(bytes, decoded), read);
    FixedDuplicateResolver skipAll(DuplicateChoice::Skip);
    ImportReport report;
    RecipeImport(target, skipAll).Place(read, nullptr, report);
    return report;
}

void CheckReport(benchmark::State& state, const ImportReport& report, std::size_t added, std::size_t skipped) {
    if (report.added != added || report.skipped != skipped) {
        state.SkipWithError("the import did not place the recipes as expected");
    }
}

} // namespace

static void ImportIntoEmptyBook(benchmark::State& state) {
    const UnitTables units;
    const std::string bytes = MealMasterFile::Make(kRecipes);
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<CRecipeBook>(2);
        state.ResumeTiming();
        CheckReport(state, ImportInto(*target, bytes, units), kRecipes, 0);
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(ImportIntoEmptyBook)->Unit(benchmark::kMillisecond);

// Every recipe of the file is in the book already, word for word: each is
// found by its hash and skipped.
static void ReimportIdenticalRecipesSkipAll(benchmark::State& state) {
    const UnitTables units;
    const std::string bytes = MealMasterFile::Make(kRecipes);
    CRecipeBook target(2);
    ImportInto(target, bytes, units);
    for (auto _ : state) {
        CheckReport(state, ImportInto(target, bytes, units), 0, kRecipes);
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(ReimportIdenticalRecipesSkipAll)->Unit(benchmark::kMillisecond);

// Every recipe has the title of one in the book but other directions: each
// is a conflict, answered by "skip all".
static void ReimportConflictingRecipesSkipAll(benchmark::State& state) {
    const UnitTables units;
    const std::string bytes = MealMasterFile::Make(kRecipes);
    CRecipeBook target(2);
    ImportInto(target, bytes, units);
    for (const auto& recipe : target.Recipes()) {
        recipe->SetText(recipe->Text() + " Serve warm.");
    }
    for (auto _ : state) {
        CheckReport(state, ImportInto(target, bytes, units), 0, kRecipes);
    }
    state.SetItemsProcessed(state.iterations() * kRecipes);
}
BENCHMARK(ReimportConflictingRecipesSkipAll)->Unit(benchmark::kMillisecond);
