// The command texts and action names, the menu bar, the accelerators and the three toolbars.
#include "core/commands/CommandTable.h"

#include "core/commands/CommandIds.h"

#include <algorithm>
#include <string>

namespace {

using namespace CommandId;
using Entry = CommandTable::MenuEntry;

// Two spaces split a command's menu text into its label and its key, as in "&Open...  Ctrl+O".
// Label, KeyText and ToolTip all split on the first such pair, so a label must never hold two
// spaces in a row itself.
constexpr std::string_view kKeySeparator = "  ";

// A plain menu item sets only the kind and the id. Its title and child list are left empty, and
// the text is found later through the id.
Entry Item(int id) {
    return {Entry::Kind::Command, id, {}, {}};
}

// A separator is a default-constructed entry, unlike Item and Submenu, which both set a kind
// explicitly.
Entry Separator() {
    return {};
}

// A submenu takes id 0 because only its items are commands. The list of items is moved into the
// entry rather than copied.
Entry Submenu(std::string_view title, std::vector<Entry> items) {
    return {Entry::Kind::Submenu, 0, title, std::move(items)};
}

// Each command's menu text and action name. The text may carry an & before the mnemonic letter
// and, after two spaces, the key shown beside it. The shown key is only text: the working keys
// come from Accelerators, so change both together. Order does not matter to Find, which scans the
// whole vector.
const std::vector<CommandTable::Command> kCommands = {
    {kNew, "New...  Ctrl+N", "actionNew"},
    {kOpen, "&Open...  Ctrl+O", "actionOpen"},
    {kSave, "&Save...  Ctrl+S", "actionSave"},
    {kSaveAs, "Save &As...", "actionSaveAs"},
    {kImport, "&Import...  Ctrl+I", "actionImport"},
    {kExport, "&Export...  Ctrl+E", "actionExport"},
    {kPocketPcExportBook, "Recipe &Book", "actionPocketPcExportBook"},
    {kPocketPcExportMenus, "&Menu Planning", "actionPocketPcExportMenus"},
    {kPocketPcExportShoppingList, "&Shopping List", "actionPocketPcExportShoppingList"},
    {kPocketPcExportInventory, "&Inventory", "actionPocketPcExportInventory"},
    {kPalmExportBook, "Recipe &Book", "actionPalmExportBook"},
    {kPalmExportMenus, "&Menu Planning", "actionPalmExportMenus"},
    {kPalmExportShoppingList, "&Shopping List", "actionPalmExportShoppingList"},
    {kPalmExportInventory, "&Inventory", "actionPalmExportInventory"},
    {kPrint, "&Print...  Ctrl+P", "actionPrint"},
    {kPrintPreview, "Print Pre&view", "actionPrintPreview"},
    {kPrintSetup, "P&rint Setup...", "actionPrintSetup"},
    {kExit, "E&xit  Ctrl+Q", "actionExit"},
    {kClose, "&Close  Ctrl+W", "actionClose"},
    {kUndo, "&Undo  Ctrl+Z", "actionUndo"},
    {kRedo, "&Redo  Ctrl+Y", "actionRedo"},
    {kCopy, "&Copy  Ctrl+C", "actionCopy"},
    {kSelectAll, "Select A&ll  Ctrl+A", "actionSelectAll"},
    {kFind, "&Find...  Ctrl+F", "actionFind"},
    {kFindNext, "F&ind Next  F3", "actionFindNext"},
    {kDelete, "&Delete  Ctrl+Del", "actionDelete"},
    {kProperties, "&Properties...  Alt+Enter", "actionProperties"},
    {kRename, "&Rename  F2", "actionRename"},
    {kViewItem, "&Item  Enter", "actionViewItem"},
    {kViewMenu, "&Menu  Ctrl+M", "actionViewMenu"},
    {kViewShoppingList, "Shopping &List  Ctrl+L", "actionViewShoppingList"},
    {kNutrientInformation, "&Nutrient Information", "actionNutrientInformation"},
    {kTabDisplay, "Main &Display", "actionTabDisplay"},
    {kTabInventory, "In&ventory", "actionTabInventory"},
    {kTabWeb, "Savorbridge on the &Web", "actionTabWeb"},
    {kNutrientDatabase, "N&utrient Database...", "actionNutrientDatabase"},
    {kComments, "&Comments", "actionComments"},
    {kStatusBar, "&Status Bar", "actionStatusBar"},
    {kToolbarMain, "&Savorbridge", "actionToolbarMain"},
    {kToolbarTools, "&Tools", "actionToolbarTools"},
    {kToolbarHelp, "&Help", "actionToolbarHelp"},
    {kNewRecipe, "&Recipe...  F10", "actionNewRecipe"},
    {kNewChapter, "&Chapter...  F11", "actionNewChapter"},
    {kNewBook, "&Book...  F12", "actionNewBook"},
    {kNewMenu, "&Menu...  F9", "actionNewMenu"},
    {kNewShoppingListItem, "&Shopping List Item  F8", "actionNewShoppingListItem"},
    {kNewInventoryItem, "&Inventory Item  F7", "actionNewInventoryItem"},
    {kWhatCanIMake, "&What Can I Make?", "actionWhatCanIMake"},
    {kAddToFavorites, "Add Recipe to &Favorites", "actionAddToFavorites"},
    {kAddRecipeToShoppingList, "Add &Recipe to Shopping List", "actionAddRecipeToShoppingList"},
    {kAddMenuToShoppingList, "Add &Menu to Shopping List", "actionAddMenuToShoppingList"},
    {kAddInventoryToShoppingList, "Add &Inventory to Shopping List...", "actionAddInventoryToShoppingList"},
    {kSortItems, "&Sort Items", "actionSortItems"},
    {kUnitConversions, "&Unit Conversions...", "actionUnitConversions"},
    {kTimer, "&Timer...", "actionTimer"},
    {kOptions, "&Options...  F4", "actionOptions"},
    {kHelpTopics, "&Help Topics  F1", "actionHelpTopics"},
    {kHelpAbbreviations, "A&bbreviations", "actionHelpAbbreviations"},
    {kHelpUnitsPerPound, "&Units per Pound", "actionHelpUnitsPerPound"},
    {kHelpSeasonings, "S&easonings", "actionHelpSeasonings"},
    {kHelpSubstitutions, "&Substitutions", "actionHelpSubstitutions"},
    {kInstallPocketPc, "Install Savorbridge to Poc&ketPC", "actionInstallPocketPc"},
    {kInstallPalm, "Install Savorbridge to Pa&lm", "actionInstallPalm"},
    {kAbout, "&About Savorbridge...", "actionAbout"},
    // Only on the help toolbar or behind keys.
    {kHelpBack, "Help &Back", "actionHelpBack"},
    {kHelpForward, "Help &Forward", "actionHelpForward"},
    {kHelpFile, "Help &File", "actionHelpFile"},
    {kContextHelp, "&What's This?", "actionContextHelp"},
    {kHelp, "&Help", "actionHelp"},
    {kCut, "Cu&t", "actionCut"},
    {kWebStop, "&Stop", "actionWebStop"},
    {kWebRefresh, "&Refresh", "actionWebRefresh"},
    {kWebBack, "&Back", "actionWebBack"},
    {kWebForward, "&Forward", "actionWebForward"},
    {kNextPane, "&Next Pane", "actionNextPane"},
    {kPreviousPane, "&Previous Pane", "actionPreviousPane"},
};

// The File menu. The Pocket PC and Palm submenus list the same four exports in the same order:
// book, menus, shopping list, inventory.
std::vector<Entry> FileMenu() {
    return {
        Item(kNew),
        Item(kOpen),
        Item(kSave),
        Item(kSaveAs),
        Item(kClose),
        Separator(),
        Item(kImport),
        Item(kExport),
        Submenu("Export to Poc&ket PC", {Item(kPocketPcExportBook), Item(kPocketPcExportMenus),
                                         Item(kPocketPcExportShoppingList), Item(kPocketPcExportInventory)}),
        Submenu("Export to &Palm", {Item(kPalmExportBook), Item(kPalmExportMenus), Item(kPalmExportShoppingList),
                                    Item(kPalmExportInventory)}),
        Separator(),
        Item(kPrint),
        Item(kPrintPreview),
        Item(kPrintSetup),
        Separator(),
        Item(kExit),
    };
}

// The Edit menu. Cut has no entry here and is reached only through Shift+Del and Ctrl+X in
// Accelerators.
std::vector<Entry> EditMenu() {
    return {
        Item(kUndo),
        Item(kRedo),
        Separator(),
        Submenu("&New", {Item(kNewRecipe), Item(kNewChapter), Item(kNewBook), Item(kNewMenu),
                         Item(kNewShoppingListItem), Item(kNewInventoryItem)}),
        Separator(),
        Item(kCopy),
        Item(kSelectAll),
        Separator(),
        Item(kFind),
        Item(kFindNext),
        Separator(),
        Item(kDelete),
        Item(kRename),
        Item(kProperties),
    };
}

// The View menu. Its Toolbars submenu holds the same three ids that Toolbars stores as each bar's
// toggle.
std::vector<Entry> ViewMenu() {
    return {
        Item(kViewItem),
        Item(kViewMenu),
        Item(kViewShoppingList),
        Separator(),
        Item(kNutrientInformation),
        Item(kNutrientDatabase),
        Separator(),
        Item(kTabDisplay),
        Item(kTabInventory),
        Item(kTabWeb),
        Separator(),
        Item(kComments),
        Submenu("&Toolbars", {Item(kToolbarMain), Item(kToolbarTools), Item(kToolbarHelp)}),
        Item(kStatusBar),
    };
}

// The Tools menu. Add to Favorites, Sort Items and Options appear only here, while the other
// commands are also on the tools toolbar.
std::vector<Entry> ToolsMenu() {
    return {
        Item(kWhatCanIMake),
        Separator(),
        Item(kAddToFavorites),
        Item(kAddRecipeToShoppingList),
        Item(kAddMenuToShoppingList),
        Item(kAddInventoryToShoppingList),
        Item(kSortItems),
        Separator(),
        Item(kUnitConversions),
        Item(kTimer),
        Separator(),
        Item(kOptions),
    };
}

// The Help menu. Help Back, Help Forward, Help File and What's This? are left out because they
// live on the help toolbar.
std::vector<Entry> HelpMenu() {
    return {
        Item(kHelpTopics),
        Separator(),
        Item(kHelpAbbreviations),
        Item(kHelpUnitsPerPound),
        Item(kHelpSeasonings),
        Item(kHelpSubstitutions),
        Separator(),
        Item(kInstallPocketPc),
        Item(kInstallPalm),
        Separator(),
        Item(kAbout),
    };
}

} // namespace

