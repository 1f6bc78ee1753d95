// The export wizard's page sequence, proposed file name, summary and export options.
#include "core/exporting/ExportWizardState.h"

#include "core/settings/CSettings.h"

#include <algorithm>
#include <filesystem>

namespace {

// Indexed by DataKind from Recipes (0) to Inventory (3). Every caller checks for NoData before
// indexing.
constexpr const char* kBaseNames[] = {"Recipes", "SavorbridgeMenu", "SavorbridgeShoppingList", "SavorbridgeInventory"};
// Indexed by DataKind. DefaultFileName reaches this array only for targets other than the word
// processor, Web and Palm.
constexpr const char* kHandheldExtensions[] = {".rcp", ".sbm", ".sbs", ".sbi"};
// Indexed by ExportOptions::Format, always after clamping to 0..2.
constexpr const char* kFormatExtensions[] = {".doc", ".rtf", ".txt"};
constexpr const char* kDataNames[] = {"selected recipes", "menu planning data", "the shopping list",
                                      "the inventory data"};
constexpr const char* kFormatNames[] = {"a Microsoft Word document (.doc)", "a rich text format file (.rtf)",
                                        "a simple text file (.txt)"};
// Indexed by TextLayout: FixedWidth, Delimited, Tables.
constexpr const char* kLayoutDetails[] = {"\r\n - Ingredient or other data is in fixed-width columns",
                                          "\r\n - Ingredient or other data is delimited with spaces or tabs",
                                          "\r\n - Ingredient or other data is in a tabular format"};

// "Ingredient Format" values 0 to 4 as the wizard's layout and separator.
ExportWizardState::TextLayout LayoutOfFormat(int ingredientFormat) {
    // Example: 0 becomes FixedWidth and 2 becomes Tables. 1, 3 and 4 all become Delimited, as does
    // any other value. The separator is left at its default.
    if (ingredientFormat == 0) {
        return ExportWizardState::FixedWidth;
    }
    return ingredientFormat == 2 ? ExportWizardState::Tables : ExportWizardState::Delimited;
}

// No comma goes before the first part. Example: {"A", "B"} gives "A, B"; an empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const auto& part : parts) {
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

} // namespace

// The stored day count is clamped to 1..1000, so a stored 0 becomes 1. Any nonzero stored flag
// reads as true.
ExportWizardState::ExportWizardState(const CSettings& settings)
    : textLayout(LayoutOfFormat(settings.m_ingredientFormat)), recipeLayout(settings.m_useAltRecipeFormat),
      menuStart(MenuDates::FromTime(settings.m_menuDisplayStart)),
      menuDays(std::clamp(settings.m_menuDisplayDays, 1, kMaxMenuDays)),
      menuShoppingList(settings.m_displayShoppingList != 0), menuRecipes(settings.m_displayMenuRecipes != 0) {}

// A last day at least a day after the new first day stays; an earlier one
// moves to keep the number of days.
void ExportWizardState::SetMenuFirstDay(const MenuDates::Date& first) {
    // The old last day must be read before menuStart changes, because MenuLastDay is derived from
    // menuStart. If the new first day is not at least one day before that old last day, the count
    // is kept and the last day moves with the first.
    const MenuDates::Date last = MenuLastDay();
    menuStart = first;
    if (MenuDates::DaysBetween(first, last) >= 1) {
        SetMenuDays(MenuDates::DaysBetween(first, last) + 1);
    }
}

// Going through SetMenuDays clamps the count. A last day on or before the first day gives at most
// one day, so the last day snaps back to the first.
void ExportWizardState::SetMenuLastDay(const MenuDates::Date& last) {
    SetMenuDays(MenuDates::DaysBetween(menuStart, last) + 1);
}

// Example: 0 becomes 1, and 5000 becomes 1000.
void ExportWizardState::SetMenuDays(int days) {
    menuDays = std::clamp(days, 1, kMaxMenuDays);
}

