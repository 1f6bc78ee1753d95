// Tests of adding the recipes of text files to an existing book with the command-line tool.
#include "cli/CliRun.h"
#include "core/model/RecipeBookFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

std::string Quote(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// One minimal Meal-Master record: header, title, categories, yield, a single "1 c" ingredient, one
// direction and the closing MMMMM line. Records concatenate, so repeated calls build multi-recipe
// files.
std::string MealMaster(const std::string& title, const std::string& ingredient) {
    return "MMMMM----- Recipe via Meal-Master (tm) v8.06\n\n      Title: " + title +
           "\n Categories: Test\n      Yield: 4 servings\n\n      1 c  " + ingredient + "\n\n  Stir.\n\nMMMMM\n\n";
}

// Despite the name, the book holds one top-level recipe, "Tea". Its title "Kitchen" is the name
// the import report uses.
std::filesystem::path EmptyBook(const TempDir& dir) {
    CRecipeBook book(7);
    book.SetTitle("Kitchen");
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Tea");
    book.AddRecipe(std::move(recipe));
    const auto path = dir / "kitchen.rcp";
    RecipeBookFile::Save(book, path, {});
    return path;
}

// Top-level titles come first, then "chapter/recipe" for each chapter's recipes, so the expected
// lists show where imports landed.
std::vector<std::string> Titles(const std::filesystem::path& path) {
    const auto loaded = RecipeBookFile::Load(path, {});
    std::vector<std::string> titles;
    for (const auto& recipe : loaded.book->Recipes()) {
        titles.push_back(recipe->Title());
    }
    for (const auto& chapter : loaded.book->Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            titles.push_back(chapter->Title() + "/" + recipe->Title());
        }
    }
    return titles;
}

TEST(ImportCommand, AddsEveryFileToTheBookAndPrintsTheReport) {
    TempDir dir;
    const auto book = EmptyBook(dir);
    // The stray "From: jane" line sits before the recipe. The report must count it as the one line
    // not placed and quote it as "1: From: jane".
    const auto pies = dir.Write("pies.mmf", "From: jane\n" + MealMaster("APPLE PIE", "Apples"));
    const auto lemon = dir.Write("lemon.txr", "Lemonade\nDrinks\n2\nYield: 2\n-\n1\ncup\nlemon juice\n-\nStir.\n");
    const auto result =
        RunCli("import " + Quote(pies) + " " + Quote(lemon) + " --into " + Quote(book) + " --chapter Imported");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Imported 'pies.mmf' into 'Kitchen': 1 recipe added, 0 merged, 0 skipped; 1 line "
                                 "could not be placed."),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("1: From: jane"), std::string::npos) << result.output;
    // --chapter puts both imports in the "Imported" chapter, and the upper-case "APPLE PIE" is
    // stored as "Apple Pie".
    EXPECT_EQ(Titles(book), (std::vector<std::string>{"Tea", "Imported/Apple Pie", "Imported/Lemonade"}));
}

