// Reading the recipe that a large web page states as structured data.
#include "core/quantities/UnitTables.h"
#include "core/webpage/StructuredRecipeReader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The filler loop stops 8 KiB short of this size, and the recipe block and closing tags are then
// appended near the end.
constexpr std::size_t kPageBytes = 500 * 1024;

// A page as recipe sites serve them: most of its bytes are markup, scripts
// and comments around the recipe; the JSON-LD block sits near the end.
std::string RecipePage(bool microdata) {
    std::string page = "<!DOCTYPE html><html><head><title>Braised Beans</title>"
                       "<script>window.ads = {slots: [1, 2, 3]};</script></head><body>";
    // The filler (markup, an &amp; entity and bold text) repeats until the page holds at least 500
    // × 1024 − 8 × 1024 = 503,808 bytes.
    while (page.size() < kPageBytes - 8 * 1024) {
        page += "<div class=\"comment\"><p>I made this on Sunday &amp; it was <b>lovely</b>. "
                "Next time I will add more garlic and a little less salt.</p></div>\n";
    }
    std::string ingredients;
    std::string steps;
    // Fifteen ingredients and fifteen steps are joined with commas, the first without one, into
    // JSON array contents; for example, i = 0 gives "1 cups beans number 0, soaked".
    for (int i = 0; i < 15; ++i) {
        ingredients += std::string(i == 0 ? "" : ",") + "\"" + std::to_string(i + 1) + " cups beans number " +
                       std::to_string(i) + ", soaked\"";
        steps += std::string(i == 0 ? "" : ",") + "{\"@type\":\"HowToStep\",\"text\":\"Step " + std::to_string(i) +
                 ": simmer the beans gently &amp; stir now and then.\"}";
    }
    // The microdata form holds the name and fifteen recipeIngredient items inside an itemscope
    // element typed as a schema.org Recipe.
    if (microdata) {
        page += "<div itemscope itemtype=\"https://schema.org/Recipe\"><h1 itemprop=\"name\">Braised Beans</h1>";
        for (int i = 0; i < 15; ++i) {
            page += "<li itemprop=\"recipeIngredient\">" + std::to_string(i + 1) + " cups beans</li>";
        }
        page += "</div>";
    } else {
        // The Recipe sits inside an @graph next to a WebPage node, so the reader has to pick the
        // Recipe node out of the graph.
        page += "<script type=\"application/ld+json\">{\"@context\":\"https://schema.org\",\"@graph\":[{\"@type\":"
                "\"WebPage\"},{\"@type\":\"Recipe\",\"name\":\"Braised Beans\",\"recipeYield\":\"6\",\"totalTime\":"
                "\"PT2H\",\"recipeIngredient\":[" +
                ingredients + "],\"recipeInstructions\":[" + steps + "]}]}</script>";
    }
    return page + "</body></html>";
}

void ReadRecipeFromPage(benchmark::State& state) {
    const UnitTables units;
    // A nonzero argument selects the microdata page; the page is built once, outside the timing.
    const std::string page = RecipePage(state.range(0) != 0);
    for (auto _ : state) {
        auto recipes = StructuredRecipeReader::Read(page, "https://example.org/beans", units);
        benchmark::DoNotOptimize(recipes);
        // Anything but exactly one recipe marks the run skipped and ends it, so a page the reader
        // cannot parse never gets a throughput figure.
        if (recipes.size() != 1) {
            state.SkipWithError("the recipe was not found");
            return;
        }
    }
    // Bytes processed is iterations × page size, giving throughput per byte of the whole page.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

} // namespace

// 0: JSON-LD, 1: microdata.
BENCHMARK(ReadRecipeFromPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
