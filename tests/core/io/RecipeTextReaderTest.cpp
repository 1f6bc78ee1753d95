// Tests of importing recipe text files: Meal-Master, MasterCook, Now You're Cooking, our own text and mixes.
#include "core/io/RecipeTextReader.h"
#include "RecipeTextTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Parts = std::vector<IngredientParts>;

// Lists titles in the order AllRecipes gives, top-level recipes first and then each chapter's, so
// one comparison checks which recipes were read and their order.
std::vector<std::string> Titles(const CRecipeBook& book) {
    std::vector<std::string> titles;
    for (const CRecipe* recipe : AllRecipes(book)) {
        titles.push_back(recipe->Title());
    }
    return titles;
}

TEST(RecipeTextReader, ReadsMealMasterWithSectionsTwoColumnsAndMailAroundIt) {
    // The fixture goes through the same decode-then-walk path as an import. The result counts the
    // recipes found and the lines that belonged to none.
    const auto read = ReadRecipeText(ReadFixture("textformats/mealmaster.mmf"));
    ASSERT_EQ(read.result.recipes, 2u);
    EXPECT_EQ(read.result.unplacedLines, 5u); // mail headers, greeting and signature
    const CRecipe& pie = *read.book->Recipes()[0];
    EXPECT_EQ(pie.Title(), "Apple Pie");
    EXPECT_EQ(pie.Keywords(), "Desserts; Pies");
    EXPECT_EQ(pie.Servings(), 8);
    // Units come back as the book's own codes (C, t, T), and the FILLING heading stays in the list
    // as an ingredient with empty amount and unit.
    EXPECT_EQ(IngredientsOf(pie), (Parts{{"2", "C", "Flour"},
                                         {"1", "t", "Salt"},
                                         {"1/2", "C", "Shortening"},
                                         {"5", "T", "Cold water"},
                                         {"", "", "FILLING"},
                                         {"6", "large", "Apples; peeled and sliced"},
                                         {"3/4", "C", "Sugar"},
                                         {"1", "t", "Cinnamon"}}));
    // Line breaks inside a paragraph and the blank line between paragraphs are both kept as CR LF,
    // so the instructions are not rewrapped.
    EXPECT_EQ(pie.Text(), "Mix the flour and salt; cut in the shortening until crumbly. Sprinkle\r\n"
                          "with the water and toss.\r\n\r\n"
                          "Fill the crust and bake at 425\xC2\xB0"
                          "F for 45 minutes.");

    const CRecipe& potatoes = *read.book->Recipes()[1];
    // This is the title that TitleCase makes of the same name written in one case, as its own test
    // shows.
    EXPECT_EQ(potatoes.Title(), "O'brien Potatoes");
    EXPECT_EQ(potatoes.Servings(), 4);
    EXPECT_EQ(
        IngredientsOf(potatoes),
        (Parts{{"4", "medium", "Potatoes, diced"}, {"1", "small", "Onion, chopped finely"}, {"2", "T", "Butter"}}));
    EXPECT_EQ(potatoes.Text(), "Fry everything until brown.");
}

TEST(RecipeTextReader, ReadsMasterCookHeaderFieldsTableAndNotes) {
    const auto read = ReadRecipeText(ReadFixture("textformats/mastercook.mxp"));
    ASSERT_EQ(read.result.recipes, 1u);
    EXPECT_EQ(read.result.unplacedLines, 0u);
    const CRecipe& cookies = *read.book->Recipes()[0];
    EXPECT_EQ(cookies.Title(), "Chocolate Chip Cookies");
    EXPECT_EQ(cookies.Servings(), 36);
    // The preparation time is kept as the hours:minutes text the file gives.
    EXPECT_EQ(cookies.PrepTime(), "0:45");
    EXPECT_EQ(cookies.Keywords(), "Cookies; Desserts; Kids");
    // MasterCook's spelled-out measures come back as the book's codes, and the "--" preparation
    // note stays part of the description.
    EXPECT_EQ(IngredientsOf(cookies), (Parts{{"2-1/4", "C", "flour"},
                                             {"1", "t", "baking soda"},
                                             {"1", "C", "butter -- softened"},
                                             {"2", "C", "chocolate chips"}}));
    // The "Recipe By" line stays in the instructions, while the NOTES line goes to the comments.
    EXPECT_EQ(cookies.Text(), "Heat the oven to 375\xC2\xB0"
                              "F.  Beat the butter with the sugars.\r\n\r\n"
                              "Stir in the flour and the chips; MasterCook users can scale this.\r\n"
                              "Recipe By     : Grandma Rose");
    EXPECT_EQ(cookies.Comments(), "NOTES : Best warm.");
}