TEST(ImportCommand, DuplicatesAreResolvedAsTheOptionSays) {
    struct Case {
        const char* option;
        std::size_t recipes;
        const char* counts;
    };
    // The second file repeats the title "Soup". Skip, whether given or by default, and merge both
    // leave Tea and one Soup (2 titles); keep-both adds a third.
    const std::vector<Case> cases = {
        {"", 2, "0 recipes added, 0 merged, 1 skipped"},
        {"--on-duplicate skip", 2, "0 recipes added, 0 merged, 1 skipped"},
        {"--on-duplicate merge", 2, "0 recipes added, 1 merged, 0 skipped"},
        {"--on-duplicate keep-both", 3, "1 recipe added, 0 merged, 0 skipped"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto book = EmptyBook(dir);
        ASSERT_EQ(RunCli("import " + Quote(dir.Write("a.mmf", MealMaster("Soup", "Water"))) + " --into " + Quote(book))
                      .exitCode,
                  0);
        const auto result = RunCli("import " + Quote(dir.Write("b.mmf", MealMaster("Soup", "Broth"))) + " --into " +
                                   Quote(book) + " " + c.option);
        EXPECT_EQ(result.exitCode, 0) << c.option << result.output;
        EXPECT_NE(result.output.find(c.counts), std::string::npos) << c.option << result.output;
        EXPECT_EQ(Titles(book).size(), c.recipes) << c.option;
    }
}

TEST(ImportCommand, RefusesBadArgumentsAndUnusableFilesLeavingTheBookAlone) {
    TempDir dir;
    const auto book = EmptyBook(dir);
    const auto recipes = dir.Write("r.mmf", MealMaster("Soup", "Water"));
    struct Case {
        std::string arguments;
        int exitCode;
        const char* says;
    };
    // Missing files, a missing --into, an unknown duplicate rule, and --json combined with --into
    // are usage errors (2). An empty file, text without recipes, an HTML page without a recipe,
    // and a missing book exit 1.
    const std::vector<Case> cases = {
        {Quote(recipes), 2, "Usage"},
        {"--into " + Quote(book), 2, "Usage"},
        {Quote(recipes) + " --into " + Quote(book) + " --on-duplicate replace", 2, "Usage"},
        {Quote(dir.Write("empty.mmf", "")) + " --into " + Quote(book), 1, "is empty"},
        {Quote(dir.Write("letter.txt", "Dear Jane\n")) + " --into " + Quote(book), 1, "No recipes were found"},
        {Quote(recipes) + " --into " + Quote(dir / "missing.rcp"), 1, "missing.rcp"},
        {Quote(recipes) + " --into " + Quote(book) + " --json", 2, "Usage"},
        {Quote(dir.Write("article.html", "<html><p>Ten reasons to cook</p></html>")) + " --into " + Quote(book), 1,
         "No recipes were found"},
    };
    for (const auto& c : cases) {
        const auto result = RunCli("import " + c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << result.output;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << c.arguments << result.output;
        // Whatever the failure, the book must still hold only "Tea".
        EXPECT_EQ(Titles(book), (std::vector<std::string>{"Tea"})) << c.arguments;
    }
}

TEST(ImportCommand, SameLargeFileTwiceWithSkipLeavesExactlyTheFirstImport) {
    TempDir dir;
    const auto book = EmptyBook(dir);
    std::string text;
    // 11000 distinct titles; with Tea the first import must give 11001 titles.
    for (int i = 0; i < 11000; ++i) {
        text += MealMaster("DISH NUMBER " + std::to_string(i), "Salt");
    }
    const auto file = dir.Write("big.mmf", text);
    ASSERT_EQ(RunCli("import " + Quote(file) + " --into " + Quote(book)).exitCode, 0);
    const auto first = Titles(book);
    ASSERT_EQ(first.size(), 11001u);
    const auto again = RunCli("import " + Quote(file) + " --into " + Quote(book) + " --on-duplicate skip");
    EXPECT_EQ(again.exitCode, 0);
    // The second pass must skip all 11000 and report them as already in the book, leaving the
    // title list identical in content and order.
    EXPECT_NE(again.output.find("0 recipes added, 0 merged, 11000 skipped (11000 already in the book)"),
              std::string::npos)
        << again.output;
    EXPECT_EQ(Titles(book), first);
}

} // namespace

// A folder of saved pages imports in one go; --json shows what they hold
// without touching any book.
TEST(ImportCommand, ImportsTheRecipesOfSavedWebPagesAndShowsThemAsJson) {
    TempDir dir;
    const auto book = EmptyBook(dir);
    const auto plain = dir.Write("cake.html", ReadFixture("webpages/jsonld-plain.html"));
    const auto graph = dir.Write("soup.htm", ReadFixture("webpages/jsonld-graph.html"));
    // --json without --into only prints what the pages hold, so the book must still hold only Tea
    // afterwards.
    const auto shown = RunCli("import " + Quote(plain) + " " + Quote(graph) + " --json");
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_NE(shown.output.find("\"title\": \"Lemon Drizzle Cake\""), std::string::npos) << shown.output;
    EXPECT_NE(shown.output.find("\"description\": \"olive oil\""), std::string::npos) << shown.output;
    EXPECT_EQ(Titles(book), (std::vector<std::string>{"Tea"}));
    // With --into and no --chapter, both page recipes land at the top level after Tea.
    const auto result = RunCli("import " + Quote(plain) + " " + Quote(graph) + " --into " + Quote(book));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Titles(book), (std::vector<std::string>{"Tea", "Lemon Drizzle Cake", "Tomato Soup"}));
}
