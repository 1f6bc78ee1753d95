// The export wizard's choices, kept from one run to the next, and what follows from them.
#pragma once

#include "core/exporting/ExportOptions.h"
#include "core/menupage/MenuPageRequest.h"
#include "core/menus/MenuDates.h"

#include <array>
#include <string>
#include <vector>

class CSettings;

// The export wizard's choices for the whole run of the program, and what
// follows from them: the pages to show, the file name to propose, the
// summary on the last page and the options of the export.
struct ExportWizardState {
    enum DataKind { NoData = -1, Recipes = 0, MenuData = 1, ShoppingList = 2, Inventory = 3 };
    enum Target { NoTarget = -1, WordProcessor = 0, Web = 1, Palm = 2, PocketPc = 3 };
    enum TextLayout { FixedWidth = 0, Delimited = 1, Tables = 2 };

    // Page template ids.
    static constexpr int kWhatPage = 1035;
    static constexpr int kWherePage = 1036;
    static constexpr int kWhichRecipesPage = 1037;
    static constexpr int kWhichBooksPage = 1038;
    static constexpr int kHowHtmlPage = 1039;
    static constexpr int kHowTextPage = 1040;
    static constexpr int kWhichDaysPage = 1041;
    static constexpr int kFinishedPage = 1044;
    static constexpr const char* kNoPalmUser = "< none >";

    // The first run takes the layouts from the settings.
    explicit ExportWizardState(const CSettings& settings);

    // The pages after What? and Where? for the chosen data and target.
    std::vector<int> PageSequence() const;
    // "Recipes.rtf" and the like, for the chosen data, target and format.
    std::string DefaultFileName() const;
    std::string Summary(const std::string& path, const std::vector<std::string>& markedBooks) const;
    // The notes after the summary: the inventory going with the list, the
    // Pocket PC's help, the Palm user's next synchronisation.
    std::string HandheldNotes() const;
    // The export's options for the chosen path.
    ExportOptions Options(const std::string& path) const;
    // The "Ingredient Format" value of the text layout and separator.
    int IngredientFormat() const;

    // The days of a menu export. The last day follows the first day and the
    // number of days; setting it sets the number instead. At least one day,
    // at most 1000.
    MenuDates::Date MenuLastDay() const { return MenuDates::AddDays(menuStart, menuDays - 1); }
    void SetMenuFirstDay(const MenuDates::Date& first);
    void SetMenuLastDay(const MenuDates::Date& last);
    void SetMenuDays(int days);
    // What a menu export shows: its days and what it appends.
    MenuPageRequest MenuRequest() const;
    // A menu export lays out recipe text only when it appends recipes, and
    // ingredient text only when it appends recipes or the shopping list.
    bool MenuUsesRecipeLayout() const { return dataKind != MenuData || menuRecipes; }
    bool MenuUsesTextLayout() const { return dataKind != MenuData || menuRecipes || menuShoppingList; }

    // Recipes go to a handheld as one file per book, into a folder.
    bool ExportsToFolder() const { return dataKind == Recipes && target >= Palm; }
    // The path moved into another folder: a folder for recipes to a
    // handheld, otherwise the same file name there.
    void MoveToFolder(const std::string& folder);

    // Picking the plain-text format turns tables into delimited text.
    void ChooseFormat(ExportOptions::Format chosen);
    // Commas suit lists only: for recipes and menus they become tabs (and the
    // caller beeps); for lists they also pick plain text. False when refused.
    bool ChooseSeparator(ExportOptions::Separator chosen);

    DataKind dataKind = NoData;
    Target target = NoTarget;
    int format = -1;
    TextLayout textLayout = FixedWidth;
    ExportOptions::Separator separator = ExportOptions::Separator::Tabs;
    bool useFrames = false;
    int recipeLayout = 0;
    std::string tocFileName = ExportOptions::kTocFileName;
    std::string dataFileName = ExportOptions::kDataFileName;
    std::array<std::string, 4> titles = {"Recipes", "Savorbridge Menu", "Savorbridge Shopping List",
                                         "Savorbridge Inventory"};
    static constexpr int kMaxMenuDays = 1000;
    MenuDates::Date menuStart;
    int menuDays = 1;
    bool menuShoppingList = false;
    bool menuRecipes = false;
    bool checkChildren = true;
    bool pathEdited = false;
    std::string path;
    // The Palm user whose install folder the export goes to; "< none >" or empty for none.
    std::string palmUser;
    // The inventory option "transfer with shopping list", for the summary.
    bool inventoryWithList = false;
};
