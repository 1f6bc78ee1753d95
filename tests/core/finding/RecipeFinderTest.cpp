// Tests of finding recipes: any- and all-word searches by index and by scanning, and keeping up with edits.
#include "core/finding/RecipeFinder.h"

#include "core/finding/HaveList.h"
#include "core/model/CRecipeBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Method = RecipeFinder::Method;

// Each ingredient gets quantity "1" and unit "cup", so only its name matters to the searches. The
// ingredient list defaults to empty, so later tests can add recipes that have only a title and
// text.
std::unique_ptr<CRecipe> MakeRecipe(const std::string& title, const std::string& text,
                                    const std::vector<std::string>& ingredients = {}) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(title);
    recipe->SetText(text);
    for (const auto& name : ingredients) {
        recipe->AppendIngredient(CIngredient("1", "cup", name));
    }
    return recipe;
}

// Titles keeps the order it is given. Tests that check the finder's own order use it directly;
// tests that only check which recipes are found wrap it in Sorted.
std::vector<std::string> Titles(const std::vector<CRecipe*>& recipes) {
    std::vector<std::string> titles;
    for (const CRecipe* recipe : recipes) {
        titles.push_back(recipe->Title());
    }
    return titles;
}

// Sorted compares the bytes of std::string, so expected lists are written in that order, for
// example "Plain Rice" before "Wild Rice Pilaf".
std::vector<std::string> Sorted(std::vector<std::string> titles) {
    std::sort(titles.begin(), titles.end());
    return titles;
}

// Two books; the second has a chapter, so recipe order crosses books and chapters.
struct TwoKitchens : ::testing::Test {
    // books is declared before finder because members are built in declaration order, and finder
    // is built from books. Later tests push and pop entries on this same vector and expect the
    // finder's results to change.
    RecipeFinder::Books books;
    RecipeFinder finder{books};

    // SetUp fills books after the finder is constructed, yet the searches below find these
    // recipes. So the finder reads the vector when it is asked, not when it is built.
    void SetUp() override {
        auto first = std::make_unique<CRecipeBook>(1);
        first->AddRecipe(MakeRecipe("Wild Rice Pilaf", "Toast the wild rice in butter.", {"wild rice", "butter"}));
        first->AddRecipe(MakeRecipe("Crème Brûlée", "Bake the CRÈME in a water bath.", {"cream", "sugar", "eggs"}));
        auto second = std::make_unique<CRecipeBook>(2);
        // "salt, optional" has OPTIONAL after its start, so the have-list skips that line and rice
        // alone can make Plain Rice. "8 oz" supplies a short word that only scanning finds.
        second->AddRecipe(MakeRecipe("Plain Rice", "Simmer 8 oz rice.", {"rice", "salt, optional"}));
        auto chapter = std::make_unique<CRecipeChapter>();
        // Only this text quotes "olive oil". That is why an indexed phrase search finds Olive
        // Bread and not Garlic Oil, whose text has the same words unquoted.
        chapter->AddRecipe(MakeRecipe("Olive Bread", "Knead \"olive oil\" into the dough.", {"flour", "olive oil"}));
        // Only the part before " -- " counts as the ingredient's name, so "minced" matches
        // nothing.
        chapter->AddRecipe(MakeRecipe("Garlic Oil", "Warm olive oil with garlic.", {"olive oil", "garlic -- minced"}));
        second->AddChapter(std::move(chapter));
        books.push_back(std::move(first));
        books.push_back(std::move(second));
    }

    // Found sorts the titles, so these cases do not depend on the order Search returns.
    std::vector<std::string> Found(std::string_view query, WordMatch match, Method method) {
        return Sorted(Titles(finder.Search(query, match, method)));
    }
};

} // namespace

// Recipes come book by book in vector order, and within a book its top-level recipes come before
// those in its chapters.
TEST_F(TwoKitchens, ListsRecipesBookByBookTopLevelBeforeChapters) {
    EXPECT_EQ(Titles(RecipeFinder::RecipesInOrder(books)),
              (std::vector<std::string>{"Wild Rice Pilaf", "Crème Brûlée", "Plain Rice", "Olive Bread", "Garlic Oil"}));
}

