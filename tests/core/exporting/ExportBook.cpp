// The export tests' small book.
#include "ExportBook.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeChapter.h"

namespace {

// Each line gives quantity, unit and name in that order and must have at least three entries. The
// recipe is returned so calls can be chained.
CRecipe& AddIngredients(CRecipe& recipe, const std::vector<std::vector<std::string>>& lines) {
    for (const auto& line : lines) {
        recipe.AppendIngredient(CIngredient(line[0], line[1], line[2]));
    }
    return recipe;
}

std::unique_ptr<CRecipe> NewRecipe(const std::string& title, const std::string& text) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(title);
    recipe->SetText(text);
    return recipe;
}

} // namespace

// The book owns every recipe and chapter, and the member pointers come from the references the Add
// calls return. Tomato Pasta gets a two-line text with a CRLF break, servings, a preparation time
// and one ingredient with no quantity or unit, so the exports meet each of those cases.
ExportBook::ExportBook(std::uint32_t id, const std::string& title) : book(std::make_unique<CRecipeBook>(id)) {
    book->SetTitle(title);
    book->SetText("Quick meals for busy evenings.");
    salad = &book->AddRecipe(NewRecipe("Green Salad", "Toss and serve."));
    AddIngredients(*salad, {{"1", "", "head of lettuce"}, {"2", "T", "olive oil"}});

    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetTitle("Pasta");
    chapter->SetText("Noodles of every shape.");
    pasta = &book->AddChapter(std::move(chapter));
    tomatoPasta = &pasta->AddRecipe(NewRecipe("Tomato Pasta", "Boil the pasta.\r\nAdd the sauce and stir."));
    AddIngredients(*tomatoPasta, {{"8", "oz", "spaghetti"}, {"1-1/2", "C", "tomato sauce"}, {"", "", "salt"}});
    tomatoPasta->SetServings(2);
    tomatoPasta->SetPrepTime("20 min");
    garlicBread = &pasta->AddRecipe(NewRecipe("Garlic Bread", "Bake until golden."));
    AddIngredients(*garlicBread, {{"1", "", "baguette"}});
}
