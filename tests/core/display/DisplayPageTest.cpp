// Tests of the page the display view shows: the home page with its book links, recipes and their nutrients.
#include "core/display/DisplayPage.h"

#include "core/model/CRecipeBook.h"
#include "core/nutrition/Database.h"
#include "core/settings/CSettings.h"

#include <gtest/gtest.h>

namespace {

// Builds a screen page with default PageOptions. The third argument becomes the prefix of the
// page's image paths, which is why the book-link test looks for "/opt/sb/book.gif".
std::string Html(CObject* item, const WorkspaceBooks::List& books, const CSettings& settings) {
    return DisplayPage(settings, nullptr, "/opt/sb").Build(item, books, PageOptions{})->GetHtml();
}

// The page's last command link is Browse, which opens the nutrient database. With no open books,
// nothing after that paragraph may start another anchor.
TEST(DisplayPageTest, HomePageWithoutBooksEndsAfterTheCommandLinks) {
    CSettings settings;
    const std::string html = Html(nullptr, {}, settings);
    EXPECT_NE(html.find("Savorbridge"), std::string::npos);
    EXPECT_NE(html.find("Complete Cookbook Keeping<sup>TM</sup>"), std::string::npos);
    const std::string last = "<a href=\"#NUTRIENTS\">Browse</a> the USDA Nutrient Database...</p>";
    ASSERT_NE(html.find(last), std::string::npos);
    // The search starts just past the end of the Browse paragraph, so any "<a" it finds is a link
    // added after the commands.
    EXPECT_EQ(html.find("<a", html.find(last) + last.size()), std::string::npos);
}

TEST(DisplayPageTest, HomePageLinksEveryOpenBookForDisplay) {
    CSettings settings;
    WorkspaceBooks::List books;
    // The book id 0x1f appears in the link as eight hex digits, "Bok0000001f", followed by "_0".
    books.push_back(std::make_unique<CRecipeBook>(0x1f));
    books.back()->SetTitle("Soups");
    const std::string html = Html(nullptr, books, settings);
    EXPECT_NE(html.find("href=\"#VIEW#Bok0000001f_0\""), std::string::npos) << html;
    EXPECT_NE(html.find("/opt/sb/book.gif"), std::string::npos);
    EXPECT_NE(html.find("Soups<br>"), std::string::npos);
}

TEST(DisplayPageTest, ShowsTheRecipeWithItsPictures) {
    CSettings settings;
    CRecipeBook book(2);
    CRecipe& recipe = book.AddRecipe(std::make_unique<CRecipe>());
    recipe.SetTitle("Onion Soup");
    recipe.SetPictures({"C:\\pics\\soup.jpg", "/home/u/onion.png"}, {true, true});
    std::string html = Html(&recipe, {}, settings);
    EXPECT_NE(html.find("Onion Soup"), std::string::npos);
    EXPECT_NE(html.find("<img src=\"file:///C:/pics/soup.jpg\""), std::string::npos) << html;
    EXPECT_NE(html.find("<img src=\"file:///home/u/onion.png\""), std::string::npos);

    // With pictures turned off, the page for the same recipe no longer names the picture file at
    // all.
    settings.m_displayBitmaps = 0;
    html = Html(&recipe, {}, settings);
    EXPECT_EQ(html.find("soup.jpg"), std::string::npos);
}

TEST(DisplayPageTest, NutrientsOnlyForRecipesAndWhenShown) {
    CSettings settings;
    CRecipeBook book(2);
    CRecipe& recipe = book.AddRecipe(std::make_unique<CRecipe>());
    // The page is built before m_showNutrientInfo is cleared, yet the last check expects the
    // cleared setting to take effect on this already-built page.
    const DisplayPage page(settings, nullptr, {});
    EXPECT_TRUE(page.Options(recipe, {}).nutrients);
    EXPECT_FALSE(page.Options(book, {}).nutrients);
    settings.m_showNutrientInfo = 0;
    EXPECT_FALSE(page.Options(recipe, {}).nutrients);
}

TEST(DisplayPageTest, APageForPaperHasNeitherNavigationNorActionLinks) {
    CSettings settings;
    CRecipeBook book(2);
    book.SetTitle("Family");
    CRecipe& recipe = book.AddRecipe(std::make_unique<CRecipe>());
    recipe.SetTitle("Soup");
    const DisplayPage page(settings, nullptr, {});
    // Export(0) gives the options for a page meant for paper. Options keeps that page
    // non-interactive, without action links and not editable, even for a recipe.
    const PageOptions paper = page.Options(recipe, PageOptions::Export(0));
    EXPECT_FALSE(paper.interactive);
    EXPECT_FALSE(paper.actionLinks);
    EXPECT_FALSE(paper.editable);
    const std::string screen = Html(&recipe, {}, settings);
    const std::string printed = page.Build(&recipe, {}, PageOptions::Export(0))->GetHtml();
    // The screen page links to objects through VIEW#. The printed page still shows the recipe's
    // title but carries none of those links.
    EXPECT_NE(screen.find("VIEW#"), std::string::npos);
    EXPECT_EQ(printed.find("VIEW#"), std::string::npos);
    EXPECT_NE(printed.find("Soup"), std::string::npos);
}

} // namespace

// The label stands beside the recipe, in the cell of the action links (the
// recipe's own cell comes first in the page), and counts the portions the
// page shows; a page for paper gets no links in it.
TEST(DisplayPageTest, TheNutritionLabelStandsBesideTheRecipeForThePortionsShown) {
    // Installs a database of one group and one nutrient as the global one the label reads. It is
    // reset to null at the end so later tests do not find it.
    auto database = std::make_unique<Nutrient::Database>();
    database->AddGroup(std::make_unique<Nutrient::FoodGroup>(1, "Soups", true));
    database->SetNutrient({1, true, "Calories", "kcal", "$KCAL", '1'});
    Nutrient::Database::SetGlobal(std::move(database));
    CSettings settings;
    // With per-serving display off, the label counts the whole recipe, so the four servings do not
    // divide the amount.
    settings.m_showPerServing = 0;
    CRecipeBook book(2);
    CRecipe& recipe = book.AddRecipe(std::make_unique<CRecipe>());
    recipe.SetTitle("Onion Soup");
    recipe.SetServings(4);
    recipe.Nutrients().Set({1, 806.0, {}});
    PageOptions doubled;
    // SetPortion(2, 1) doubles the recipe: 806 kcal × 2 = 1612, the figure expected after the
    // label.
    doubled.SetPortion(2, 1);
    const DisplayPage page(settings, nullptr, "/opt/sb");
    const std::string html = page.Build(&recipe, {}, doubled)->GetHtml();
    const auto links = html.find("+ USDA Link");
    const auto label = html.find("Calories");
    ASSERT_NE(links, std::string::npos) << html;
    ASSERT_NE(label, std::string::npos) << html;
    EXPECT_LT(links, label) << html;
    EXPECT_NE(html.find("1612", label), std::string::npos) << html;
    // The screen page offers a #SWAP_ link, which switches the label between the whole recipe and
    // one serving. The page for paper, built from the same recipe, must not offer it.
    EXPECT_NE(html.find("#SWAP_"), std::string::npos) << html;

    const std::string paper = page.Build(&recipe, {}, PageOptions::Export(0))->GetHtml();
    EXPECT_EQ(paper.find("#SWAP_"), std::string::npos) << paper;
    Nutrient::Database::SetGlobal(nullptr);
}
