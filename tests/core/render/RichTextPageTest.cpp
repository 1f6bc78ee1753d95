// Tests of books, chapters and recipes as styled text: the rich-text view's form and the RTF export's.
#include "SampleBook.h"

#include "core/model/CRecipe.h"
#include "core/model/CRecipeChapter.h"
#include "core/quantities/IngredientLine.h"
#include "core/render/CRtfWriter.h"
#include "core/render/RichTextPage.h"
#include "core/settings/CSettings.h"

#include <gtest/gtest.h>

namespace {

using Kind = StyledText::Kind;

// The block texts, in order, so whole pages can be compared as a list.
std::vector<std::string> Texts(const StyledText& text) {
    std::vector<std::string> texts;
    for (const auto& block : text.Blocks()) {
        texts.push_back(block.text);
    }
    return texts;
}

// The blocks' style numbers, in the same order as Texts.
std::vector<int> Styles(const StyledText& text) {
    std::vector<int> styles;
    for (const auto& block : text.Blocks()) {
        styles.push_back(block.style);
    }
    return styles;
}

// A 3:2 portion multiplies by 1.5, so 1-1/2 becomes 2¼ and 2--3 becomes 3--4½. In the tabbed form
// each ingredient line starts with a tab, and the empty amount and unit of salt & pepper leave
// three tabs. The ingredient and instruction blocks each open with two line feeds, and the
// instructions keep their CRLFs.
TEST(RichTextPageTest, ARecipeShownAtThreeToTwoSaysSoInItsTitleAndScalesItsAmounts) {
    const SampleBook sample;
    const StyledText text = RichTextPage(nullptr, kTabbedForm).Display(*sample.tomatoSoup, 3, 2);
    EXPECT_EQ(Texts(text), (std::vector<std::string>{
                               "Tomato Soup  (3:2)",
                               "\n\n\t2¼\tC\tcrushed tomatoes\n\t3--4½\tT\tbutter\n\t\t\tsalt & pepper\n",
                               "\n\nMelt the butter.\r\n  Add the tomatoes and simmer.\r\nSeason to taste.",
                           }));
    EXPECT_EQ(Styles(text),
              (std::vector<int>{CSettings::RecipeTitle, CSettings::RecipeIngredients, CSettings::RecipeInstructions}));
}

TEST(RichTextPageTest, AWholePortionLeavesTheTitleAndAmountsAlone) {
    const SampleBook sample;
    // Both 1:1 and 2:2 leave the title and the amounts as written, so the equal ratio counts, not
    // the numbers.
    for (const auto& [numerator, denominator] : {std::pair{1, 1}, std::pair{2, 2}}) {
        const StyledText text = RichTextPage(nullptr, kTabbedForm).Display(*sample.tomatoSoup, numerator, denominator);
        ASSERT_EQ(text.Blocks().size(), 3U);
        EXPECT_EQ(text.Blocks()[0].text, "Tomato Soup");
        EXPECT_NE(text.Blocks()[1].text.find("1-1/2\tC"), std::string::npos);
    }
}

// In the columns form the ingredients become a table block with no tab stops of its own.
// TableParts gives the leading blank lines as a text part, then one three-cell row per ingredient,
// with empty cells for a missing amount or unit.
TEST(RichTextPageTest, ColumnsFormatMakesTheIngredientsATableOfThreeCells) {
    const SampleBook sample;
    const StyledText text = RichTextPage(nullptr, kColumnsForm).Display(*sample.tomatoSoup, 1, 1);
    ASSERT_EQ(text.Blocks().size(), 3U);
    const auto& ingredients = text.Blocks()[1];
    EXPECT_EQ(ingredients.kind, Kind::Table);
    EXPECT_FALSE(ingredients.tabs.has_value());
    const auto parts = StyledText::TableParts(ingredients.text);
    ASSERT_EQ(parts.size(), 4U);
    EXPECT_EQ(parts[0].text, "\n\n");
    EXPECT_EQ(parts[1].cells, (std::vector<std::string>{"1-1/2", "C", "crushed tomatoes"}));
    EXPECT_EQ(parts[2].cells, (std::vector<std::string>{"2--3", "T", "butter"}));
    EXPECT_EQ(parts[3].cells, (std::vector<std::string>{"", "", "salt & pepper"}));
    // The padded and tabbed forms keep the ingredients as an ordinary paragraph.
    for (const int format : {kPaddedForm, kTabbedForm}) {
        EXPECT_EQ(RichTextPage(nullptr, format).Display(*sample.tomatoSoup, 1, 1).Blocks()[1].kind, Kind::Paragraph);
    }
}

TEST(RichTextPageTest, BooksAndChaptersShowTitleAndIntroductionInTheirStyles) {
    const SampleBook sample;
    // The sample is const, yet SetText compiles because book is a unique_ptr whose pointee is not
    // const.
    sample.book->SetText("Family favourites.");
    const RichTextPage page(nullptr, kTabbedForm);
    // A 3:2 portion leaves a book's title as it is; the introduction follows two line feeds.
    const StyledText book = page.Display(*sample.book, 3, 2);
    EXPECT_EQ(Texts(book), (std::vector<std::string>{sample.book->Title(), "\n\nFamily favourites."}));
    EXPECT_EQ(Styles(book), (std::vector<int>{CSettings::BookTitle, CSettings::BookIntroduction}));
    const StyledText chapter = page.Display(*sample.soups, 1, 1);
    EXPECT_EQ(Styles(chapter), (std::vector<int>{CSettings::ChapterTitle, CSettings::ChapterIntroduction}));
    EXPECT_EQ(chapter.Blocks()[0].text, "Soups");
}

// An export section ignores portions, and its instructions end with three line feeds to separate
// it from the next section.
TEST(RichTextPageTest, TheExportSectionEndsWithBlankLinesAndIsNeverScaled) {
    const SampleBook sample;
    const StyledText section = RichTextPage(nullptr, kTabbedForm).Section(*sample.tomatoSoup);
    EXPECT_EQ(section.Blocks()[0].text, "Tomato Soup");
    EXPECT_NE(section.Blocks()[1].text.find("1-1/2\tC"), std::string::npos);
    EXPECT_TRUE(section.Blocks()[2].text.ends_with("taste.\n\n\n"));
}

TEST(StyledTextTest, TablePartsCutTheTextAsTheRtfWriterLaysItOut) {
    const struct {
        std::string text;
        std::vector<StyledText::TablePart> parts;
    } cases[] = {
        // Ingredient lines in columns start with a tab after two blank lines.
        {"\n\n\t1\tC\tflour\n\t\t\tsalt\n", {{"\n\n", {}}, {"", {"1", "C", "flour"}}, {"", {"", "", "salt"}}}},
        // A menu day: meals end their row with a tab, items start theirs with two.
        {"· Lunch:\t\n\t\tSoup\n", {{"", {"· Lunch:", ""}}, {"", {"", "Soup"}}}},
        // A pilcrow breaks a cell into paragraphs.
        {"\tStir\xC2\xB6Serve\n", {{"", {"Stir\nServe"}}}},
        // A last line without its line feed is still a row.
        {"a\tb", {{"", {"a", "b"}}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // Each part has its text before the rows and the cells of one row; the case list checks
        // both, part by part.
        const auto parts = StyledText::TableParts(c.text);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.text;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].text, c.parts[i].text) << c.text << " part " << i;
            EXPECT_EQ(parts[i].cells, c.parts[i].cells) << c.text << " part " << i;
        }
    }
}