TEST(RecipeTextReader, ReadsNowYoureCookingExport) {
    const auto read = ReadRecipeText(ReadFixture("textformats/nowyourecooking.txt"));
    ASSERT_EQ(read.result.recipes, 1u);
    EXPECT_EQ(read.result.unplacedLines, 0u);
    const CRecipe& stew = *read.book->Recipes()[0];
    EXPECT_EQ(stew.Title(), "Beef Stew");
    EXPECT_EQ(stew.Keywords(), "main dish; beef");
    EXPECT_EQ(
        IngredientsOf(stew),
        (Parts{{"2", "lb", "beef chuck, cubed"}, {"3", "", "carrots, sliced"}, {"1", "can", "(14 oz) tomatoes"}}));
    // The yield line stays in the instructions as its own paragraph after a blank line.
    EXPECT_EQ(stew.Text(), "Brown the beef. Add the rest and simmer for two hours.\r\n\r\nYield: 6 servings");
}

TEST(RecipeTextReader, ReadsOwnTextIntoBookChaptersAndRecipes) {
    const auto read = ReadRecipeText(ReadFixture("textformats/own.txt"));
    // The count of 2 covers the chapter's recipe as well, while the book's own list holds only
    // one.
    EXPECT_EQ(read.result.recipes, 2u);
    EXPECT_EQ(read.result.unplacedLines, 0u);
    EXPECT_EQ(read.book->Title(), "Family Favourites");
    EXPECT_EQ(read.book->Text(), "Recipes we cook every week.");
    ASSERT_EQ(read.book->Recipes().size(), 1u);
    const CRecipe& pancakes = *read.book->Recipes()[0];
    EXPECT_EQ(pancakes.Title(), "Pancakes");
    // An ingredient with no amount or unit keeps only its description.
    EXPECT_EQ(IngredientsOf(pancakes), (Parts{{"1-1/2", "C", "flour"}, {"2", "large", "eggs"}, {"", "", "salt"}}));
    EXPECT_EQ(pancakes.Text(), "Whisk everything together.\r\nFry in a hot pan.");
    ASSERT_EQ(read.book->Chapters().size(), 1u);
    const CRecipeChapter& soups = *read.book->Chapters()[0];
    EXPECT_EQ(soups.Title(), "Soups");
    EXPECT_EQ(soups.Text(), "Warm bowls.");
    ASSERT_EQ(soups.Recipes().size(), 1u);
    EXPECT_EQ(soups.Recipes()[0]->Title(), "Tomato Soup");
}

TEST(RecipeTextReader, ReadsMixedFormatsInFileOrder) {
    const auto read = ReadRecipeText(ReadFixture("textformats/mixed.txt"));
    // Recipes of different formats in one file come back in the order they appear in it.
    EXPECT_EQ(Titles(*read.book), (std::vector<std::string>{"Lemon Bars", "Iced Tea", "Garlic Bread", "Plain Rice"}));
    EXPECT_EQ(read.result.recipes, 4u);
    // The three unplaced lines are the mail text around the recipes; none of them may become a
    // recipe or part of one.
    EXPECT_EQ(read.result.unplacedLines, 3u); // greeting and signature
    const auto recipes = AllRecipes(*read.book);
    EXPECT_EQ(IngredientsOf(*recipes[1]), (Parts{{"4", "C", "water"}, {"2", "", "tea bags"}}));
    EXPECT_EQ(recipes[1]->Text(), "Steep and chill.");
    EXPECT_EQ(IngredientsOf(*recipes[2]), (Parts{{"1", "", "baguette"}, {"3", "cloves", "garlic"}}));
    EXPECT_EQ(recipes[3]->Text(), "Simmer covered for 18 minutes.");
}

