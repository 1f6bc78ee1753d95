// Tests of the alphabetical index: order ignoring case and accents, ingredients and their recipes, typed beginnings.
#include "core/finding/RecipeIndex.h"

#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"

#include <gtest/gtest.h>

namespace {

// This returns the reference that the book's AddRecipe gives back. The book owns the recipe, so
// tests can later pass it to Add and Refresh.
CRecipe& AddRecipe(CRecipeBook& book, const std::string& title, const std::vector<std::string>& ingredients) {
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle(title);
    for (const std::string& description : ingredients) {
        recipe->AppendIngredient(CIngredient("1", "", description));
    }
    return book.AddRecipe(std::move(recipe));
}

std::vector<std::string> Titles(const RecipeIndex& index) {
    std::vector<std::string> titles;
    for (const auto& entry : index.Recipes()) {
        titles.push_back(entry.recipe->Title());
    }
    return titles;
}

// Each name is paired with its count of recipes, for example "flour:3" for the three recipes that
// use flour.
std::vector<std::string> Names(const RecipeIndex& index) {
    std::vector<std::string> names;
    for (const auto& entry : index.Ingredients()) {
        names.push_back(entry.name + ":" + std::to_string(entry.recipes.size()));
    }
    return names;
}

class RecipeIndexTest : public ::testing::Test {
protected:
    // "Butter -- melted", "butter" and "  butter  " differ in case, preparation and surrounding
    // spaces, yet the tests expect them to merge into one entry. The index is built once from the
    // book with Rebuild.
    RecipeIndexTest() {
        AddRecipe(m_book, "pancakes", {"flour", "Butter -- melted", "eggs"});
        AddRecipe(m_book, "Crêpes", {"flour", "butter", "milk"});
        AddRecipe(m_book, "Apple Pie", {"apples", "flour", "  butter  "});
        m_index.Rebuild({&m_book});
    }

    CRecipeBook m_book{1};
    RecipeIndex m_index;
};

} // namespace

TEST_F(RecipeIndexTest, RecipesAndIngredientsAreSortedIgnoringCaseAndAccents) {
    EXPECT_EQ(Titles(m_index), (std::vector<std::string>{"Apple Pie", "Crêpes", "pancakes"}));
    // The merged entry is shown as "Butter", the spelling from pancakes. "Crêpes" sorts between
    // "Apple Pie" and "pancakes" because case and accents are ignored.
    EXPECT_EQ(Names(m_index), (std::vector<std::string>{"apples:1", "Butter:3", "eggs:1", "flour:3", "milk:1"}));
}

TEST_F(RecipeIndexTest, AddingAndRemovingARecipeKeepsBothListsInStep) {
    CRecipe& soup = AddRecipe(m_book, "Carrot Soup", {"carrots", "BUTTER"});
    // Adding a recipe to the book does not reach this index, so Add must follow AddRecipe. BUTTER
    // joins the existing entry, raising it from 3 to 4.
    m_index.Add(soup);
    EXPECT_EQ(Titles(m_index), (std::vector<std::string>{"Apple Pie", "Carrot Soup", "Crêpes", "pancakes"}));
    EXPECT_EQ(Names(m_index),
              (std::vector<std::string>{"apples:1", "Butter:4", "carrots:1", "eggs:1", "flour:3", "milk:1"}));

    // This removes pancakes, the first recipe in the book, from the index only. Its eggs had no
    // other recipe, so that entry disappears, and Butter and flour each drop by one.
    m_index.Remove(*m_book.Recipes().at(0));
    EXPECT_EQ(Names(m_index), (std::vector<std::string>{"apples:1", "Butter:3", "carrots:1", "flour:2", "milk:1"}))
        << "the only recipe with eggs took the eggs with it";

    soup.SetTitle("Zucchini Soup");
    // After a rename, Refresh moves the recipe to its new sorted place, here after "Crêpes".
    m_index.Refresh(soup);
    EXPECT_EQ(Titles(m_index), (std::vector<std::string>{"Apple Pie", "Crêpes", "Zucchini Soup"}));
}

TEST_F(RecipeIndexTest, TypedBeginningsFindTheFirstMatchingEntry) {
    const struct {
        const char* typed;
        std::optional<std::size_t> recipe;
        std::optional<std::size_t> ingredient;
    } cases[] = {
        {"a", 0, 0},
        {"CR", 1, std::nullopt},
        {"cre", 1, std::nullopt},
        {"crê", 1, std::nullopt},
        {"f", std::nullopt, 3},
        {"x", std::nullopt, std::nullopt},
        {"", 0, 0},
    };
    // Results are positions in the sorted lists, or nullopt when no entry starts with the typed
    // text. "CR", "cre" and "crê" all reach Crêpes at position 1. "f" reaches flour at ingredient
    // position 3. An empty string matches position 0 in both lists.
    for (const auto& c : cases) {
        EXPECT_EQ(m_index.FirstRecipeStartingWith(c.typed), c.recipe) << c.typed;
        EXPECT_EQ(m_index.FirstIngredientStartingWith(c.typed), c.ingredient) << c.typed;
    }
}

TEST(RecipeIndexNames, AnIngredientsNameLeavesOutItsPreparation) {
    const std::pair<const char*, const char*> cases[] = {
        {"butter -- melted", "butter"},
        {"  fresh   thyme ", "fresh thyme"},
        {"salt--to taste", "salt--to taste"},
        {" -- chopped", ""},
    };
    // The name is the text before " -- ", with runs of spaces collapsed and the ends trimmed. "--"
    // without surrounding spaces is not a separator, and a description that is only " -- chopped"
    // gives an empty name.
    for (const auto& [description, name] : cases) {
        EXPECT_EQ(RecipeIndex::IngredientName(description), name) << description;
    }
}