// The appendix is the bitwise OR of the two flags. With neither flag set it is kNothing.
MenuPageRequest ExportWizardState::MenuRequest() const {
    MenuPageRequest request;
    request.start = menuStart;
    request.days = menuDays;
    request.appendix = (menuShoppingList ? MenuAppendix::kShoppingList : MenuAppendix::kNothing) |
                       (menuRecipes ? MenuAppendix::kRecipes : MenuAppendix::kNothing);
    return request;
}

// Both inputs are capped first: Inventory is handled like ShoppingList, and PocketPc like Palm.
// NoData or NoTarget gives no pages. Example: recipes to Web gives which-recipes, how-HTML,
// finished; a list to Web gives only finished.
std::vector<int> ExportWizardState::PageSequence() const {
    const int row = std::min<int>(dataKind, ShoppingList);
    const int column = std::min<int>(target, Palm);
    if (row < 0 || column < 0) {
        return {};
    }
    if (column == Palm) {
        return row == Recipes ? std::vector<int>{kWhichBooksPage, kFinishedPage} : std::vector<int>{kFinishedPage};
    }
    const int how = column == WordProcessor ? kHowTextPage : kHowHtmlPage;
    switch (row) {
    case Recipes:
        return {kWhichRecipesPage, how, kFinishedPage};
    case MenuData:
        return {kWhichDaysPage, how, kFinishedPage};
    default:
        return column == WordProcessor ? std::vector<int>{kHowTextPage, kFinishedPage}
                                       : std::vector<int>{kFinishedPage};
    }
}

// Plain text with commas gives ".csv". Otherwise the format picks the extension, with the unset
// format -1 clamped to the first entry. Example: MenuData to PocketPc reaches the default branch
// and gives kBaseNames[1] plus ".sbm".
std::string ExportWizardState::DefaultFileName() const {
    if (dataKind == NoData || target == NoTarget) {
        return {};
    }
    const std::string base = kBaseNames[dataKind];
    switch (target) {
    case WordProcessor:
        if (format == static_cast<int>(ExportOptions::Format::PlainText) &&
            separator == ExportOptions::Separator::Commas) {
            return base + ".csv";
        }
        return base + kFormatExtensions[std::clamp(format, 0, 2)];
    case Web:
        return base + ".html";
    case Palm:
        return base + ".pdb";
    default:
        return base + kHandheldExtensions[dataKind];
    }
}

std::string ExportWizardState::Summary(const std::string& chosenPath,
                                       const std::vector<std::string>& markedBooks) const {
    if (dataKind == NoData || target == NoTarget) {
        return {};
    }
    // This is the same test as ExportsToFolder. The path is then a folder, so the line is labelled
    // "Location" instead of "File name".
    const bool handheldFolder = dataKind == Recipes && target >= Palm;
    std::string targetName;
    if (target == WordProcessor) {
        targetName = kFormatNames[std::clamp(format, 0, 2)];
    } else {
        // Every target other than the word processor and Web is named as one of the two handhelds.
        targetName = target == Web ? "an HTML file (web)" : target == Palm ? "a Palm OS device" : "a PocketPC device";
    }
    std::string text = "You have selected to export the following information from Savorbridge:\r\n - Export " +
                       std::string(kDataNames[dataKind]) + " to " + targetName + "\r\n - " +
                       (handheldFolder ? "Location" : "File name") + ": " + chosenPath;
    if (target == Web) {
        text += "\r\n - HTML title: " + titles[dataKind];
        // Frames apply only to recipes and menu data, by the same rule Options uses, so the
        // summary matches what is exported.
        const bool framed = useFrames && dataKind <= MenuData;
        text += framed ? "\r\n - Frames: " + tocFileName + ", " + dataFileName : std::string("\r\n - Not using frames");
    }
    // target <= Web means the word processor or Web; handhelds never get a recipe-layout line.
    if ((dataKind == Recipes || (dataKind == MenuData && menuRecipes)) && target <= Web) {
        text += recipeLayout == 0 ? "\r\n - Recipe instructions below the ingredients"
                                  : "\r\n - Recipe instructions next to the ingredients";
    }
    if (target == WordProcessor) {
        // textLayout indexes kLayoutDetails directly, since its values are 0..2.
        text += kLayoutDetails[textLayout];
    }
    if (dataKind == MenuData && target <= Web) {
        text +=
            "\r\n - Show menu from " + MenuDates::LongDate(menuStart) + " for " + std::to_string(menuDays) + " days";
        text += menuShoppingList ? "\r\n - Append the menu's shopping list" : "";
        text += menuRecipes ? "\r\n - Append the recipes used in the menu" : "";
    }
    // Only a recipe export lists the marked books; an empty list leaves the label with nothing
    // after it.
    if (dataKind == Recipes) {
        text += "\r\n - Export from these recipe books: " + Joined(markedBooks);
    }
    return text + HandheldNotes();
}