TEST(RecipeTextReader, DecodesCodePagesAndCrLfOfOlderFiles) {
    // Each fixture is read from raw bytes, so the decoder has to pick the code page and turn CR LF
    // into line feeds before the walker sees them.
    for (const char* fixture : {"textformats/cp437-crlf.mmf", "textformats/windows1252-crlf.mxp"}) {
        const auto read = ReadRecipeText(ReadFixture(fixture));
        ASSERT_EQ(read.result.recipes, 1u) << fixture;
        const CRecipe& recipe = *read.book->Recipes()[0];
        // The Meal-Master file writes the title in sentence case, which is the author's own.
        EXPECT_EQ(recipe.Title(), fixture[12] == 'c' ? "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                                                       "e"
                                                     : "Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
                                                       "e")
            << fixture;
        // fixture[12] is the first character after "textformats/": 'c' for the code page 437
        // Meal-Master file and 'w' for the Windows-1252 MasterCook one, so only the former expects
        // "Cream".
        EXPECT_EQ(IngredientsOf(recipe), (Parts{{"1\xC2\xBD", "C", fixture[12] == 'c' ? "Cream" : "cream"}}))
            << fixture;
        EXPECT_EQ(recipe.Text(), "Bake at 300\xC2\xB0"
                                 "F.")
            << fixture;
        EXPECT_EQ(recipe.Servings(), 6) << fixture;
    }
}

// One boundary case: the text, the titles expected in order, and the instructions expected for the
// first recipe.
struct BoundaryCase {
    const char* name;
    std::string text;
    std::vector<std::string> titles;
    std::string firstInstructions;
};

TEST(RecipeTextReader, StopsAtTheNextRecipesHeaderEvenWithoutBlankLines) {
    // A Meal-Master recipe with no closing line, so writing it twice puts the second banner right
    // after the first recipe's instructions.
    const std::string mealMaster = "MMMMM----- Recipe via Meal-Master (tm) v8.06\n"
                                   "      Title: One\n"
                                   "      1 c  Milk\n"
                                   "\n"
                                   "  Stir.\n";
    // In each case a recipe ends at the next recipe's header, not at a closing line or blank
    // lines. An ingredient list cut off by a RECIPE header leaves its recipe with no instructions,
    // and a bare hyphen closing line ends a recipe that has none.
    const std::vector<BoundaryCase> cases = {
        {"meal-master without closing line", mealMaster + mealMaster, {"One", "One"}, "Stir."},
        {"own text without blank lines", "RECIPE\nA\n\n  1 C milk\n\n\tStir.\nRECIPE\nB\n\n", {"A", "B"}, "Stir."},
        {"now you're cooking without footer",
         "@@@@@ Now You're Cooking!\n\nA\n\nx\n\n  1 c milk\n\nStir.\n@@@@@\n\nB\n",
         {"A", "B"},
         "Stir."},
        {"mastercook without hyphens",
         "* Exported from MasterCook *\n\nA\n\n  1 cup milk\n\nStir.\n* Exported from MasterCook *\n\nB\n",
         {"A", "B"},
         "Stir."},
        {"ingredients end at a header",
         "MMMMM----- Recipe via Meal-Master (tm) v8.06\n      Title: One\n      1 c  Milk\nRECIPE\nB\n",
         {"One", "B"},
         ""},
        {"closing line ends a recipe without instructions",
         "---------- Recipe via Meal-Master (tm) v8.02\n      Title: One\n      1 c  Milk\n-----\n",
         {"One"},
         ""},
    };
    for (const auto& c : cases) {
        const auto read = ReadRecipeText(c.text);
        EXPECT_EQ(Titles(*read.book), c.titles) << c.name;
        // The first recipe is only indexed when something was read, so a failed title check does
        // not go on to read past the end.
        if (!read.book->Recipes().empty()) {
            EXPECT_EQ(read.book->Recipes()[0]->Text(), c.firstInstructions) << c.name;
        }
    }
}

