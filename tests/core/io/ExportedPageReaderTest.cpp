// Tests of reading a recipe back from a page of the program's own HTML export.
#include "core/io/ExportedPageReader.h"
#include "core/model/CRecipe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds one ingredient row with the I1, I2 and I3 markers ahead of amount, unit and description.
// A non-breaking space entity follows the amount, which the reader must strip.
std::string IngredientRow(const std::string& amount, const std::string& unit, const std::string& description) {
    return "<tr VALIGN=TOP>\n  <td ALIGN=RIGHT WIDTH=\"60\"><!--I1--><font face=\"Arial\">" + amount +
           "&nbsp;</font></td>\n  <td WIDTH=\"60\"><!--I2--><font face=\"Arial\">" + unit +
           "</font></td>\n  <td><!--I3--><font face=\"Arial\">" + description + "</font></td>\n</tr>\n";
}

std::string Page(const std::string& rows, const std::string& instructions, const std::string& comments) {
    return "<html><body><table><tr><td><!--T-->\n<font face=\"Arial\" size=\"5\"><b>Tom &amp; Jerry&#39;s Pie</b>"
           "</font></td></tr></table>\n<!--V: 4.0-->\n<table>" +
           rows + "</table>\n<table><tr><td><!--I--><font face=\"Arial\">" + instructions +
           "</font></p></td></tr></table>\n<!--C--><font face=\"Arial\">" + comments + "</font></body></html>";
}

TEST(ExportedPageReader, ReadsTitleIngredientsInstructionsAndComments) {
    CRecipe recipe;
    // The second row has an empty amount and unit and an escaped description. The instructions mix
    // upper- and lower-case BR tags, a numeric entity and a trailing break.
    const std::string page = Page(IngredientRow("1-1/2", "C", "flour") + IngredientRow("", "", "salt &lt;fine&gt;"),
                                  "Mix.<BR>Bake at 350&#176;F.<br>", "From Aunt Jo.<br>Freezes well.");
    ASSERT_TRUE(ExportedPageReader::Read(recipe, page));
    EXPECT_EQ(recipe.Title(), "Tom & Jerry's Pie");
    ASSERT_EQ(recipe.Ingredients().size(), 2u);
    EXPECT_EQ(recipe.Ingredients()[0].Amount(), "1-1/2");
    EXPECT_EQ(recipe.Ingredients()[0].Unit(), "C");
    EXPECT_EQ(recipe.Ingredients()[0].Description(), "flour");
    EXPECT_EQ(recipe.Ingredients()[1].Amount(), "");
    EXPECT_EQ(recipe.Ingredients()[1].Unit(), "");
    EXPECT_EQ(recipe.Ingredients()[1].Description(), "salt <fine>");
    // Both BR forms become CR LF, the trailing one leaves nothing behind, and the numeric entity
    // is decoded to UTF-8 bytes.
    EXPECT_EQ(recipe.Text(), "Mix.\r\nBake at 350\xC2\xB0"
                             "F.");
    EXPECT_EQ(recipe.Comments(), "From Aunt Jo.\r\nFreezes well.");
}

TEST(ExportedPageReader, FailsWithoutTitleMarkerOrContent) {
    // Each of these must fail: an empty page, a page with no markers, a page whose markers hold no
    // content, and a page cut off right after its first ingredient marker.
    const std::vector<std::string> pages = {
        "",
        "<html><body>No markers here</body></html>",
        Page("", "", ""),
        "<!--T--><b>Half a page<!--I1-->2",
    };
    for (const auto& page : pages) {
        CRecipe recipe;
        EXPECT_FALSE(ExportedPageReader::Read(recipe, page)) << page;
    }
}

TEST(ExportedPageReader, IngredientMarkersAfterTheInstructionsAreNotIngredients) {
    CRecipe recipe;
    const std::string page = Page(IngredientRow("2", "", "eggs"), "Beat.", "") + IngredientRow("9", "lb", "stray");
    ASSERT_TRUE(ExportedPageReader::Read(recipe, page));
    ASSERT_EQ(recipe.Ingredients().size(), 1u);
    EXPECT_EQ(recipe.Ingredients()[0].Description(), "eggs");
}

// A page edited by hand can lose the font tag and text after a marker; the
// value is then empty instead of the next marker's.
TEST(ExportedPageReader, AValueEndsAtTheNextMarker) {
    CRecipe recipe;
    const std::string page = "<!--T--><b>Pie</b><!--I1-->\n<!--I2--><font>C</font><!--I3--><font>flour</font>"
                             "<!--I-->\r\n<p><!--C--><font>Good.</font>";
    ASSERT_TRUE(ExportedPageReader::Read(recipe, page));
    ASSERT_EQ(recipe.Ingredients().size(), 1u);
    EXPECT_EQ(recipe.Ingredients()[0].Amount(), "");
    EXPECT_EQ(recipe.Ingredients()[0].Unit(), "C");
    EXPECT_EQ(recipe.Ingredients()[0].Description(), "flour");
    EXPECT_EQ(recipe.Text(), "");
    EXPECT_EQ(recipe.Comments(), "Good.");
}

} // namespace
