// Writing and reading back a book of 10,000 recipes as the handheld's Palm database.
#include "SyntheticBook.h"
#include "core/handheld/HandheldBookReader.h"
#include "core/handheld/HandheldBookWriter.h"
#include "core/quantities/UnitTables.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr std::size_t kRecipes = 10000;

struct Fixture {
    std::unique_ptr<CRecipeBook> book = SyntheticBook::Make(kRecipes);
    std::filesystem::path path = std::filesystem::temp_directory_path() / "savorbridge-bench-handheld.pdb";
    UnitTables units;

    Fixture() { HandheldBookWriter::ToDatabase(*book, {}).database.Save(path); }
    ~Fixture() { std::filesystem::remove(path); }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// The whole save: records built, the file written beside the target and renamed over it.
void WriteHandheldBook(benchmark::State& state) {
    Fixture& fixture = Shared();
    for (auto _ : state) {
        HandheldBookWriter::ToDatabase(*fixture.book, {}).database.Save(fixture.path);
    }
    state.counters["recipes"] = static_cast<double>(kRecipes);
}
BENCHMARK(WriteHandheldBook)->Unit(benchmark::kMillisecond);

// The whole open: the file read and checked, every record turned into nodes.
void ReadHandheldBook(benchmark::State& state) {
    Fixture& fixture = Shared();
    for (auto _ : state) {
        auto book = HandheldBookReader::Load(fixture.path, fixture.units);
        benchmark::DoNotOptimize(book.get());
    }
    state.counters["recipes"] = static_cast<double>(kRecipes);
}
BENCHMARK(ReadHandheldBook)->Unit(benchmark::kMillisecond);

} // namespace