TEST(RecipeTextReader, MealMasterSectionAfterBlankLineStaysInTheIngredientList) {
    // Before the FROSTING divider, a blank line follows the last ingredient. The divider must
    // still become a section ingredient, and the line after it must join the same list rather than
    // the instructions.
    const auto read = ReadRecipeText("---------- Recipe via Meal-Master (tm) v8.05\n\n"
                                     "      Title: Cake\n\n"
                                     "      2 c  Flour\n\n"
                                     "-----------------------------------FROSTING-----------------------\n"
                                     "      1 c  Sugar\n\n"
                                     "  Bake, then frost.\n\n-----\n");
    ASSERT_EQ(read.book->Recipes().size(), 1u);
    EXPECT_EQ(IngredientsOf(*read.book->Recipes()[0]),
              (Parts{{"2", "C", "Flour"}, {"", "", "FROSTING"}, {"1", "C", "Sugar"}}));
    EXPECT_EQ(read.book->Recipes()[0]->Text(), "Bake, then frost.");
}

TEST(RecipeTextReader, ReadsLinesOfAnyLengthWhole) {
    // A single 5000-character instruction line must come back whole, neither split nor shortened.
    const std::string paragraph(5000, 'x');
    const auto read = ReadRecipeText("RECIPE\nLong\n\n  1 C milk\n\n\t" + paragraph + "\n\n\n");
    ASSERT_EQ(read.book->Recipes().size(), 1u);
    EXPECT_EQ(read.book->Recipes()[0]->Text(), paragraph);
}

TEST(RecipeTextReader, NamesAnUntitledRecipeAfterItsHeader) {
    // With no Title line, the banner line itself becomes the recipe's title.
    const auto read = ReadRecipeText("MMMMM----- Recipe via Meal-Master (tm) v8.06\n\n      1 c  Milk\n\nMMMMM\n");
    ASSERT_EQ(read.book->Recipes().size(), 1u);
    EXPECT_EQ(read.book->Recipes()[0]->Title(), "MMMMM----- Recipe via Meal-Master (tm) v8.06");
}

TEST(RecipeTextReader, MealMasterExportOfNowYoureCookingIsReadAsMealMaster) {
    // The banner names another program but says Meal-Master format, so it is read as Meal-Master.
    // The all-caps TOAST is title-cased, and the Yield line gives the servings.
    const auto read = ReadRecipeText("MMMMM----- Now You're Cooking! v4.22 [Meal-Master Export Format]\n\n"
                                     "      Title: TOAST\n Categories: breakfast\n      Yield: 2 servings\n\n"
                                     "      2    slices bread\n\n  Toast.\n\nMMMMM\n");
    ASSERT_EQ(read.book->Recipes().size(), 1u);
    EXPECT_EQ(read.book->Recipes()[0]->Title(), "Toast");
    EXPECT_EQ(read.book->Recipes()[0]->Servings(), 2);
    EXPECT_EQ(read.book->Recipes()[0]->Text(), "Toast.");
}

