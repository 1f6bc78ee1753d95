// Classifying a file name by the first known extension found in it, and the data its base name announces.
#include "core/exporting/FileKind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace {

struct KindRow {
    std::string_view extension;
    int kind;
    bool takesDataKind;
};

constexpr std::array kRows = {
    KindRow{".pdb", kKindPalm, true},
    KindRow{".txt", kKindText, true},
    KindRow{".htm", kKindHtml, true},
    KindRow{".csv", kKindCsv, true},
    KindRow{".rtf", kKindRichText, true},
    KindRow{".doc", kKindRichText, true},
    KindRow{".mxp", kKindText | kKindRecipes, false},
    KindRow{".mmf", kKindText | kKindRecipes, false},
    KindRow{".rcp", kKindNative | kKindRecipes, false},
    KindRow{".sbs", kKindNative | kKindShoppingList, false},
    KindRow{".sbm", kKindNative | kKindMenus, false},
    KindRow{".sbi", kKindNative | kKindInventory, false},
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The shopping list is tried before the menu, so a name holding both words
// counts as a shopping list.
int DataKindOfName(const std::string& lowerName) {
    if (lowerName.find("savorbridgeshoppinglist") != std::string::npos) {
        return kKindShoppingList;
    }
    if (lowerName.find("savorbridgemenu") != std::string::npos) {
        return kKindMenus;
    }
    if (lowerName.find("savorbridgeinventory") != std::string::npos) {
        return kKindInventory;
    }
    return 0;
}

} // namespace

int FileKind(const std::filesystem::path& path) {
    const std::string name = Lower(path.filename().string());
    for (const auto& row : kRows) {
        const auto found = name.find(row.extension, 1);
        if (found == std::string::npos) {
            continue;
        }
        return row.takesDataKind ? row.kind | DataKindOfName(name) : row.kind;
    }
    return kKindNative;
}