TEST_F(TwoKitchens, IndexAndScanAgreeOnWordsPhrasesCaseAndAccents) {
    const struct {
        const char* query;
        WordMatch match;
        std::vector<std::string> titles;
    } cases[] = {
        {"rice", WordMatch::Any, {"Plain Rice", "Wild Rice Pilaf"}},
        {"RICE", WordMatch::Any, {"Plain Rice", "Wild Rice Pilaf"}},
        {"garlic flour", WordMatch::Any, {"Garlic Oil", "Olive Bread"}},
        {"garlic flour", WordMatch::All, {}},
        {"garlic nothinghere", WordMatch::All, {}},
        {"crème", WordMatch::Any, {"Crème Brûlée"}},
        {"BRÛLÉE", WordMatch::Any, {"Crème Brûlée"}},
        {"minced", WordMatch::Any, {}}, // only the name before " -- " is searched
        {"simmer rice", WordMatch::All, {"Plain Rice"}},
    };
    for (const auto& c : cases) {
        // Each case runs under both methods, so the index and the scan must give the same set for
        // every one of these queries.
        for (const Method method : {Method::Indexed, Method::Scanning}) {
            EXPECT_EQ(Found(c.query, c.match, method), c.titles)
                << c.query << (method == Method::Indexed ? " indexed" : " scanning");
        }
    }
}

// The index leaves out "oz" and common words such as "the" and "and", while scanning still finds
// "oz". A query that is only an empty quoted phrase finds nothing under either match mode.
TEST_F(TwoKitchens, ScanningFindsShortAndCommonWordsTheIndexIgnores) {
    EXPECT_EQ(Found("oz", WordMatch::Any, Method::Scanning), (std::vector<std::string>{"Plain Rice"}));
    EXPECT_TRUE(Found("oz", WordMatch::Any, Method::Indexed).empty());
    EXPECT_TRUE(Found("the and", WordMatch::Any, Method::Indexed).empty());
    EXPECT_TRUE(Found("\"\"", WordMatch::Any, Method::Scanning).empty());
    EXPECT_TRUE(Found("\"\"", WordMatch::All, Method::Scanning).empty());
}

TEST_F(TwoKitchens, IndexedPhraseMatchesOnlyPhrasesOfTheText) {
    // The index holds the phrase OLIVE OIL only where the text quoted it.
    EXPECT_EQ(Found("\"olive oil\"", WordMatch::Any, Method::Indexed), (std::vector<std::string>{"Olive Bread"}));
    EXPECT_EQ(Found("\"olive oil\"", WordMatch::Any, Method::Scanning),
              (std::vector<std::string>{"Garlic Oil", "Olive Bread"}));
    // Scanning matches "wild rice" anywhere in a recipe. The index finds no such phrase, because
    // Wild Rice Pilaf's text never quotes it, so the all-word search comes back empty.
    EXPECT_EQ(Found("rice \"wild rice\"", WordMatch::All, Method::Scanning),
              (std::vector<std::string>{"Wild Rice Pilaf"}));
    EXPECT_TRUE(Found("rice \"wild rice\"", WordMatch::All, Method::Indexed).empty());
}

// These titles are not sorted. The order follows the query words: "garlic olive" lists Garlic Oil
// first and "olive garlic" lists Olive Bread first. Garlic Oil holds both words but appears only
// once.
TEST_F(TwoKitchens, ListsEachRecipeOnceInTheOrderTheWordsFoundThem) {
    EXPECT_EQ(Titles(finder.Search("garlic olive", WordMatch::Any, Method::Indexed)),
              (std::vector<std::string>{"Garlic Oil", "Olive Bread"}));
    EXPECT_EQ(Titles(finder.Search("olive garlic", WordMatch::Any, Method::Scanning)),
              (std::vector<std::string>{"Olive Bread", "Garlic Oil"}));
}

