// The import wizard's choices, kept from one run of the wizard to the next, and the summary they make.
#pragma once

#include <string>

// The import wizard's choices. The program keeps one record for its whole
// run, so the wizard opens with the user's last choices.
struct ImportOptions {
    enum DataKind { NoKind = -1, Recipes = 0, MenuData = 1, ShoppingList = 2, Inventory = 3 };
    enum DataSource { NoSource = -1, TextFile = 0, WebPage = 1, PalmDevice = 2, PocketPcDevice = 3 };
    enum TextFormat { NotChosen = -1, FixedWidth = 0, Delimited = 1, Automatic = 2 };
    enum Separator { Spaces = 0, Tabs = 1, Commas = 2 };

    int dataKind = NoKind;
    int source = NoSource;
    std::string path;
    int textFormat = NotChosen;
    int separator = Tabs;
    std::string columnWidths = "3,8,8,*";
    bool addCheckedOffToInventory = false;

    // "You have selected to import recipes from <path>." and what follows
    // for the kind and the source, as the Finished page shows it.
    std::string Summary() const;
    bool IsFromHandheld() const { return source == PalmDevice || source == PocketPcDevice; }
    // "Recipes" with ".txt" for a text file, in the given folder.
    std::string DefaultPath(const std::string& folder) const;
};
