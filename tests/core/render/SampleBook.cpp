// The small book the rendering tests draw, and the comparison of their output with golden files.
#include "SampleBook.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeChapter.h"
#include "support/Golden.h"

namespace {

// The chapter takes ownership, and the reference stays valid while the book lives, which the
// SampleBook pointers rely on.
CRecipe& AddRecipe(CRecipeChapter& chapter, const std::string& title) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(title);
    return chapter.AddRecipe(std::move(recipe));
}

void AddIngredient(CRecipe& recipe, const std::string& amount, const std::string& unit,
                   const std::string& description) {
    recipe.AppendIngredient(CIngredient(amount, unit, description));
}

} // namespace

// The book's number appears in the object ids the page tests look for, such as
// "Chp5f3e2a10_00000001" and "Rec5f3e2a10_00000002".
SampleBook::SampleBook() : book(std::make_unique<CRecipeBook>(0x5f3e2a10u)) {
    book->SetTitle("Family Favourites");
    book->SetText("Recipes we cook\r\nevery week.");

    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetTitle("Soups");
    soups = &book->AddChapter(std::move(chapter));
    soups->SetText("Warm bowls for cold days.");

    tomatoSoup = &AddRecipe(*soups, "Tomato Soup");
    AddIngredient(*tomatoSoup, "1-1/2", "C", "crushed tomatoes");
    AddIngredient(*tomatoSoup, "2--3", "T", "butter");
    // An ingredient with no amount or unit, shown with empty cells in the columns form.
    AddIngredient(*tomatoSoup, "", "", "salt & pepper");
    tomatoSoup->SetText("Melt the butter.\r\n  Add the tomatoes and simmer.\r\nSeason to taste.");
    tomatoSoup->SetComments("Best with fresh bread.");
    tomatoSoup->SetServings(4);
    tomatoSoup->SetPrepTime("30 min");

    plainBroth = &AddRecipe(*soups, "Plain Broth");
    AddIngredient(*plainBroth, "1", "qt", "water");
    // Five more titles make seven recipes in the chapter, the count behind the 2, 2, 3 grid test.
    for (const char* title : {"Onion Soup", "Pea Soup", "Leek Soup", "Fish Soup", "Bean Soup"}) {
        AddRecipe(*soups, title);
    }

    // Added to the book itself rather than to a chapter. Its title holds accents, braces and a
    // backslash for the RTF escaping test.
    auto loose = std::make_unique<CRecipe>();
    loose->SetTitle("Crème Brûlée {baked} \\ chilled");
    AddIngredient(*loose, "4", "", "egg yolks");
    loose->SetText("Bake in a water bath.");
    cremeBrulee = &book->AddRecipe(std::move(loose));
}

int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    // The search moves on one character at a time, so overlapping matches count: "aa" in "aaa"
    // counts 2. An empty what matches at every position, giving the text's length plus one.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

void ExpectGolden(std::string_view name, const std::string& text) {
    // Names are looked up under the render folder of the golden files.
    ExpectGoldenFile(std::string("render/") + std::string(name), text);
}