// AddRecipe and DetachRecipe mark the book modified by themselves. Edits made through a recipe
// pointer need SetModified(true) before the next indexed search sees them.
TEST_F(TwoKitchens, IndexFollowsAddedRenamedEditedAndDeletedRecipes) {
    ASSERT_EQ(Found("pilaf", WordMatch::Any, Method::Indexed), (std::vector<std::string>{"Wild Rice Pilaf"}));
    ASSERT_TRUE(finder.HasIndex());
    CRecipeBook& book = *books[0];

    // Adding and removing recipes marks the book by itself, as an import does.
    book.AddRecipe(MakeRecipe("Barley Pilaf", "Simmer the barley."));
    EXPECT_EQ(Found("pilaf", WordMatch::Any, Method::Indexed),
              (std::vector<std::string>{"Barley Pilaf", "Wild Rice Pilaf"}));

    book.Recipes()[0]->SetTitle("Wild Rice Risotto");
    book.SetModified(true);
    EXPECT_EQ(Found("pilaf", WordMatch::Any, Method::Indexed), (std::vector<std::string>{"Barley Pilaf"}));

    book.Recipes()[0]->AppendIngredient(CIngredient("1", "t", "saffron"));
    book.SetModified(true);
    EXPECT_EQ(Found("saffron", WordMatch::Any, Method::Indexed), (std::vector<std::string>{"Wild Rice Risotto"}));

    // Once the recipe is detached, neither its added ingredient nor its new title word is found.
    book.DetachRecipe(*book.Recipes()[0]);
    EXPECT_TRUE(Found("saffron risotto", WordMatch::Any, Method::Indexed).empty());

    // A recipe added inside a chapter of the second book is picked up as well.
    books[1]->Chapters()[0]->AddRecipe(MakeRecipe("Saffron Pilaf", "Steep the saffron."));
    EXPECT_EQ(Found("saffron", WordMatch::Any, Method::Indexed), (std::vector<std::string>{"Saffron Pilaf"}));
}

TEST_F(TwoKitchens, IndexFollowsBooksOpenedAndClosed) {
    ASSERT_EQ(Found("garlic", WordMatch::Any, Method::Indexed), (std::vector<std::string>{"Garlic Oil"}));
    // Popping the second book removes its recipes from indexed results without any other call.
    books.pop_back();
    EXPECT_TRUE(Found("garlic", WordMatch::Any, Method::Indexed).empty());

    auto third = std::make_unique<CRecipeBook>(3);
    third->AddRecipe(MakeRecipe("Garlic Bread", "Spread garlic butter."));
    // SetModified(false) clears the mark that AddRecipe set. The recipe is still found, so a book
    // that newly appears in the vector is indexed whatever its flag says.
    third->SetModified(false);
    books.push_back(std::move(third));
    EXPECT_EQ(Found("garlic", WordMatch::Any, Method::Indexed), (std::vector<std::string>{"Garlic Bread"}));
}

TEST_F(TwoKitchens, WhatCanIMakeWithAndWithoutStaples) {
    const struct {
        const char* typed;
        bool staples;
        std::vector<std::string> titles;
    } cases[] = {
        // Plain Rice's salt is optional; the staples cover butter, sugar, eggs and flour.
        {"rice", false, {"Plain Rice"}},
        {"rice", true, {"Wild Rice Pilaf", "Plain Rice"}},
        {"wild rice", true, {"Wild Rice Pilaf"}}, // WILD RICE is not inside RICE
        {"wild rice", false, {}},
        {"cream", true, {"Crème Brûlée"}},
        {"olive oil,garlic", false, {"Garlic Oil"}},
        {" olive oil , garlic ,,", true, {"Olive Bread", "Garlic Oil"}},
        {"", false, {}},
    };
    // WhatCanIMake returns recipes in RecipesInOrder order, not sorted, so Wild Rice Pilaf comes
    // before Plain Rice. A have entry must sit inside an ingredient's name: typed "wild rice" does
    // not cover Plain Rice's "rice".
    for (const auto& c : cases) {
        HaveList have = c.staples ? HaveList::WithStaples() : HaveList();
        have.AddTyped(c.typed);
        EXPECT_EQ(Titles(finder.WhatCanIMake(have)), c.titles) << '"' << c.typed << '"' << c.staples;
    }
}

TEST_F(TwoKitchens, WhatCanIMakeFollowsEditedIngredients) {
    HaveList have;
    have.AddTyped("rice");
    ASSERT_EQ(Titles(finder.WhatCanIMake(have)), (std::vector<std::string>{"Plain Rice"}));
    // The first recipe of the second book is Plain Rice. Giving it saffron and marking the book
    // modified leaves nothing makeable from rice alone.
    books[1]->Recipes()[0]->AppendIngredient(CIngredient("1", "", "saffron"));
    books[1]->SetModified(true);
    EXPECT_TRUE(finder.WhatCanIMake(have).empty());
}