// Returns the table itself by reference, so callers may hold on to it for the life of the program.
const std::vector<CommandTable::Command>& CommandTable::Commands() {
    return kCommands;
}

// Searches the table linearly. It returns nullptr for an id with no entry, so a caller must check
// before reading the text or action name.
const CommandTable::Command* CommandTable::Find(int id) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(), [id](const Command& c) { return c.id == id; });
    return found != kCommands.end() ? &*found : nullptr;
}

const std::vector<CommandTable::MenuEntry>& CommandTable::MenuBar() {
    // Built on the first call and then kept, so every later call returns the same vector. C++ runs
    // this initialisation once even if first calls arrive together.
    static const std::vector<MenuEntry> menus = {
        Submenu("&File", FileMenu()),   Submenu("&Edit", EditMenu()), Submenu("&View", ViewMenu()),
        Submenu("&Tools", ToolsMenu()), Submenu("&Help", HelpMenu()),
    };
    return menus;
}

const std::vector<CommandTable::Accelerator>& CommandTable::Accelerators() {
    // The keys that really trigger commands. One id may have several keys (Redo, Copy, Cut), and
    // Return and Enter both view an item. Entries given KeyReach::NavigationPane carry that
    // narrower reach, and the rest keep Accelerator's default reach.
    static const std::vector<Accelerator> keys = {
        {kNew, "Ctrl+N"},
        {kOpen, "Ctrl+O"},
        {kSave, "Ctrl+S"},
        {kImport, "Ctrl+I"},
        {kExport, "Ctrl+E"},
        {kPrint, "Ctrl+P"},
        // The desktop's usual key to quit, beside the menu's E&xit.
        {kExit, "Ctrl+Q"},
        {kClose, "Ctrl+W"},
        {kUndo, "Ctrl+Z"},
        {kRedo, "Ctrl+Y"},
        {kRedo, "Ctrl+Shift+Z"},
        {kCopy, "Ctrl+C"},
        {kCopy, "Ctrl+Ins"},
        // The menu shows Ctrl+A for Select All, so the key works wherever the focus is.
        {kSelectAll, "Ctrl+A"},
        {kFind, "Ctrl+F"},
        {kFindNext, "F3"},
        {kDelete, "Ctrl+Del"},
        {kProperties, "Alt+Return"},
        {kRename, "F2"},
        {kViewItem, "Return", KeyReach::NavigationPane},
        {kViewItem, "Enter", KeyReach::NavigationPane},
        {kViewMenu, "Ctrl+M"},
        {kViewShoppingList, "Ctrl+L"},
        {kNewRecipe, "F10"},
        {kNewChapter, "F11"},
        {kNewBook, "F12"},
        {kNewMenu, "F9"},
        {kNewShoppingListItem, "F8"},
        {kNewInventoryItem, "F7"},
        {kOptions, "F4"},
        {kWebStop, "Esc"},
        {kWebRefresh, "F5"},
        {kWebBack, "Alt+Left"},
        {kWebForward, "Alt+Right"},
        {kCut, "Shift+Del"},
        {kCut, "Ctrl+X"},
        {kHelp, "F1"},
        {kContextHelp, "Shift+F1"},
        {kNextPane, "F6"},
        {kPreviousPane, "Shift+F6"},
    };
    return keys;
}

