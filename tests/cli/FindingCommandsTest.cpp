// Tests of the command-line search and can-make commands over two books, as text and as JSON.
#include "cli/CliRun.h"
#include "core/model/RecipeBookFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

// Each ingredient is stored with amount "1" and no unit, and recipes sit at the top level in the
// order given. The expected references below combine the book id in eight hex digits with the
// recipe's position, starting at 1.
std::filesystem::path WriteBook(const TempDir& dir, const char* name, std::uint32_t id,
                                const std::vector<std::pair<std::string, std::vector<std::string>>>& recipes) {
    CRecipeBook book(id);
    for (const auto& [title, ingredients] : recipes) {
        auto recipe = std::make_unique<CRecipe>();
        recipe->SetTitle(title);
        for (const auto& ingredient : ingredients) {
            recipe->AppendIngredient(CIngredient("1", "", ingredient));
        }
        book.AddRecipe(std::move(recipe));
    }
    const auto path = dir / name;
    RecipeBookFile::Save(book, path, {});
    return path;
}

struct FindingCommands : ::testing::Test {
    TempDir dir;
    std::string books;

    void SetUp() override {
        const auto soups =
            WriteBook(dir, "soups.rcp", 0x10,
                      {{"Chicken Soup", {"chicken", "carrots", "salt"}}, {"Leek Soup", {"leeks", "potatoes"}}});
        const auto rice = WriteBook(dir, "rice.rcp", 0x20, {{"Chicken Rice", {"chicken thighs", "rice", "pepper"}}});
        // Both book paths, each quoted, as the leading arguments of every command.
        books = "'" + soups.string() + "' '" + rice.string() + "'";
    }
};

} // namespace

TEST_F(FindingCommands, SearchPrintsReferencesAndTitles) {
    // Any-word search: "chicken" matches both chicken recipes and "leek" matches Leek Soup.
    const auto any = RunCli("search " + books + " chicken leek");
    EXPECT_EQ(any.exitCode, 0);
    // The index lists the recipes in the order its words found them.
    EXPECT_EQ(any.output, "Rec00000010_00000001\tChicken Soup\nRec00000020_00000001\tChicken Rice\n"
                          "Rec00000010_00000002\tLeek Soup\n");
    // With --all every word must match; only Chicken Rice contains both "chicken" and "rice".
    const auto all = RunCli("search " + books + " --all chicken rice");
    EXPECT_EQ(all.output, "Rec00000020_00000001\tChicken Rice\n");
}

TEST_F(FindingCommands, SearchAnswersInJsonAndSaysWhenNothingMatched) {
    // --scan asks for the scanning method. The quoted phrase reaches the tool as one argument and
    // is echoed in the JSON wrapped in double quotes.
    const auto run = RunCli("search " + books + " --scan --json 'chicken soup'");
    ASSERT_EQ(run.exitCode, 0);
    const auto answer = nlohmann::json::parse(run.output);
    EXPECT_EQ(answer["query"], "\"chicken soup\"");
    EXPECT_EQ(answer["method"], "scanning");
    ASSERT_EQ(answer["count"], 1);
    EXPECT_EQ(answer["recipes"][0]["title"], "Chicken Soup");
    EXPECT_EQ(answer["recipes"][0]["reference"], "Rec00000010_00000001");

    const auto none = RunCli("search " + books + " saffron");
    EXPECT_EQ(none.exitCode, 0);
    // No match is not an error: exit 0 with a fixed sentence.
    EXPECT_EQ(none.output, "The search text was not found.\n");
}

TEST_F(FindingCommands, CanMakeTakesTheHaveListAndAnInventoryFile) {
    // The blank line and the leading spaces in the inventory file must not stop "leeks" and
    // "potatoes" from matching Leek Soup.
    const auto inventory = dir.Write("on-hand.txt", "leeks\n\n  potatoes\n");
    const struct {
        std::string options;
        std::string output;
    } cases[] = {
        {"--have chicken,carrots", "Rec00000010_00000001\tChicken Soup\n"},
        {"--have 'chicken, rice'", "Rec00000020_00000001\tChicken Rice\n"}, // no carrots; pepper is a staple
        {"--inventory '" + inventory.string() + "'", "Rec00000010_00000002\tLeek Soup\n"},
        {"", "No recipes were found with ingredients that are all in the list.\n"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli("can-make " + books + " " + c.options);
        EXPECT_EQ(run.exitCode, 0) << c.options;
        EXPECT_EQ(run.output, c.output) << c.options;
    }
}

TEST_F(FindingCommands, RefusesBadUse) {
    const struct {
        std::string arguments;
        int exitCode;
    } cases[] = {
        {"search " + books, 2},
        {"search chicken", 2},
        {"search " + books + " --fast chicken", 2},
        {"can-make", 2},
        {"can-make " + books + " --have", 2},
        {"can-make " + books + " --inventory '" + (dir / "missing.txt").string() + "'", 1},
        {"search '" + (dir / "missing.rcp").string() + "' chicken", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli(c.arguments).exitCode, c.exitCode) << c.arguments;
    }
}
