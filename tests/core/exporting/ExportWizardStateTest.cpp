// Tests of the export wizard's choices: the pages they lead to, the proposed name, the summary and the options.
#include "core/exporting/ExportWizardState.h"
#include "core/settings/CSettings.h"

#include <gtest/gtest.h>

namespace {

using State = ExportWizardState;

// Starts from default settings and sets only the three choices a test varies. The format defaults
// to 1, which the name test shows proposes a .rtf name for a word processor target.
State NewState(State::DataKind data, State::Target target, int format = 1) {
    State state{CSettings()};
    state.dataKind = data;
    state.target = target;
    state.format = format;
    return state;
}

// Each row gives the page ids visited, in order, for one data kind and target. Every non-empty
// sequence ends with 1044. Recipes to either handheld start at 1038. A menu to PocketPc or an
// inventory to Web goes to 1044 alone. NoData yields an empty sequence.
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
        // Streaming the data kind and target labels a failing row, so a mismatch names the pair
        // that went wrong.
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
        // The separator is set after NewState because it changes the name only together with
        // format 2: Inventory, 2 and commas give SavorbridgeInventory.csv.
        state.separator = c.separator;
        EXPECT_EQ(state.DefaultFileName(), c.name);
    }
}

TEST(ExportWizardStateTest, CommasAreForListsOnly) {
    State recipes = NewState(State::Recipes, State::WordProcessor, 1);
    // For recipes, ChooseSeparator refuses commas and returns false, leaving the separator at Tabs
    // and the format at 1.
    EXPECT_FALSE(recipes.ChooseSeparator(ExportOptions::Separator::Commas));
    EXPECT_EQ(recipes.separator, ExportOptions::Separator::Tabs);
    EXPECT_EQ(recipes.format, 1);

    State inventory = NewState(State::Inventory, State::WordProcessor, 1);
    // For an inventory the same call succeeds and also moves the format from 1 to 2. That is the
    // format whose comma name the proposal turns into .csv.
    EXPECT_TRUE(inventory.ChooseSeparator(ExportOptions::Separator::Commas));
    EXPECT_EQ(inventory.format, 2);
    EXPECT_EQ(inventory.DefaultFileName(), "SavorbridgeInventory.csv");
}

TEST(ExportWizardStateTest, PlainTextTurnsTablesIntoDelimitedText) {
    State state = NewState(State::Recipes, State::WordProcessor, 1);
    state.textLayout = State::Tables;
    // Choosing rich text keeps the Tables layout. Choosing plain text replaces Tables with
    // Delimited.
    state.ChooseFormat(ExportOptions::Format::RichText);
    EXPECT_EQ(state.textLayout, State::Tables);
    state.ChooseFormat(ExportOptions::Format::PlainText);
    EXPECT_EQ(state.textLayout, State::Delimited);
}

// Options folds layout and separator into one number: FixedWidth 0 and Tables 2. Delimited gives
// 1, 3 or 4 for tabs, commas or spaces. The separator therefore counts only when the layout is
// Delimited.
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
        // Only textLayout of the returned options is checked, so the file name given is just a
        // value for the parameter.
        EXPECT_EQ(state.Options("x.rtf").textLayout, c.ingredientFormat);
    }
}

// Lines are joined with CRLF and the last line has no line break. Book names are joined with a
// comma and a space. Frames add a line naming both frame pages. The word summary has no title or
// frames lines but gains a layout line for Tables.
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
    // recipeLayout 1 reads as instructions next to the ingredients, where the default 0 in the web
    // summary reads as below them.
    word.recipeLayout = 1;
    EXPECT_EQ(word.Summary("Recipes.doc", {"Soups"}),
              "You have selected to export the following information from Savorbridge:\r\n"
              " - Export selected recipes to a Microsoft Word document (.doc)\r\n"
              " - File name: Recipes.doc\r\n"
              " - Recipe instructions next to the ingredients\r\n"
              " - Ingredient or other data is in a tabular format\r\n"
              " - Export from these recipe books: Soups");
}

// m_ingredientFormat 2 becomes Tables, the same number Options produces for Tables, and
// m_useAltRecipeFormat becomes recipeLayout. Data kind and target start as NoData and NoTarget, so
// a new state shows no pages.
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

// Month and day are cast to unsigned because the std::chrono month and day constructors take
// unsigned values.
MenuDates::Date Day(int year, int month, int day) {
    return MenuDates::Date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(day))};
}

// The start comes from m_menuDisplayStart through MenuDates::ToTime. The last day counts the
// first, so March 1 plus 30 days ends on March 30. m_displayShoppingList 1 turns on only
// menuShoppingList, so the request's appendix is the shopping list alone.
TEST(ExportWizardStateTest, MenuDaysStartFromTheMenuDisplayOptions) {
    CSettings settings;
    settings.m_menuDisplayStart = MenuDates::ToTime(Day(2005, 3, 1));
    settings.m_menuDisplayDays = 30;
    settings.m_displayShoppingList = 1;
    const State state(settings);
    EXPECT_EQ(state.menuStart, Day(2005, 3, 1));
    EXPECT_EQ(state.MenuLastDay(), Day(2005, 3, 30));
    EXPECT_TRUE(state.menuShoppingList);
    EXPECT_FALSE(state.menuRecipes);
    EXPECT_EQ(state.MenuRequest().appendix, MenuAppendix::kShoppingList);
}