const std::array<CommandTable::Toolbar, 3>& CommandTable::Toolbars() {
    // Three bars, each with a title, an object name, the id that toggles it, and its buttons in
    // order. kSeparator stands between groups of buttons rather than naming a command.
    static const std::array<Toolbar, 3> bars = {{
        {"Savorbridge",
         "toolbarMain",
         kToolbarMain,
         {kOpen,
          kSave,
          kSeparator,
          kPrintPreview,
          kSeparator,
          kCopy,
          kDelete,
          kUndo,
          kRedo,
          kSeparator,
          kProperties,
          kViewItem,
          kNutrientInformation,
          kNutrientDatabase,
          kSeparator,
          kNewRecipe,
          kNewChapter,
          kNewBook,
          kNewMenu,
          kNewShoppingListItem}},
        {"Tools",
         "toolbarTools",
         kToolbarTools,
         {kWhatCanIMake, kUnitConversions, kTimer, kSeparator, kAddRecipeToShoppingList, kAddMenuToShoppingList,
          kAddInventoryToShoppingList}},
        {"Help",
         "toolbarHelp",
         kToolbarHelp,
         {kHelpBack, kHelpForward, kSeparator, kHelpTopics, kHelpFile, kSeparator, kContextHelp}},
    }};
    return bars;
}

