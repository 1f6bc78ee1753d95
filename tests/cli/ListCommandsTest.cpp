// Tests of the command-line shopping and inventory commands over a data folder of their own.
#include "cli/CliRun.h"
#include "core/menus/MenuFile.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/model/RecipeBookFile.h"
#include "core/shopping/InventoryFile.h"
#include "core/shopping/ShoppingListFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

const std::string kSample = SB_SHIPPED_DATA_DIR "/samples/sample.rcp";

// Wraps a path in single quotes so that a path holding spaces stays one argument on the command
// line that RunCli receives.
std::string Quote(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Each test gets a fresh TempDir as its --data folder, so the saved shopping list and the
// inventory file are absent until a test writes them.
class ListCommandsTest : public ::testing::Test {
protected:
    // Every shopping run points --data at this test's own folder, so no run reads or changes
    // another test's list.
    CliResult Shopping(const std::string& arguments) const {
        return RunCli("shopping --data " + Quote(data.Path()) + " " + arguments);
    }

    // Reads the saved list back through a separate --json run. EXPECT_EQ is used here rather than
    // ASSERT_EQ because gtest's ASSERT macros return void and cannot be used in a function that
    // returns a value.
    nlohmann::json Rows() const {
        const auto result = Shopping("--json");
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return nlohmann::json::parse(result.output)["rows"];
    }

    TempDir data;
};

} // namespace

// Both recipes list olive oil. The run must print it as one merged row rather than two, and it
// must also save the merged list.
TEST_F(ListCommandsTest, AddsTwoRecipesMergingTheirSharedIngredientsAndKeepsTheList) {
    const auto added = Shopping("--add-recipe " + Quote(kSample) + " 'Tomato Lentil Soup' --add-recipe " +
                                Quote(kSample) + " 'lemon herb chicken' --factor 2");
    ASSERT_EQ(added.exitCode, 0) << added.output;
    // The plain-text output shows the merged amount in front of the item name, and this is the row
    // the JSON read-back finds first.
    EXPECT_NE(added.output.find("   6 T   olive oil"), std::string::npos) << added.output;

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 12U);
    EXPECT_EQ(rows[0]["amount"], "6 T");
    EXPECT_EQ(rows[0]["item"], "olive oil");
    // Chicken thighs come only from the chicken recipe, which is scaled by --factor 2, so the row
    // shows its doubled amount.
    EXPECT_EQ(rows[8]["amount"], "8");
    EXPECT_EQ(rows[8]["item"], "chicken thighs");
    // The list is kept in the data folder under kCurrentListName, so a later run without
    // --add-recipe still sees all twelve rows.
    EXPECT_EQ(ShoppingListFile::Load(data / ShoppingListFile::kCurrentListName).rows.size(), 12U);

    // --clear empties the saved list, so the next --json read returns no rows.
    ASSERT_EQ(Shopping("--clear").exitCode, 0);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(ListCommandsTest, AddsTheMenusOfSomeDaysWithTheirRecipesFromTheBooksGiven) {
    const auto book = RecipeBookFile::Load(kSample, {}).book;
    CRecipe* chicken = nullptr;
    // Scans every chapter. The conditional keeps the last recipe with a matching title and leaves
    // nullptr when there is none, which the ASSERT below catches.
    for (const auto& chapter : book->Chapters()) {
        for (const auto& recipe : chapter->Recipes()) {
            chicken = recipe->Title() == "Lemon Herb Chicken" ? recipe.get() : chicken;
        }
    }
    ASSERT_NE(chicken, nullptr);
    std::vector<std::unique_ptr<CSBMenu>> menus;
    menus.push_back(std::make_unique<CSBMenu>());
    // With the comment below, the rule's second field picks the weekday, and 2 yields the Mondays
    // of the range.
    menus.back()->SetRule({0, 2, 0, 0});
    menus.back()->SetMeal("Dinner");
    menus.back()->AddRecipe("Dinner", *chicken);
    menus.back()->AddItemText("Dinner", "crusty bread", "");
    // Writes the menu file straight into the data folder where --add-menu looks for it. The second
    // argument is the last menu id, as the menus-command test reads back.
    data.Write(MenuFile::kFileName, MenuFile::ToBytes({1, 0}, 1, menus));

    // 1 to 14 January 2024 hold two Mondays.
    const auto result = Shopping("--add-menu --start 2024-01-01 --days 14 --book " + Quote(kSample) + " --json");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto rows = nlohmann::json::parse(result.output)["rows"];
    // Six rows: the chicken recipe's ingredients plus the bread line. Each is counted once per
    // Monday, so the one bread line per day becomes 1 × 2 Mondays = 2.
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[0]["amount"], "8");
    EXPECT_EQ(rows[0]["item"], "chicken thighs");
    EXPECT_EQ(rows[5]["amount"], "2");
    EXPECT_EQ(rows[5]["item"], "crusty bread");
}

// The list file is cut short by five bytes. The command must still succeed, warn that the list is
// damaged, and print the row it could read.
TEST_F(ListCommandsTest, KeepsTheRowsOfADamagedListAndSaysSo) {
    ShoppingRow row;
    // The five cells hold the amount first and the item second, matching the "   1 bread" line
    // that is printed.
    row.cells = {"1", "bread", "", "", ""};
    const std::string bytes = ShoppingListFile::ToBytes({1, 0}, {row, row});
    data.Write(ShoppingListFile::kCurrentListName, bytes.substr(0, bytes.size() - 5));
    const auto result = Shopping("");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find("is damaged"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("   1 bread"), std::string::npos) << result.output;
}

// Malformed command lines exit with 2 and print the shopping usage: --add-menu without --start,
// --start without --add-menu, --add-recipe with no book, month 13, and an unknown option.
TEST_F(ListCommandsTest, RefusesWrongArgumentsWithTheUsage) {
    for (const char* arguments : {"--add-menu --days 3", "--start 2024-01-01 --days 3", "--add-recipe",
                                  "--add-menu --start 2024-13-01 --days 3", "--frobnicate"}) {
        const auto result = Shopping(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_NE(result.output.find("Usage: savorbridge-cli shopping"), std::string::npos) << arguments;
    }
    // A well-formed request for a recipe the book lacks is a run-time failure, so it exits with 1
    // and names the recipe instead of printing the usage.
    const auto missing = Shopping("--add-recipe " + Quote(kSample) + " 'Roast Unicorn'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("has no recipe 'Roast Unicorn'"), std::string::npos) << missing.output;
}

TEST_F(ListCommandsTest, PrintsTheInventoryCategoryByCategory) {
    std::vector<std::unique_ptr<CInvCat>> categories;
    categories.push_back(std::make_unique<CInvCat>("Pantry"));
    // The third field is the goal, which the JSON below reports as 4 and the text line prints
    // after the count 2.
    categories.back()->AddItem({"Rice", 2, 4, "", "7", "", ""});
    data.Write(InventoryFile::kFileName, InventoryFile::ToBytes({1, 0}, categories, 0, InventoryOptions{}));

    const auto text = RunCli("inventory --data " + Quote(data.Path()));
    ASSERT_EQ(text.exitCode, 0) << text.output;
    // The text form prints each category name on a line of its own, with its items indented under
    // it.
    EXPECT_NE(text.output.find("Pantry\n"), std::string::npos);
    EXPECT_NE(text.output.find("   Rice 2         4"), std::string::npos) << text.output;

    const auto json = nlohmann::json::parse(RunCli("inventory --json --data " + Quote(data.Path())).output);
    EXPECT_EQ(json["categories"][0]["items"][0]["goal"], 4);
    EXPECT_EQ(json["replenish"], 1);
}
