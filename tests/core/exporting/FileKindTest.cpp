// Tests of classifying file names into the kind bits that export and import dispatch on.
#include "core/exporting/FileKind.h"

#include <gtest/gtest.h>

namespace {

TEST(FileKindTest, ClassifiesNamesByTheFirstExtensionFoundAndTheDataTheNameAnnounces) {
    struct Case {
        const char* path;
        int kind;
    };
    const Case cases[] = {
        {"/home/cook/Recipes.html", kKindHtml},
        {"Recipes.HTM", kKindHtml},
        {"Recipes.txt", kKindText},
        {"Recipes.rtf", kKindRichText},
        {"Recipes.DOC", kKindRichText},
        {"list.csv", kKindCsv},
        {"Recipes.mmf", kKindText | kKindRecipes},
        {"Recipes.mxp", kKindText | kKindRecipes},
        {"Family.rcp", kKindNative | kKindRecipes},
        {"SavorbridgeMenu.sbm", kKindNative | kKindMenus},
        {"SavorbridgeShoppingList.sbs", kKindNative | kKindShoppingList},
        {"SavorbridgeInventory.sbi", kKindNative | kKindInventory},
        {"notes.odt", kKindNative},
        {"README", kKindNative},
        // ".pdb" is searched first, wherever it stands in the name.
        {"list.txt.pdb", kKindPalm},
        {"Recipes.pdb.txt", kKindPalm},
        // The data kind comes from the base name, ignoring case.
        {"SavorbridgeShoppingList.csv", kKindCsv | kKindShoppingList},
        {"my_savorbridgemenu.html", kKindHtml | kKindMenus},
        {"SAVORBRIDGEINVENTORY.txt", kKindText | kKindInventory},
        {"Savorbridge_Menu.pdb", kKindPalm},
        // An extension must follow the first character of the name.
        {".txt", kKindNative},
        // Only the file name counts, not the folders above it.
        {"/data/x.txt/notes", kKindNative},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileKind(c.path), c.kind) << c.path;
    }
}

} // namespace