std::string_view CommandTable::Label(std::string_view menuText) {
    // Takes the text before the first two-space pair, so "&Open...  Ctrl+O" gives "&Open...". With
    // no key, find returns npos and substr keeps the whole text, as for "Save &As...".
    return menuText.substr(0, menuText.find(kKeySeparator));
}

std::string_view CommandTable::KeyText(std::string_view menuText) {
    // Only the first two-space pair counts, and everything after it is the key.
    const std::size_t split = menuText.find(kKeySeparator);
    // "&Open...  Ctrl+O" gives "Ctrl+O", and a text with no pair, such as "Cu&t", gives an empty
    // view.
    return split == std::string_view::npos ? std::string_view{} : menuText.substr(split + kKeySeparator.size());
}

// Builds the tooltip from the label alone, dropping the shown key. "&Open...  Ctrl+O" becomes
// "Open", and "Cu&t" becomes "Cut".
std::string CommandTable::ToolTip(std::string_view menuText) {
    std::string tip;
    // Every & is dropped, wherever it stands in the label.
    for (const char c : Label(menuText)) {
        if (c != '&') {
            tip += c;
        }
    }
    // Removes every trailing dot, not only a three-dot ellipsis. A label made only of dots ends
    // empty, and the empty check stops the loop there.
    while (!tip.empty() && tip.back() == '.') {
        tip.pop_back();
    }
    return tip;
}
