// Tests of a book's favourites: kept through saving and reading, and let go of when a recipe is deleted.
#include "core/model/RecipeBookFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Collects the titles in the order Favourites() returns them; the first test sorts the result
// because it checks which recipes are favourites, not their order.
std::vector<std::string> FavouriteTitles(const CRecipeBook& book) {
    std::vector<std::string> titles;
    for (const CRecipe* recipe : book.Favourites()) {
        titles.push_back(recipe->Title());
    }
    return titles;
}

// The parent must be a chapter or the book: anything that is not a CRecipeChapter is cast to
// CRecipeBook without a check. The added recipe is returned so a test can mark it afterwards.
CRecipe& AddRecipe(CRecipeObj& parent, const char* title) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(title);
    if (auto* chapter = dynamic_cast<CRecipeChapter*>(&parent)) {
        return chapter->AddRecipe(std::move(recipe));
    }
    return static_cast<CRecipeBook&>(parent).AddRecipe(std::move(recipe));
}

} // namespace

TEST(Favourites, SurviveSavingAndReopening) {
    TempDir dir;
    CRecipeBook book(0x42);
    auto& chapter = book.AddChapter(std::make_unique<CRecipeChapter>());
    AddRecipe(book, "Toast");
    AddRecipe(chapter, "Scones").SetFavourite(true, false);
    AddRecipe(book, "Jam").SetFavourite(true, false);
    RecipeBookFile::Save(book, dir / "tea.rcp", {});

    const auto loaded = RecipeBookFile::Load(dir / "tea.rcp", {});
    ASSERT_TRUE(loaded.book);
    std::vector<std::string> titles = FavouriteTitles(*loaded.book);
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Jam", "Scones"}));
    // Recipes()[0] is Toast, the first book-level recipe, which was never marked. Jam is the
    // second.
    EXPECT_FALSE(loaded.book->Recipes()[0]->Favourite());
    EXPECT_TRUE(loaded.book->Chapters()[0]->Recipes()[0]->Favourite());
}

TEST(Favourites, ADeletedRecipeLeavesTheList) {
    CRecipeBook book(0x43);
    auto& chapter = book.AddChapter(std::make_unique<CRecipeChapter>());
    CRecipe& scones = AddRecipe(chapter, "Scones");
    CRecipe& jam = AddRecipe(book, "Jam");
    scones.SetFavourite(true, false);
    jam.SetFavourite(true, false);
    // Scones sits in a chapter, yet it is detached through the book, and it still leaves the
    // book's favourites.
    book.DetachRecipe(scones);
    EXPECT_EQ(FavouriteTitles(book), (std::vector<std::string>{"Jam"}));
    // Once the chapter is removed and Jam is detached, the book holds no recipe, and its
    // favourites list must be empty too.
    book.RemoveChapter(*book.Chapters()[0]);
    book.DetachRecipe(jam);
    EXPECT_TRUE(book.Favourites().empty());
}
