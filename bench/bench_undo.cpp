// Deleting a chapter of 10,000 recipes from an open book, and undoing the delete: each must stay under 100 ms.
#include "SyntheticBook.h"
#include "core/app/BookChecklist.h"
#include "core/app/CSBDocBase.h"
#include "core/history/NodeArchive.h"
#include "core/settings/CSettings.h"
#include "shell/FixedAnswerPrompts.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kChapterRecipes = 10000;

class UntouchedChecklist : public BookChecklist {
public:
    std::optional<std::vector<bool>> ChooseBooks(std::string_view, const std::vector<std::string>&,
                                                 const std::vector<bool>& ticked) override {
        return ticked;
    }
};

// An open book of two chapters of 10,000 recipes each; the first one is deleted and brought back.
struct Workspace {
    CSettings settings;
    FixedAnswerPrompts prompts{PromptAnswer::Yes};
    UntouchedChecklist checklist;
    CSBDocBase doc{{settings, prompts, checklist}};
    CRecipeBook& book = doc.Books().AppendBook(SyntheticBook::Make(2 * kChapterRecipes, kChapterRecipes));

    void Delete() { doc.Editing().RemoveItem(*book.Chapters().front()); }
    void Undo() { doc.Undo().Undo(book); }
};

void DeleteChapterOf10000Recipes(benchmark::State& state) {
    Workspace workspace;
    for (auto _ : state) {
        workspace.Delete();
        state.PauseTiming();
        workspace.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(DeleteChapterOf10000Recipes)->Unit(benchmark::kMillisecond);

void UndoDeleteChapterOf10000Recipes(benchmark::State& state) {
    Workspace workspace;
    for (auto _ : state) {
        state.PauseTiming();
        workspace.Delete();
        state.ResumeTiming();
        workspace.Undo();
    }
}
BENCHMARK(UndoDeleteChapterOf10000Recipes)->Unit(benchmark::kMillisecond);

// What the step of the deleted chapter keeps: the chapter's bytes as the book
// file stores it, not its 10,000 recipes as objects.
void BytesKeptForTheDeletedChapter(benchmark::State& state) {
    Workspace workspace;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = NodeArchive::Store(*workspace.book.Chapters().front()).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BytesKeptForTheDeletedChapter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
