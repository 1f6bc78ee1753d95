// Tests of the rich-text view's text: what an item shows, the append rule, and the comments of the item.
#include "core/display/RichTextDisplay.h"
#include "core/display/ItemComments.h"
#include "core/display/RichTextContent.h"

#include "core/app/Portion.h"
#include "core/menus/CTimeObj.h"
#include "core/model/CIngredient.h"
#include "core/model/CRecipeBook.h"
#include "core/model/CRecipeChapter.h"
#include "core/quantities/UnitTables.h"
#include "core/settings/CSettings.h"

#include <gtest/gtest.h>

namespace {

class RichTextDisplayTest : public ::testing::Test {
protected:
    // One book holds a recipe with two ingredients and two comment lines joined by CRLF. There is
    // also one dinner menu listing that recipe, which the menu tests show.
    RichTextDisplayTest() {
        m_book.SetTitle("Weeknights");
        m_book.SetText("Quick suppers.");
        m_recipe = &m_book.AddRecipe(std::make_unique<CRecipe>());
        m_recipe->SetTitle("Chili");
        m_recipe->SetText("Simmer an hour.");
        m_recipe->SetComments("Better the next day.\r\nFreezes well.");
        m_recipe->AppendIngredient(CIngredient("2", "C", "kidney beans", 0));
        m_recipe->AppendIngredient(CIngredient("1", "lb", "ground beef", 0));
        auto menu = std::make_unique<CSBMenu>();
        menu->SetId(1);
        menu->SetMeal("Dinner");
        menu->AddRecipe("Dinner", *m_recipe);
        m_menus.push_back(std::move(menu));
    }

    // A new RichTextDisplay is made from the fixture's members on each call, so a setting changed
    // in a test applies to the next Text call.
    StyledText Text(const CObject* item, Portion portion = {}) const {
        return RichTextDisplay(m_settings, m_units, m_menus).Text(item, portion);
    }