TEST(RecipeTextReader, TitleCaseRaisesTitlesInOneCaseAndKeepsTheAuthorsCasing) {
    // Titles wholly in one case get each space-separated word capitalised. Letters after a hyphen
    // or apostrophe are lowered, as in "Tex-mex" and "O'brien", and the accented bytes stay as
    // they are while the ASCII letters around them change. A title in mixed case is only trimmed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"CHOCOLATE CHIP COOKIES", "Chocolate Chip Cookies"},
        {"o'brien potatoes", "O'brien Potatoes"},
        {"TEX-MEX DIP", "Tex-mex Dip"},
        {"", ""},
        {"CR\xC3\x88ME BR\xC3\x9BL\xC3\x89"
         "E",
         "Cr\xC3\x88me Br\xC3\x9Bl\xC3\x89"
         "e"},
        // Mixed case is the author's: it is only trimmed.
        {"  mIXed CASE  ", "mIXed CASE"},
        {"Bogracs Gulyas (Kettle Goulash)", "Bogracs Gulyas (Kettle Goulash)"},
        {"Tex-Mex Dip", "Tex-Mex Dip"},
        {"Smoky BBQ Ribs", "Smoky BBQ Ribs"},
        {"McDonald's Fries", "McDonald's Fries"},
        {"cr\xC3\xA8me BR\xC3\xBBL\xC3\xA9"
         "E",
         "cr\xC3\xA8me BR\xC3\xBBL\xC3\xA9"
         "E"},
    };
    for (const auto& [title, cased] : cases) {
        EXPECT_EQ(RecipeTextReader::TitleCase(title), cased) << title;
    }
}

TEST(RecipeTextReader, RecognisesMealMasterBannersOfOtherWritersAndIndentedOnes) {
    // Each banner is written twice with the same body, so a second banner must be seen as a new
    // recipe start. This includes indented banners and those of other writers.
    const std::string body = "\n      Title: Soup\n Categories: Soups\n      Yield: 4 servings\n\n"
                             "      1 c  Water\n\n  Boil.\n\nMMMMM\n";
    const std::vector<std::string> banners = {
        "MMMMM----- Recipe via Meal-Master (tm) v8.06",
        "---------- Recipe via Meal-Master (tm) v8.02",
        "MMMMM----------------Meal-Master recipe exported by AnotherProgram-----------------",
        " ------------- Recipe Extracted from Meal-Master (tm) Database ------",
        "   MMMMM----- Recipe via Meal-Master (tm) v8.06",
    };
    for (const auto& banner : banners) {
        const auto read = ReadRecipeText(banner + body + banner + body);
        EXPECT_EQ(Titles(*read.book), (std::vector<std::string>{"Soup", "Soup"})) << banner;
        EXPECT_EQ(read.result.unplacedLines, 0u) << banner;
    }
}

TEST(RecipeTextReader, MentionOfMealMasterInsideARecipeDoesNotSplitIt) {
    // These lines mention Meal-Master inside the instructions, some with runs of hyphens, and must
    // not be taken as banners. Finding "Serve." in the one recipe's text shows the recipe was not
    // split.
    const std::vector<std::string> mentions = {
        "  Typed into Meal-Master by Jane.",
        "Meal-Master (tm) users will know this one.",
        "        ----- Meal-Master tip -----",
        "Posted to the Meal-Master list ---------",
    };
    for (const auto& mention : mentions) {
        const auto read = ReadRecipeText("MMMMM----- Recipe via Meal-Master (tm) v8.06\n"
                                         "      Title: Soup\n Categories: Soups\n      Yield: 4 servings\n\n"
                                         "      1 c  Water\n\n  Boil.\n" +
                                         mention + "\n  Serve.\n\nMMMMM\n");
        ASSERT_EQ(Titles(*read.book), (std::vector<std::string>{"Soup"})) << mention;
        EXPECT_NE(read.book->Recipes()[0]->Text().find("Serve."), std::string::npos) << mention;
    }
}

TEST(RecipeTextReader, MasterCookCategoryColumnsBecomeKeywords) {
    // The categories sit in columns across the line and continue on an indented next line, and
    // each one becomes a keyword joined by "; ". The spelled-out "pound" becomes the book's "lb".
    const auto read = ReadRecipeText("* Exported from MasterCook *\n\nX\n\n"
                                     "Categories    : Main Dish        Beef      Slow Cooker\n"
                                     "                Winter\n\n"
                                     "       1  pound         beef\n");
    ASSERT_EQ(read.book->Recipes().size(), 1u);
    EXPECT_EQ(read.book->Recipes()[0]->Keywords(), "Main Dish; Beef; Slow Cooker; Winter");
    EXPECT_EQ(IngredientsOf(*read.book->Recipes()[0]), (Parts{{"1", "lb", "beef"}}));
}

} // namespace
