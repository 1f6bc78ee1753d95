// Tests of the export wizard's choices: the pages they lead to, the proposed name, the summary and the options.
#include "core/exporting/ExportWizardState.h"
#include "core/settings/CSettings.h"

#include <gtest/gtest.h>

namespace {

using State = ExportWizardState;

State NewState(State::DataKind data, State::Target target, int format = 1) {
    State state{CSettings()};
    state.dataKind = data;
    state.target = target;
    state.format = format;
    return state;
}

TEST(ExportWizardStateTest, PagesFollowTheDataAndTheTarget) {
    struct Case {
        State::DataKind data;
        State::Target target;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {State::Recipes, State::WordProcessor, {1037, 1040, 1044}},
        {State::Recipes, State::Web, {1037, 1039, 1044}},
        {State::Recipes, State::Palm, {1038, 1044}},
        {State::Recipes, State::PocketPc, {1038, 1044}},
        {State::MenuData, State::WordProcessor, {1041, 1040, 1044}},
        {State::MenuData, State::Web, {1041, 1039, 1044}},
        {State::MenuData, State::PocketPc, {1044}},
        {State::ShoppingList, State::WordProcessor, {1040, 1044}},
        {State::Inventory, State::WordProcessor, {1040, 1044}},
        {State::Inventory, State::Web, {1044}},
        {State::NoData, State::Web, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NewState(c.data, c.target).PageSequence(), c.pages) << c.data << " to " << c.target;
    }
}

TEST(ExportWizardStateTest, ProposedNameFollowsDataTargetFormatAndSeparator) {
    struct Case {
        State::DataKind data;
        State::Target target;
        int format;
        ExportOptions::Separator separator;
        const char* name;
    };
    const auto tabs = ExportOptions::Separator::Tabs;
    const auto commas = ExportOptions::Separator::Commas;
    const Case cases[] = {
        {State::Recipes, State::WordProcessor, 0, tabs, "Recipes.doc"},
        {State::Recipes, State::WordProcessor, 1, tabs, "Recipes.rtf"},
        {State::Recipes, State::WordProcessor, 2, tabs, "Recipes.txt"},
        {State::Inventory, State::WordProcessor, 2, commas, "SavorbridgeInventory.csv"},
        {State::Recipes, State::Web, -1, tabs, "Recipes.html"},
        {State::MenuData, State::Palm, -1, tabs, "SavorbridgeMenu.pdb"},
        {State::ShoppingList, State::PocketPc, -1, tabs, "SavorbridgeShoppingList.sbs"},
    };
    for (const auto& c : cases) {
        State state = NewState(c.data, c.target, c.format);
        state.separator = c.separator;
        EXPECT_EQ(state.DefaultFileName(), c.name);
    }
}

TEST(ExportWizardStateTest, CommasAreForListsOnly) {
    State recipes = NewState(State::Recipes, State::WordProcessor, 1);
    EXPECT_FALSE(recipes.ChooseSeparator(ExportOptions::Separator::Commas));
    EXPECT_EQ(recipes.separator, ExportOptions::Separator::Tabs);
    EXPECT_EQ(recipes.format, 1);

    State inventory = NewState(State::Inventory, State::WordProcessor, 1);
    EXPECT_TRUE(inventory.ChooseSeparator(ExportOptions::Separator::Commas));
    EXPECT_EQ(inventory.format, 2);
    EXPECT_EQ(inventory.DefaultFileName(), "SavorbridgeInventory.csv");
}

TEST(ExportWizardStateTest, PlainTextTurnsTablesIntoDelimitedText) {
    State state = NewState(State::Recipes, State::WordProcessor, 1);
    state.textLayout = State::Tables;
    state.ChooseFormat(ExportOptions::Format::RichText);
    EXPECT_EQ(state.textLayout, State::Tables);
    state.ChooseFormat(ExportOptions::Format::PlainText);
    EXPECT_EQ(state.textLayout, State::Delimited);
}

TEST(ExportWizardStateTest, LayoutAndSeparatorMakeTheIngredientFormat) {
    struct Case {
        State::TextLayout layout;
        ExportOptions::Separator separator;
        int ingredientFormat;
    };
    const Case cases[] = {
        {State::FixedWidth, ExportOptions::Separator::Tabs, 0},
        {State::Tables, ExportOptions::Separator::Tabs, 2},
        {State::Delimited, ExportOptions::Separator::Tabs, 1},
        {State::Delimited, ExportOptions::Separator::Commas, 3},
        {State::Delimited, ExportOptions::Separator::Spaces, 4},
    };
    for (const auto& c : cases) {
        State state = NewState(State::Recipes, State::WordProcessor);
        state.textLayout = c.layout;
        state.separator = c.separator;
        EXPECT_EQ(state.Options("x.rtf").textLayout, c.ingredientFormat);
    }
}

TEST(ExportWizardStateTest, SummaryNamesTheDataTargetPathAndDetails) {
    State web = NewState(State::Recipes, State::Web);
    web.useFrames = true;
    EXPECT_EQ(web.Summary("/home/cook/Recipes.html", {"Soups", "Cakes"}),
              "You have selected to export the following information from Savorbridge:\r\n"
              " - Export selected recipes to an HTML file (web)\r\n"
              " - File name: /home/cook/Recipes.html\r\n"
              " - HTML title: Recipes\r\n"
              " - Frames: SBTOC.html, SBData.html\r\n"
              " - Recipe instructions below the ingredients\r\n"
              " - Export from these recipe books: Soups, Cakes");

    State word = NewState(State::Recipes, State::WordProcessor, 0);
    word.textLayout = State::Tables;
    word.recipeLayout = 1;
    EXPECT_EQ(word.Summary("Recipes.doc", {"Soups"}),
              "You have selected to export the following information from Savorbridge:\r\n"
              " - Export selected recipes to a Microsoft Word document (.doc)\r\n"
              " - File name: Recipes.doc\r\n"
              " - Recipe instructions next to the ingredients\r\n"
              " - Ingredient or other data is in a tabular format\r\n"
              " - Export from these recipe books: Soups");
}

TEST(ExportWizardStateTest, FirstRunTakesTheLayoutsFromTheSettings) {
    CSettings settings;
    settings.m_ingredientFormat = 2;
    settings.m_useAltRecipeFormat = 1;
    const State state(settings);
    EXPECT_EQ(state.textLayout, State::Tables);
    EXPECT_EQ(state.recipeLayout, 1);
    EXPECT_EQ(state.dataKind, State::NoData);
    EXPECT_EQ(state.target, State::NoTarget);
}

} // namespace