// The first table brings its own stops, and the second has none. Its boundaries 1080, 1800 and
// 8640 equal what CellBoundaries gives for its text alone, so the first table's stops do not carry
// over.
TEST(StyledTextTest, ATableWithItsOwnTabStopsLeavesTheWritersStopsForTheNext) {
    CSettings settings;
    StyledText text;
    text.AddTable("a\tb\n", CSettings::MenuRecipe, StyledText::Tabs{1.0, 2.0, 4.0});
    text.AddTable("\tc\td\te\n", CSettings::RecipeIngredients);
    const std::string rtf = text.Rtf(settings);
    EXPECT_NE(rtf.find("\\cellx2880 \\cellx8640"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx1080 \\cellx1800 \\cellx8640"), std::string::npos);
    EXPECT_EQ(CRtfWriter(settings).CellBoundaries("\tc\td\te\n"), (std::vector<int>{1080, 1800, 8640}));
}

TEST(StyledTextTest, KnowsWhenItHoldsMoreThanOneLine) {
    StyledText text;
    // An empty text and a single title both count as one line; the second block, with its line
    // feeds, makes several.
    EXPECT_FALSE(text.HasSeveralLines());
    text.AddParagraph("Title", CSettings::BookTitle);
    EXPECT_FALSE(text.HasSeveralLines());
    text.AddParagraph("\n\nIntroduction", CSettings::BookIntroduction);
    EXPECT_TRUE(text.HasSeveralLines());
    // PlainText joins the block texts with nothing between them.
    EXPECT_EQ(text.PlainText(), "Title\n\nIntroduction");
}

} // namespace
