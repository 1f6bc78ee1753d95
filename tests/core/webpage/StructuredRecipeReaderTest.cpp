// Tests of reading schema.org recipes from saved web pages: JSON-LD alone and in graphs, microdata, and bad input.
#include "core/webpage/StructuredRecipeReader.h"

#include "core/model/CIngredient.h"
#include "core/model/CRecipe.h"
#include "core/quantities/UnitTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Passed as the page's address; it comes back as the last line of Comments.
constexpr std::string_view kAddress = "https://example.org/recipe";

// One UnitTables, built once, serves every test, and each page is read from the webpages fixtures.
std::vector<StructuredRecipeReader::PageRecipe> ReadPage(const char* name) {
    static const UnitTables units;
    return StructuredRecipeReader::Read(ReadFixture(std::string("webpages/") + name), kAddress, units);
}

// Each line as amount|unit|description.
std::vector<std::string> Lines(const CRecipe& recipe) {
    std::vector<std::string> lines;
    for (const auto& line : recipe.Ingredients()) {
        lines.push_back(std::string(line.Amount()) + "|" + std::string(line.Unit()) + "|" +
                        std::string(line.Description()));
    }
    return lines;
}

using Strings = std::vector<std::string>;

} // namespace

// Ingredients split into amount, unit and description, with each unit as the unit tables write it.
// Steps are joined with CRLF and keywords with "; ", and the ISO prep time turns into words.
// Comments is the description, then CRLF, then the page address.
TEST(StructuredRecipeReader, MapsEveryValueOfAJsonLdRecipe) {
    const auto read = ReadPage("jsonld-plain.html");
    ASSERT_EQ(read.size(), 1u);
    const CRecipe& recipe = *read[0].recipe;
    EXPECT_EQ(recipe.Title(), "Lemon Drizzle Cake");
    EXPECT_EQ(Lines(recipe), (Strings{"225|g|butter, softened", "1-1/2|C|sugar", "4|large|eggs", "2||lemons, zested"}));
    // The literal is split because a \x escape takes every hex digit after it, and C is one of
    // them.
    EXPECT_EQ(recipe.Text(), "Heat the oven to 180\xC2\xB0"
                             "C.\r\nBeat the butter and sugar, then add the eggs.");
    EXPECT_EQ(recipe.Servings(), 8);
    EXPECT_EQ(recipe.PrepTime(), "1 hour 5 minutes");
    EXPECT_EQ(recipe.Keywords(), "Dessert; British; cake; lemon");
    EXPECT_EQ(recipe.Comments(), "A moist cake with a sharp & sweet glaze.\r\nhttps://example.org/recipe");
    EXPECT_EQ(read[0].imageAddress, "https://example.org/cake-large.jpg");
}

// Each section's name becomes a line of its own ahead of its steps. A relative image address is
// kept as written, not joined to kAddress.
TEST(StructuredRecipeReader, FindsTheRecipeInAGraphAndReadsSectionsOfSteps) {
    const auto read = ReadPage("jsonld-graph.html");
    ASSERT_EQ(read.size(), 1u);
    const CRecipe& recipe = *read[0].recipe;
    EXPECT_EQ(recipe.Title(), "Tomato Soup");
    EXPECT_EQ(recipe.Servings(), 4);
    EXPECT_EQ(recipe.PrepTime(), "1 hour 5 minutes");
    EXPECT_EQ(Lines(recipe).size(), 4u);
    EXPECT_EQ(Lines(recipe)[0], "2|T|olive oil");
    EXPECT_EQ(recipe.Text(), "Soup\r\nSoften the onion in the oil.\r\nAdd the tomatoes and stock; simmer 30 minutes."
                             "\r\nTo serve\r\nBlend until smooth.");
    EXPECT_EQ(read[0].imageAddress, "/images/soup.jpg");
}

// Microdata gives the same fields, and its relative image address is also left as found.
TEST(StructuredRecipeReader, ReadsMicrodataWhenThePageHasNoJsonLd) {
    const auto read = ReadPage("microdata.html");
    ASSERT_EQ(read.size(), 1u);
    const CRecipe& recipe = *read[0].recipe;
    EXPECT_EQ(recipe.Title(), "Garlic Bread");
    EXPECT_EQ(Lines(recipe), (Strings{"1||baguette", "3|cloves|garlic, crushed", "50|g|butter \xC2\xBD melted"}));
    EXPECT_EQ(recipe.Text(), "Mix the garlic and butter.\r\nSpread on the bread & bake.");
    EXPECT_EQ(recipe.Servings(), 6);
    EXPECT_EQ(recipe.PrepTime(), "10 minutes");
    EXPECT_EQ(read[0].imageAddress, "garlic.jpg");
}

// Markup comes out as text, values of the wrong type give what they soundly
// can, and a block of broken JSON is passed over.
TEST(StructuredRecipeReader, TakesWhatIsSoundFromHostileAndMistypedValues) {
    // Markup in the title survives as literal text, and servings that cannot be read come out as
    // 0. A number among the keywords becomes text, and with no usable image the address stays
    // empty.
    const auto read = ReadPage("hostile.html");
    ASSERT_EQ(read.size(), 1u);
    const CRecipe& recipe = *read[0].recipe;
    EXPECT_EQ(recipe.Title(), "Safe <b>Title</b>");
    EXPECT_EQ(Lines(recipe), (Strings{"2|C|flour", "1|t|salt"}));
    EXPECT_EQ(recipe.Text(), "42\r\nStir.");
    EXPECT_EQ(recipe.Servings(), 0);
    EXPECT_EQ(recipe.Keywords(), "a; 7");
    EXPECT_EQ(read[0].imageAddress, "");
}

// An empty page and an unclosed JSON-LD script both yield no recipes, and an empty address is
// accepted.
TEST(StructuredRecipeReader, FindsNothingOnAPageWithoutARecipe) {
    EXPECT_TRUE(ReadPage("norecipe.html").empty());
    static const UnitTables units;
    EXPECT_TRUE(StructuredRecipeReader::Read("", "", units).empty());
    EXPECT_TRUE(StructuredRecipeReader::Read("<script type=\"application/ld+json\">", "", units).empty());
}
