// Benchmark: opening the recipe sheet for long recipes, and switching the icon page's categories.
#include "FixedAnswerPrompts.h"
#include "core/app/BookChecklist.h"
#include "core/app/CSBDocBase.h"
#include "core/model/CRecipe.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/Profile.h"
#include "core/platform/UserPrompts.h"
#include "core/settings/CSettings.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/sheets/CIconPP.h"
#include "gui/sheets/RecipeSheets.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Returns the ticks it was given, unchanged, so no checklist waits for a choice.
class NoChecklist : public BookChecklist {
public:
    std::optional<std::vector<bool>> ChooseBooks(std::string_view, const std::vector<std::string>&,
                                                 const std::vector<bool>& ticked) override {
        return ticked;
    }
};

// A profile that stores nothing: every read returns the caller's fallback and every write is
// dropped, so no run sees settings left by another.
class MemoryStore : public Profile {
public:
    int GetInt(std::string_view, std::string_view, int fallback) const override { return fallback; }
    std::string GetString(std::string_view, std::string_view, std::string_view fallback) const override {
        return std::string(fallback);
    }
    void WriteInt(std::string_view, std::string_view, int) override {}
    void WriteString(std::string_view, std::string_view, std::string_view) override {}
};

// Opening the recipe sheet, showing it and closing it, for a recipe of the
// given number of ingredient lines.
void OpenRecipeSheet(benchmark::State& state) {
    CSettings settings;
    // Any question asked during the benchmark gets Cancel.
    FixedAnswerPrompts prompts(PromptAnswer::Cancel);
    NoChecklist checklist;
    MemoryStore profile;
    CSBDocBase doc({settings, prompts, checklist});
    CRecipeBook& book = doc.Books().AppendBook(std::make_unique<CRecipeBook>(1));
    // The recipe is added to a book that was handed to the document's book list, and the list owns
    // both for the whole benchmark.
    CRecipe& recipe = book.AddRecipe(std::make_unique<CRecipe>());
    for (int i = 0; i < state.range(0); ++i) {
        // Every line has the same text. Only the last argument varies, cycling 0, 1, 2 through i %
        // 3.
        recipe.AppendIngredient(IngredientView("1-1/2", "C", "flour -- sifted", i % 3));
    }
    RecipeSheets sheets(doc, settings, profile, prompts);
    // The runner stands in for running the sheet: it shows it, lets pending events run once, and
    // returns 0 at once. Each iteration therefore times opening, showing and closing, with no wait
    // for input.
    sheets.SetRunner([](CGenericPS& sheet) {
        sheet.show();
        QApplication::processEvents();
        return 0;
    });
    for (auto _ : state) {
        benchmark::DoNotOptimize(sheets.RecipeSheet(&recipe, nullptr, nullptr));
    }
}
BENCHMARK(OpenRecipeSheet)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// Switching the icon page between its categories, the food pictures drawn
// once and kept.
void SwitchIconCategories(benchmark::State& state) {
    CIconPP page(-1, 4);
    int category = 0;
    for (auto _ : state) {
        // Each iteration moves to the next category and wraps to 0 after the last. The first
        // iteration shows category 1, not 0.
        category = (category + 1) % IconCatalog::CategoryCount;
        page.ShowCategory(static_cast<IconCatalog::Category>(category));
    }
}
BENCHMARK(SwitchIconCategories)->Unit(benchmark::kMillisecond);

} // namespace
