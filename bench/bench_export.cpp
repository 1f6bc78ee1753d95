// Benchmark: exporting a 10,000-recipe book as framed HTML, as rich text and as recipe text, files included.
#include "SyntheticBook.h"

#include "core/exporting/ExportMarks.h"
#include "core/exporting/ExportOptions.h"
#include "core/exporting/ExportProgress.h"
#include "core/exporting/RecipeExporter.h"
#include "core/quantities/UnitTables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr std::size_t kRecipes = 10000;

struct ExportBench {
    // The whole book is marked before any export runs.
    ExportBench() : book(SyntheticBook::Make(kRecipes)) {
        ExportMarks::SetWithChildren(*book, true);
        // The process id keeps concurrent runs apart, and the destructor removes the folder with
        // everything in it.
        folder = std::filesystem::temp_directory_path() / ("sb-bench-export-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    ~ExportBench() { std::filesystem::remove_all(folder); }

    // Runs one export per iteration and reports the bytes written.
    void Run(benchmark::State& state, const std::string& name, bool frames) {
        ExportOptions options;
        options.useFrames = frames;
        options.path = (folder / name).string();
        // The exporter and the book list are built once, so only the export itself is timed.
        const RecipeExporter exporter(settings, &units);
        const std::vector<CRecipeBook*> books = {book.get()};
        for (auto _ : state) {
            // The callback answers true to every report it gets.
            ExportProgress progress([](const std::string&, std::size_t, std::size_t) { return true; });
            benchmark::DoNotOptimize(exporter.ExportRecipes(books, options, progress));
        }
        // Sizes are summed after the timed loop over the folder's top-level entries. Each
        // benchmark makes its own folder, so only its own files count.
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            bytes += entry.file_size();
        }
        state.counters["bytes"] = static_cast<double>(bytes);
    }

    std::unique_ptr<CRecipeBook> book;
    CSettings settings;
    UnitTables units;
    std::filesystem::path folder;
};

void BM_ExportFramedHtml(benchmark::State& state) {
    ExportBench bench;
    bench.Run(state, "Recipes.html", true);
}
BENCHMARK(BM_ExportFramedHtml)->Unit(benchmark::kMillisecond);

void BM_ExportRichText(benchmark::State& state) {
    ExportBench bench;
    bench.Run(state, "Recipes.rtf", false);
}
BENCHMARK(BM_ExportRichText)->Unit(benchmark::kMillisecond);

// The options passed here differ from the rich-text run only by the file name.
void BM_ExportRecipeText(benchmark::State& state) {
    ExportBench bench;
    bench.Run(state, "Recipes.txt", false);
}
BENCHMARK(BM_ExportRecipeText)->Unit(benchmark::kMillisecond);

} // namespace