// First day, last day and number of days follow one another.
TEST(ExportWizardStateTest, MenuFirstDayLastDayAndNumberOfDaysKeepInStep) {
    State state = NewState(State::MenuData, State::Web);
    state.menuStart = Day(2005, 3, 7);
    // March 7, 2005 is the Monday; seven days cover the 7th through the 13th.
    state.SetMenuDays(7);
    // A Monday and seven days end on the Sunday after.
    EXPECT_EQ(state.MenuLastDay(), Day(2005, 3, 13));
    state.SetMenuLastDay(Day(2005, 3, 20));
    // Moving the last day from the 13th to the 20th gives 20 - 7 + 1 = 14 days.
    EXPECT_EQ(state.menuDays, 14);
    // A first day well before the last keeps the last day.
    state.SetMenuFirstDay(Day(2005, 3, 18));
    // From the 18th to the 20th inclusive is 3 days.
    EXPECT_EQ(state.menuDays, 3);
    EXPECT_EQ(state.MenuLastDay(), Day(2005, 3, 20));
    // A first day on or after the last keeps the number of days.
    state.SetMenuFirstDay(Day(2005, 4, 1));
    // April 1 falls after March 20, so the 3 days are kept and the last day becomes April 3.
    EXPECT_EQ(state.menuDays, 3);
    EXPECT_EQ(state.MenuLastDay(), Day(2005, 4, 3));
    // A last day before the first leaves one day; the count stays within 1 to 1000.
    state.SetMenuLastDay(Day(2005, 3, 1));
    EXPECT_EQ(state.menuDays, 1);
    // 5000 is clamped down to 1000.
    state.SetMenuDays(5000);
    EXPECT_EQ(state.menuDays, 1000);
}

TEST(ExportWizardStateTest, MenuSummaryNamesTheDaysAndWhatIsAppended) {
    State state = NewState(State::MenuData, State::Web);
    state.menuStart = Day(2005, 3, 1);
    state.menuDays = 30;
    state.menuRecipes = true;
    state.menuShoppingList = false;
    // The summary is searched for lines rather than compared whole. Each line is looked for with
    // its leading CRLF, so it must start a line.
    const std::string summary = state.Summary("/tmp/SavorbridgeMenu.html", {});
    EXPECT_NE(summary.find("\r\n - Show menu from Tuesday, March 01, 2005 for 30 days"), std::string::npos);
    EXPECT_NE(summary.find("\r\n - Append the recipes used in the menu"), std::string::npos);
    EXPECT_NE(summary.find("\r\n - Recipe instructions below the ingredients"), std::string::npos);
    EXPECT_EQ(summary.find("shopping list"), std::string::npos);
    // With neither appendix the recipe layout line disappears, and neither layout applies to the
    // menu.
    state.menuRecipes = false;
    EXPECT_EQ(state.Summary("/tmp/SavorbridgeMenu.html", {}).find("Recipe instructions"), std::string::npos);
    EXPECT_FALSE(state.MenuUsesRecipeLayout());
    EXPECT_FALSE(state.MenuUsesTextLayout());
    state.menuShoppingList = true;
    // A shopping list alone brings in the text layout, but not the recipe layout.
    EXPECT_TRUE(state.MenuUsesTextLayout());
}

} // namespace

// The rows show when notes appear. A shopping list to a handheld with inventoryWithList gets the
// inventory note, and a PocketPc note follows it. Recipes to Palm with user "Sam" get the Palm
// user note. ShoppingList to Palm with "< none >" gets only the inventory note. Web and Inventory
// rows get nothing.
TEST(ExportWizardStateTest, HandheldSummariesEndWithTheirNotes) {
    struct Case {
        ExportWizardState::DataKind data;
        ExportWizardState::Target target;
        std::string palmUser;
        bool inventoryWithList;
        std::string notes;
    };
    // The notes are compared whole, CRLF pairs included, so their order and exact wording matter.
    const std::string inventory = "\r\nThe Inventory data will also be exported to the same location.";
    const std::string pocketPc =
        "\r\n\r\nNOTE: See the help topics for more information on syncing data with a PocketPC device.";
    const std::string palmUser = "\r\n\r\nNOTE: Exporting to a Palm user will not always download the data to the "
                                 "device if the Install Tool has not been used since the last HotSync.";
    for (const Case& c : {
             Case{ExportWizardState::ShoppingList, ExportWizardState::Palm, "< none >", true, inventory},
             Case{ExportWizardState::ShoppingList, ExportWizardState::PocketPc, "", true, inventory + pocketPc},
             Case{ExportWizardState::ShoppingList, ExportWizardState::PocketPc, "", false, pocketPc},
             Case{ExportWizardState::ShoppingList, ExportWizardState::Web, "Sam", true, ""},
             Case{ExportWizardState::Recipes, ExportWizardState::Palm, "Sam", true, palmUser},
             Case{ExportWizardState::Inventory, ExportWizardState::Palm, "", true, ""},
         }) {
        ExportWizardState state{CSettings()};
        state.dataKind = c.data;
        state.target = c.target;
        state.palmUser = c.palmUser;
        state.inventoryWithList = c.inventoryWithList;
        EXPECT_EQ(state.HandheldNotes(), c.notes) << c.data << " " << c.target << " " << c.palmUser;
    }
}

TEST(ExportWizardStateTest, MovingToAFolderKeepsTheFileNameOrIsTheFolderForBooks) {
    ExportWizardState state{CSettings()};
    state.dataKind = ExportWizardState::ShoppingList;
    state.target = ExportWizardState::Palm;
    state.path = "/tmp/SavorbridgeShoppingList.pdb";
    // For a shopping list the file name is kept and only its folder is replaced.
    state.MoveToFolder("/home/palm/Sam/Install");
    EXPECT_EQ(state.path, "/home/palm/Sam/Install/SavorbridgeShoppingList.pdb");
    state.dataKind = ExportWizardState::Recipes;
    // For recipes the path becomes the folder itself with a trailing slash, dropping the old file
    // name.
    state.MoveToFolder("/tmp");
    EXPECT_EQ(state.path, "/tmp/");
}
