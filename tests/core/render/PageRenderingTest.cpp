// Tests of the rendered pages of books, chapters and recipes, against golden files and piece by piece.
#include "SampleBook.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeChapter.h"
#include "core/quantities/UnitTables.h"
#include "core/render/CHCell.h"
#include "core/render/CHtmlWriter.h"
#include "core/render/CPageRenderer.h"
#include "core/render/HtmlSectionWriter.h"

#include <gtest/gtest.h>

namespace {

class PageRenderingTest : public ::testing::Test {
protected:
    // The program directory is the prefix of image paths in the output, such as
    // "/usr/share/savorbridge/recipe.gif" in the chapter grid, so the golden files depend on it.
    PageRenderingTest() { m_settings.m_programDirectory = "/usr/share/savorbridge"; }

    // Each call builds a new CPageRenderer over the fixture's settings and units, so a test that
    // changes m_settings or m_units affects only the renders after the change.
    std::string Render(const CRecipeObj& object, const PageOptions& options) const {
        CHtmlWriter page;
        CPageRenderer(m_settings, &m_units).RenderPage(object, page, options);
        return page.GetHtml();
    }

    // Default options are the interactive page with action links; DisplayWithoutLinks differs only
    // in turning those links off.
    static PageOptions Display() { return PageOptions(); }

    static PageOptions DisplayWithoutLinks() {
        PageOptions options;
        options.actionLinks = false;
        return options;
    }