namespace {

// A generated book of many recipes from a vocabulary in which no word holds
// another except at its start, so the index's first-letter lookups and the
// scanning's plain substring test must agree on every word.
RecipeFinder::Books GeneratedBooks(std::size_t count) {
    // The list holds 30 words, so engine() % words.size() picks an index from 0 to 29.
    static const std::vector<std::string> words{
        "apple",  "basil", "carrot", "dill",    "eggplant", "fennel", "ginger",  "honey", "jalapeno", "kale",
        "lemon",  "mango", "nutmeg", "parsley", "quinoa",   "radish", "spinach", "tofu",  "vanilla",  "walnut",
        "yogurt", "zest",  "egg",    "eggs",    "lemons",   "apples", "roasted", "baked", "grilled",  "fresh"};
    // The fixed seed 7 makes every run generate the same books.
    std::mt19937 engine(7);
    // pick returns a reference into the static list, which lives for the whole program.
    const auto pick = [&engine]() -> const std::string& { return words[engine() % words.size()]; };
    auto book = std::make_unique<CRecipeBook>(9);
    auto chapter = std::make_unique<CRecipeChapter>();
    for (std::size_t i = 0; i < count; ++i) {
        auto recipe = std::make_unique<CRecipe>();
        recipe->SetTitle(pick() + " " + pick());
        recipe->SetText(pick() + " " + pick() + " " + pick() + " " + pick());
        recipe->SetKeywords(pick());
        recipe->AppendIngredient(CIngredient("1", "", pick() + " -- " + pick()));
        recipe->AppendIngredient(CIngredient("2", "", pick()));
        // Every third recipe (i = 0, 3, 6, …) goes to the top level and the rest go into the one
        // chapter, so both places are exercised.
        if (i % 3 == 0) {
            book->AddRecipe(std::move(recipe));
        } else {
            chapter->AddRecipe(std::move(recipe));
        }
    }
    book->AddChapter(std::move(chapter));
    RecipeFinder::Books books;
    books.push_back(std::move(book));
    return books;
}

} // namespace

TEST(RecipeFinderDifferential, IndexAndScanGiveTheSameRecipesOnTenThousand) {
    const RecipeFinder::Books books = GeneratedBooks(10000);
    RecipeFinder finder(books);
    const char* queries[] = {"apple", "egg", "eggs", "lemon walnut", "basil kale zest", "Roasted EGGPLANT", "quinoa"};
    for (const char* query : queries) {
        for (const WordMatch match : {WordMatch::Any, WordMatch::All}) {
            auto indexed = finder.Search(query, match, Method::Indexed);
            auto scanned = finder.Search(query, match, Method::Scanning);
            // A non-empty scan result keeps the comparison from passing just because both methods
            // found nothing.
            EXPECT_FALSE(scanned.empty()) << query;
            // Sorting the pointers compares the two results as sets, since the two methods may
            // list matches in different orders.
            std::sort(indexed.begin(), indexed.end());
            std::sort(scanned.begin(), scanned.end());
            EXPECT_EQ(indexed, scanned) << query << (match == WordMatch::All ? " all" : " any");
        }
    }
}

TEST(RecipeFinderDifferential, WhatCanIMakeAgreesWithCanMakeOnEveryRecipe) {
    const RecipeFinder::Books books = GeneratedBooks(10000);
    RecipeFinder finder(books);
    HaveList have = HaveList::WithStaples();
    have.AddTyped("apple, basil,carrot, dill, fennel, ginger, honey, kale, lemon, mango, nutmeg, parsley, radish");
    // expected is built by calling CanMake on each recipe in RecipesInOrder order. It is compared
    // unsorted, so WhatCanIMake must keep that same order.
    std::vector<CRecipe*> expected;
    for (CRecipe* recipe : RecipeFinder::RecipesInOrder(books)) {
        if (have.CanMake(*recipe)) {
            expected.push_back(recipe);
        }
    }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(finder.WhatCanIMake(have), expected);
}