    CSettings m_settings;
    UnitTables m_units;
    CRecipeBook m_book{3};
    CRecipe* m_recipe = nullptr;
    std::vector<std::unique_ptr<CSBMenu>> m_menus;
};

TEST_F(RichTextDisplayTest, ARecipeAtThreeToTwoEndsItsTitleWithThePortion) {
    // Portion {3, 2} scales by three halves, so the 2 C of beans become 3 C. The title gains two
    // spaces and "(3:2)", while the default portion leaves the title bare.
    const StyledText text = Text(m_recipe, Portion{3, 2});
    ASSERT_FALSE(text.Empty());
    EXPECT_EQ(text.Blocks().front().text, "Chili  (3:2)");
    EXPECT_EQ(text.Blocks().front().style, CSettings::RecipeTitle);
    EXPECT_NE(text.PlainText().find("3\tC\tkidney beans"), std::string::npos) << text.PlainText();
    EXPECT_EQ(Text(m_recipe).Blocks().front().text, "Chili");
}

TEST_F(RichTextDisplayTest, IngredientsFollowTheIngredientFormatSetting) {
    // The title is block 0, so block 1 holds the ingredients. Format 2 makes them a table. Format
    // 0 makes one paragraph padded without tabs, unlike the tab-separated lines the default
    // settings produced above.
    m_settings.m_ingredientFormat = 2;
    EXPECT_EQ(Text(m_recipe).Blocks()[1].kind, StyledText::Kind::Table);
    m_settings.m_ingredientFormat = 0;
    const StyledText text = Text(m_recipe);
    const auto& padded = text.Blocks()[1];
    EXPECT_EQ(padded.kind, StyledText::Kind::Paragraph);
    EXPECT_EQ(padded.text.find('\t'), std::string::npos);
}

TEST_F(RichTextDisplayTest, MenusShowTheMenuDisplayAndNoItemShowsNothing) {
    // Two days from the given date. Under the "Menu" heading, each day lists its meals and the
    // recipes planned in them.
    const CTimeObj days(MenuDates::Date{std::chrono::year(2024), std::chrono::month(5), std::chrono::day(6)}, 2);
    const std::string menuDays = Text(&days).PlainText();
    EXPECT_TRUE(menuDays.starts_with("Menu\n\n")) << menuDays;
    EXPECT_NE(menuDays.find("Monday, May 06, 2024"), std::string::npos) << menuDays;
    EXPECT_NE(menuDays.find("Tuesday, May 07, 2024"), std::string::npos);
    EXPECT_NE(menuDays.find("· Dinner:\t\n\t\tChili"), std::string::npos);

    // With m_menuDisplayDays set to 1, a menu itself is shown the same way, starting with the same
    // heading.
    m_settings.m_menuDisplayDays = 1;
    const std::string menu = Text(m_menus.front().get()).PlainText();
    EXPECT_TRUE(menu.starts_with("Menu\n\n"));
    EXPECT_NE(menu.find("\t\tChili"), std::string::npos);

    // No item gives empty text, not even a heading.
    EXPECT_TRUE(Text(nullptr).Empty());
}

TEST_F(RichTextDisplayTest, BooksShowTheirTitleAndIntroduction) {
    // A book shows its title, a blank line and its introduction.
    EXPECT_EQ(Text(&m_book).PlainText(), "Weeknights\n\nQuick suppers.");
}

// An item of two paragraphs whose body starts with two line feeds, so its plain text is the title,
// a blank line and "body".
StyledText Item(const std::string& title) {
    StyledText text;
    text.AddParagraph(title, CSettings::RecipeTitle);
    text.AddParagraph("\n\nbody", CSettings::RecipeInstructions);
    return text;
}

TEST(RichTextContentTest, AppendsAfterThreeLineFeedsOnlyToAViewWithMoreThanOneLine) {
    // Appending needs both the flag and a view of more than one line. An empty view, or one just
    // cleared by an empty item, takes the next item as a replacement, and showing an empty item
    // clears the view.
    const struct {
        const char* name;
        bool append;
        std::vector<StyledText> shown;
        std::string text;
        bool lastClears;
    } cases[] = {
        {"replacing", false, {Item("A"), Item("B")}, "B\n\nbody", true},
        {"first into an empty view", true, {Item("A")}, "A\n\nbody", true},
        {"second item", true, {Item("A"), Item("B")}, "A\n\nbody\n\n\nB\n\nbody", false},
        {"after no item", true, {Item("A"), StyledText(), Item("B")}, "B\n\nbody", true},
        {"no item clears", true, {Item("A"), StyledText()}, "", true},
    };
    for (const auto& c : cases) {
        RichTextContent content;
        RichTextContent::Change change;
        for (const StyledText& text : c.shown) {
            // Only the change returned by the last Show is kept, and that is the one checked.
            change = content.Show(text, c.append);
        }
        EXPECT_EQ(content.Shown().PlainText(), c.text) << c.name;
        EXPECT_EQ(change.clears, c.lastClears) << c.name;
    }
}

TEST(RichTextContentTest, AnAppendedItemComesAfterTheSeparatorAndAOneLineViewIsReplaced) {
    RichTextContent content;
    // The second item is not handed over as one text. The change carries the three line feeds and
    // the item separately, and clears stays false, so the view adds both after what it already
    // shows.
    content.Show(Item("A"), true);
    const auto change = content.Show(Item("B"), true);
    EXPECT_FALSE(change.clears);
    EXPECT_EQ(change.separator.PlainText(), "\n\n\n");
    EXPECT_EQ(change.item.PlainText(), "B\n\nbody");

    RichTextContent oneLine;
    StyledText title;
    title.AddParagraph("Only a title", CSettings::BookTitle);
    // A view holding only a title line counts as one line, so an append still replaces it.
    oneLine.Show(title, true);
    EXPECT_TRUE(oneLine.Show(Item("B"), true).clears);
    EXPECT_EQ(oneLine.Shown().PlainText(), "B\n\nbody");
}

TEST_F(RichTextDisplayTest, CommentsAreTheRecipesAndFitOnOneStatusLine) {
    // Only the recipe has comments here; the book and a null item give an empty string. StatusLine
    // drops blank lines and the line ends at either end, then joins the rest with single spaces.
    EXPECT_EQ(ItemComments::Of(m_recipe), "Better the next day.\r\nFreezes well.");
    EXPECT_EQ(ItemComments::Of(&m_book), "");
    EXPECT_EQ(ItemComments::Of(nullptr), "");
    EXPECT_EQ(ItemComments::StatusLine(ItemComments::Of(m_recipe)), "Better the next day. Freezes well.");
    EXPECT_EQ(ItemComments::StatusLine("\r\n\r\nTop\n\n\nBottom\r\n"), "Top Bottom");
}

} // namespace