    CSettings m_settings;
    UnitTables m_units;
    SampleBook m_sample;
};

TEST_F(PageRenderingTest, InteractivePagesMatchTheGoldenFiles) {
    PageOptions doubled;
    // SetPortion(2, 1) doubles what the recipe page shows;
    // PortionFactorScalesAmountsServingsAndTitle checks the numbers.
    doubled.SetPortion(2, 1);
    ExpectGolden("book_interactive.html", Render(*m_sample.book, Display()));
    ExpectGolden("chapter_interactive.html", Render(*m_sample.soups, DisplayWithoutLinks()));
    ExpectGolden("recipe_interactive.html", Render(*m_sample.tomatoSoup, doubled));
    ExpectGolden("recipe_empty_interactive.html", Render(*m_sample.plainBroth, Display()));
}

TEST_F(PageRenderingTest, ExportPagesMatchTheGoldenFiles) {
    ExpectGolden("recipe_export.html", Render(*m_sample.tomatoSoup, PageOptions::Export(0)));
    // Setting this between the two renders is enough because Render builds a new renderer from
    // m_settings each time.
    m_settings.m_useAltRecipeFormat = 1;
    ExpectGolden("recipe_alt_export.html", Render(*m_sample.tomatoSoup, PageOptions::Export(0)));
}

// Every page goes into one writer in book order: the book, then each chapter followed by its
// recipes, then the recipes outside any chapter. Unlike the single-page tests, this one compares
// GetDocument against the golden file, with the writer's title set first.
TEST_F(PageRenderingTest, ExportedBookDocumentMatchesTheGoldenFile) {
    CHtmlWriter document;
    document.m_title = m_sample.book->Title();
    CPageRenderer renderer(m_settings, &m_units);
    const PageOptions options = PageOptions::Export(0);
    renderer.RenderPage(*m_sample.book, document, options);
    for (const auto& chapter : m_sample.book->Chapters()) {
        renderer.RenderPage(*chapter, document, options);
        for (const auto& recipe : chapter->Recipes()) {
            renderer.RenderPage(*recipe, document, options);
        }
    }
    for (const auto& recipe : m_sample.book->Recipes()) {
        renderer.RenderPage(*recipe, document, options);
    }
    ExpectGolden("book_export.html", document.GetDocument());
}

TEST_F(PageRenderingTest, MainTableHasASecondColumnOnlyForLinksNutrientsOrTheTopLink) {
    // With no action links, the chapter's main table holds a single cell that starts right after
    // the chapter's named anchor.
    EXPECT_NE(Render(*m_sample.soups, DisplayWithoutLinks())
                  .find("<a name=\"Chp5f3e2a10_00000001\"></a>\n\n<table "
                        "width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" "
                        "border=\"0\">\n<tr valign=\"top\">\n<td>\n<p"),
              std::string::npos);
    const std::string withLinks = Render(*m_sample.soups, Display());
    // With action links a second, right-aligned cell holds a nested table of them. An export
    // instead puts a top link in that cell, and Export(1) leaves one cell on the whole page.
    EXPECT_NE(withLinks.find("</td><td align=\"right\" valign=\"top\">\n<table"), std::string::npos);
    const std::string exported = Render(*m_sample.soups, PageOptions::Export(0));
    EXPECT_NE(exported.find("<td align=\"right\" valign=\"top\">\n<a href=\"#top\""), std::string::npos);
    EXPECT_EQ(CountOf(Render(*m_sample.soups, PageOptions::Export(1)), "<td"), 1);
}

// The ids in the links join a prefix to the recipe's id: MOD, FAV, ASL and LNK must appear in that
// order.
TEST_F(PageRenderingTest, RecipeActionLinksComeInOrder) {
    const std::string html = Render(*m_sample.tomatoSoup, Display());
    const auto modify = html.find("href=\"#MODRec5f3e2a10_00000002\">");
    const auto favourite = html.find("href=\"#FAVRec5f3e2a10_00000002\">");
    const auto shopping = html.find("href=\"#ASLRec5f3e2a10_00000002\">");
    const auto usda = html.find("href=\"#LNKRec5f3e2a10_00000002\">");
    ASSERT_NE(modify, std::string::npos);
    EXPECT_LT(modify, favourite);
    EXPECT_LT(favourite, shopping);
    EXPECT_LT(shopping, usda);
    EXPECT_NE(usda, std::string::npos);
    // A chapter page has one modify link and no favourite link.
    const std::string chapter = Render(*m_sample.soups, Display());
    EXPECT_EQ(CountOf(chapter, "#MOD"), 1);
    EXPECT_EQ(CountOf(chapter, "#FAV"), 0);
}

// The editing prompt appears only on the interactive page. An export writes nothing for empty
// instructions, so the instructions marker "<!--I-->" sits right before the cell's end.
TEST_F(PageRenderingTest, EmptyInstructionsShowThePromptOnlyInteractively) {
    EXPECT_NE(Render(*m_sample.plainBroth, Display()).find("[ Double-click here to add a description ]"),
              std::string::npos);
    const std::string exported = Render(*m_sample.plainBroth, PageOptions::Export(0));
    EXPECT_EQ(exported.find("Double-click"), std::string::npos);
    EXPECT_NE(exported.find("<!--I--></td>"), std::string::npos);
}

// The first line's two leading spaces become &nbsp; before the editing span opens, while later
// lines keep theirs inside it. Each CRLF becomes <br>, with no <br> after the last line.
TEST_F(PageRenderingTest, IndentedInstructionLinesKeepTheirIndentInsideTheEditingHook) {
    EXPECT_NE(Render(*m_sample.tomatoSoup, Display())
                  .find("&nbsp;&nbsp;<SPAN id=\"SBInfo\" ondblclick=\"editItem('SBInfo')\">Melt the butter.<br>"
                        "&nbsp;&nbsp;Add the tomatoes and simmer.<br>Season to taste.</SPAN>"),
              std::string::npos);
}

// The grid follows the first rule after the navigation bar. Each 33% cell is cut from its start to
// the next </td>, and its images are counted, one per recipe, so seven recipes give 2, 2 and 3.
TEST_F(PageRenderingTest, ChapterGridSpreadsSevenRecipesTwoTwoThree) {
    const std::string html = Render(*m_sample.soups, Display());
    const auto grid = html.find("<hr size=\"1\">\n<table width=\"100%\"");
    ASSERT_NE(grid, std::string::npos);
    std::vector<int> perCell;
    for (auto cell = html.find("<td width=\"33%\"", grid); cell != std::string::npos;
         cell = html.find("<td width=\"33%\"", cell + 1)) {
        const auto end = html.find("</td>", cell);
        perCell.push_back(CountOf(html.substr(cell, end - cell), "<img"));
    }
    EXPECT_EQ(perCell, (std::vector<int>{2, 2, 3}));
    EXPECT_NE(html.find("<img src=\"/usr/share/savorbridge/recipe.gif\" border=\"0\">\nTomato Soup<br>"),
              std::string::npos);
    // In an export a grid entry links to the recipe's own anchor, "#Rec...", on the same page.
    EXPECT_NE(Render(*m_sample.soups, PageOptions::Export(0)).find("<a href=\"#Rec5f3e2a10_00000002\" STYLE="),
              std::string::npos);
}

// The three ingredients get ids SBIng0 to SBIng2, numbered from zero in order, and none gets
// SBIng3. Exports carry no ids.
TEST_F(PageRenderingTest, EditableIngredientRowsCarryTheirIds) {
    const std::string html = Render(*m_sample.tomatoSoup, Display());
    for (int row = 0; row < 3; ++row) {
        const std::string id = "SBIng" + std::to_string(row);
        EXPECT_NE(html.find("id=\"" + id + "\" ondblclick=\"editItem('" + id + "')\""), std::string::npos) << id;
    }
    EXPECT_EQ(html.find("SBIng3"), std::string::npos);
    EXPECT_EQ(Render(*m_sample.tomatoSoup, PageOptions::Export(0)).find("SBIng"), std::string::npos);
}

// Doubled, 1-1/2 becomes 3, the range 2--3 becomes 4--6 and 4 servings become 8. The ratio "(2:1)"
// follows the title's span.
TEST_F(PageRenderingTest, PortionFactorScalesAmountsServingsAndTitle) {
    PageOptions doubled;
    doubled.SetPortion(2, 1);
    const std::string html = Render(*m_sample.tomatoSoup, doubled);
    EXPECT_NE(html.find(">3&nbsp;<"), std::string::npos);
    EXPECT_NE(html.find(">4--6&nbsp;<"), std::string::npos);
    EXPECT_NE(html.find("Number of Servings: 8"), std::string::npos);
    EXPECT_NE(html.find("</SPAN>  (2:1)"), std::string::npos);
    // The same portion on an export changes nothing: the amount stays 1-1/2, servings stay 4, and
    // no ratio is shown.
    const std::string exported = Render(*m_sample.tomatoSoup, [] {
        PageOptions options = PageOptions::Export(0);
        options.SetPortion(2, 1);
        return options;
    }());
    EXPECT_NE(exported.find(">1-1/2&nbsp;<"), std::string::npos);
    EXPECT_NE(exported.find("Number of Servings: 4"), std::string::npos);
    EXPECT_EQ(exported.find("(2:1)"), std::string::npos);
}

// Home, the book and the chapter are "#VIEW#" links separated by " | ", and the current recipe's
// title ends the bar as plain text.
TEST_F(PageRenderingTest, NavigationBarFollowsTheSetting) {
    EXPECT_NE(Render(*m_sample.tomatoSoup, Display())
                  .find("<a href=\"#VIEW#\" STYLE=\"text-decoration: none\">Home</a>\n\n | \n"
                        "<a href=\"#VIEW#Bok5f3e2a10_0\" STYLE=\"text-decoration: none\">Family Favourites</a>\n\n"
                        " | \n<a href=\"#VIEW#Chp5f3e2a10_00000001\" STYLE=\"text-decoration: none\">Soups</a>\n\n"
                        " | Tomato Soup</b></font>"),
              std::string::npos);
    // With the setting off, the chapter page has neither the bar nor any rule, not even the one
    // above the grid.
    m_settings.m_showNavigationLinks = 0;
    const std::string html = Render(*m_sample.soups, Display());
    EXPECT_EQ(html.find("Home"), std::string::npos);
    EXPECT_EQ(html.find("<hr"), std::string::npos);
}

// The assertion confirms that volume unit 7 is the cup before it is redirected. After that, the
// cell marked "<!--I2-->", the first ingredient's unit, shows the display text of volume unit 1.
TEST_F(PageRenderingTest, ConvertedAmountsCarryTheTargetUnit) {
    CUnit& cup = m_units.Unit(UnitTables::Volume, 7);
    ASSERT_EQ(cup.Abbreviation(), "C");
    cup.SetTarget(&m_units.Unit(UnitTables::Volume, 1));
    const std::string html = Render(*m_sample.tomatoSoup, PageOptions::Export(0));
    const std::string target = m_units.Unit(UnitTables::Volume, 1).DisplayText();
    EXPECT_NE(html.find("<!--I2-->\n<font size=\"2\" face=\"Arial\">" + target + "</font>"), std::string::npos) << html;
}

// Markup typed into any field of a recipe is shown as text on every kind of
// page: no tag of it reaches the HTML, so no script of it can run.
TEST(HostileTextTest, EveryFieldIsShownAsTextOnEveryPage) {
    const std::string script = "<script>alert(1)</script>";
    CRecipeBook book(7);
    book.SetTitle("Book " + script);
    auto chapter = std::make_unique<CRecipeChapter>();
    chapter->SetTitle("Chapter <img src=x onerror=alert(2)>");
    chapter->SetText("Intro " + script);
    CRecipeChapter& added = book.AddChapter(std::move(chapter));
    auto recipe = std::make_unique<CRecipe>();
    recipe->SetTitle("Pie \"><b>bold</b>");
    recipe->SetText("Bake " + script + "\r\n  then cool");
    recipe->SetComments("Note " + script);
    recipe->SetPrepTime("<i>1h</i>");
    recipe->AppendIngredient(CIngredient("<1>", "<u>", "flour " + script));
    CRecipe& pie = added.AddRecipe(std::move(recipe));

    CSettings settings;
    // This renderer is built from the settings alone, with no unit tables passed in.
    const CPageRenderer renderer(settings);
    struct Case {
        const char* name;
        PageOptions options;
    };
    PageOptions interactive;
    interactive.actionLinks = false;
    const Case cases[] = {
        {"display", interactive}, {"export", PageOptions::Export(0)}, {"frames", PageOptions::Export(1)}};
    for (const auto& c : cases) {
        for (const CRecipeObj* object : std::initializer_list<const CRecipeObj*>{&book, &added, &pie}) {
            CHtmlWriter page;
            renderer.RenderPage(*object, page, c.options);
            const std::string html = page.GetHtml();
            SCOPED_TRACE(std::string(c.name) + " page of " + object->Title());
            // The list covers markup from the titles, the text and the prep time, and from the
            // ingredient's amount "<1>" and unit "<u>". Any of them found on any of the nine pages
            // fails the test.
            for (const char* tag : {"<script", "<img src=x", "<b>bold", "<i>1h", "<u>", "<1>"}) {
                EXPECT_EQ(html.find(tag), std::string::npos) << tag << " in " << html;
            }
        }
    }
    // The section writer must escape the markup as well, and the script must still appear as
    // entity text, so it is not simply dropped.
    std::string sections;
    for (const CRecipeObj* object : std::initializer_list<const CRecipeObj*>{&book, &added, &pie}) {
        HtmlSectionWriter().Write(*object, sections, false);
    }
    EXPECT_EQ(sections.find("<script"), std::string::npos) << sections;
    EXPECT_NE(sections.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos) << sections;
}

TEST(HtmlSectionWriterTest, SectionsMatchTheGoldenFile) {
    const SampleBook sample;
    std::string out;
    const HtmlSectionWriter writer;
    writer.Write(*sample.book, out, false);
    writer.Write(*sample.soups, out, false);
    // Only the tomato soup is written with true as the last argument, so the golden file covers
    // both settings.
    writer.Write(*sample.tomatoSoup, out, true);
    writer.Write(*sample.plainBroth, out, false);
    ExpectGolden("sections.html", out);
}

} // namespace