// Each note is added independently. The Palm note is skipped when the user is empty or
// kNoPalmUser.
std::string ExportWizardState::HandheldNotes() const {
    std::string notes;
    if (dataKind == ShoppingList && target >= Palm && inventoryWithList) {
        notes += "\r\nThe Inventory data will also be exported to the same location.";
    }
    if (target == PocketPc) {
        notes += "\r\n\r\nNOTE: See the help topics for more information on syncing data with a PocketPC device.";
    }
    if (target == Palm && !palmUser.empty() && palmUser != kNoPalmUser) {
        notes += "\r\n\r\nNOTE: Exporting to a Palm user will not always download the data to the device if the "
                 "Install Tool has not been used since the last HotSync.";
    }
    return notes;
}

// For a folder export, appending "" to the folder gives it a trailing separator. Otherwise the
// current file name is kept. When the path has no file name, either because it is empty or ends in
// a separator, the default name is used.
void ExportWizardState::MoveToFolder(const std::string& folder) {
    const std::filesystem::path base(folder);
    if (ExportsToFolder()) {
        path = (base / "").string();
        return;
    }
    const std::filesystem::path name = std::filesystem::path(path).filename();
    path = (base / (name.empty() ? std::filesystem::path(DefaultFileName()) : name)).string();
}

// This reverses LayoutOfFormat. FixedWidth gives 0 and Tables gives 2. Delimited is split by
// separator: tabs 1, commas 3, spaces 4.
int ExportWizardState::IngredientFormat() const {
    if (textLayout != Delimited) {
        return textLayout;
    }
    switch (separator) {
    case ExportOptions::Separator::Tabs:
        return 1;
    case ExportOptions::Separator::Commas:
        return 3;
    default:
        return 4;
    }
}

// The title falls back to kRecipesTitle when no data kind is chosen. Frames are kept only for
// recipes and menu data. The unset format -1 is clamped to the first format.
ExportOptions ExportWizardState::Options(const std::string& chosenPath) const {
    ExportOptions options;
    options.tocFileName = tocFileName;
    options.dataFileName = dataFileName;
    options.title = dataKind == NoData ? ExportOptions::kRecipesTitle : titles[dataKind];
    options.useFrames = useFrames && dataKind <= MenuData;
    options.recipeLayout = recipeLayout;
    options.textLayout = IngredientFormat();
    options.format = static_cast<ExportOptions::Format>(std::clamp(format, 0, 2));
    options.separator = separator;
    options.path = chosenPath;
    return options;
}

// Plain text cannot hold tables, so Tables drops to Delimited; the other layouts are kept.
// pathEdited is cleared with every format choice.
void ExportWizardState::ChooseFormat(ExportOptions::Format chosen) {
    format = static_cast<int>(chosen);
    if (chosen == ExportOptions::Format::PlainText && textLayout == Tables) {
        textLayout = Delimited;
    }
    pathEdited = false;
}

// A refusal sets Tabs rather than keeping the old separator. For the shopping list or inventory,
// commas force plain text through ChooseFormat, which also clears pathEdited. DefaultFileName then
// gives ".csv".
bool ExportWizardState::ChooseSeparator(ExportOptions::Separator chosen) {
    if (chosen != ExportOptions::Separator::Commas) {
        separator = chosen;
        return true;
    }
    if (dataKind == Recipes || dataKind == MenuData) {
        separator = ExportOptions::Separator::Tabs;
        return false;
    }
    separator = chosen;
    ChooseFormat(ExportOptions::Format::PlainText);
    return true;
}
