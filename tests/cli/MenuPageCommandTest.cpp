// Tests of the command-line menu-page command: the page of a book's planned recipes, its text form, and bad input
// refused.
#include "cli/CliRun.h"
#include "core/menus/MenuFile.h"
#include "core/model/RecipeBookFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Writes suppers.rcp, holding one 4-serving lentil stew, and beside it plan.sbm, whose single menu
// puts the stew at Dinner with two portions on the days of rule {0, 6, 0, 0}. Returns the book's
// path.
std::filesystem::path WriteBook(const TempDir& dir) {
    CRecipeBook book(0x51);
    book.SetTitle("Suppers");
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Lentil Stew");
    recipe->SetServings(4);
    recipe->AppendIngredient(CIngredient("1", "C", "lentils"));
    // AddRecipe hands back the recipe now owned by the book, so the menu links to that very
    // object.
    CRecipe& stew = book.AddRecipe(std::move(recipe));
    const auto path = dir / "suppers.rcp";
    RecipeBookFile::Save(book, path, {});

    auto menu = std::make_unique<CSBMenu>();
    menu->SetId(1);
    menu->SetRule({0, 6, 0, 0});
    menu->SetMeal("Dinner");
    menu->AddRecipe("Dinner", stew);
    // Sets the portion count of the first Dinner item, which the page prints as "Lentil Stew (2)".
    menu->FindMeal("Dinner")->Items().front().count = 2;
    std::vector<std::unique_ptr<CSBMenu>> menus;
    menus.push_back(std::move(menu));
    dir.Write("plan.sbm", MenuFile::ToBytes({1, 0}, 1, menus));
    return path;
}

std::string Quote(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

} // namespace

// From 1 to 14 March 2005 the Fridays are the 4th and the 11th. The page lists only days with a
// planned menu, so no Thursday appears.
TEST(MenuPageCommand, WritesTheFridaysOfAFortnightWithTheirRecipesAndList) {
    TempDir dir;
    const std::string files = Quote(WriteBook(dir)) + " " + Quote(dir / "plan.sbm");
    const auto html = RunCli("menu-page " + files + " --start 2005-03-01 --days 14 --shopping --recipes");
    ASSERT_EQ(html.exitCode, 0) << html.output;
    EXPECT_NE(html.output.find("Friday, March 04, 2005"), std::string::npos);
    EXPECT_NE(html.output.find("Friday, March 11, 2005"), std::string::npos);
    EXPECT_EQ(html.output.find("Thursday"), std::string::npos);
    EXPECT_NE(html.output.find("Lentil Stew (2)"), std::string::npos);
    // Two Fridays of two portions each.
    EXPECT_NE(html.output.find("4&nbsp;"), std::string::npos);
    EXPECT_NE(html.output.find("Number of Servings: 8"), std::string::npos);

    // Thirty-five days from 1 March end on 4 April (31 days of March plus 4), and the calendar
    // heading shows that range.
    const auto calendar = RunCli("menu-page " + files + " --start 2005-03-01 --days 35 --calendar");
    ASSERT_EQ(calendar.exitCode, 0) << calendar.output;
    EXPECT_NE(calendar.output.find("March 01, 2005 - April 04, 2005"), std::string::npos);

    const auto text = RunCli("menu-page " + files + " --start 2005-03-04 --days 1 --text");
    ASSERT_EQ(text.exitCode, 0) << text.output;
    // One day with --text gives the whole output exactly, which pins down its blank lines, the
    // bullet and the indentation.
    EXPECT_EQ(text.output, "Menu\n\n\nFriday, March 04, 2005\n\n   · Dinner:\n     Lentil Stew (2)\n\n");
}

TEST(MenuPageCommand, RefusesBadDatesCountsAndFiles) {
    TempDir dir;
    // plan.sbm sits beside the book, so the plan's path is taken from the parent folder of the
    // returned book path.
    const std::string plan = Quote(WriteBook(dir).parent_path() / "plan.sbm");
    const struct {
        std::string arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {plan + " --start 2005-02-30 --days 3", 2, "not a date"},
        {plan + " --start 2005-03-01 --days 0", 2, "from 1 to 1000"},
        {plan + " --start 2005-03-01", 2, "Usage"},
        {plan + " --start 2005-03-01 --days 2 --weekly", 2, "unknown option"},
        {Quote(dir.Write("bad.sbm", "not a menu file")) + " --start 2005-03-01 --days 2", 1, "bad.sbm"},
        {Quote(dir / "missing.rcp") + " " + plan + " --start 2005-03-01 --days 2", 1, "missing.rcp"},
    };
    // Usage mistakes (an impossible date, a day count outside 1 to 1000, a missing --days, an
    // unknown option) exit with 2. Files that cannot be read exit with 1 and name the file.
    for (const auto& c : cases) {
        const auto result = RunCli("menu-page " + c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n" << result.output;
    }
}
