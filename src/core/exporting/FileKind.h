// The kind of a file by its name: the format bits and the data bits that export and import dispatch on.
#pragma once

#include <filesystem>

// Bits of a file kind: one format bit (or the native bit) and the data the
// file holds.
enum FileKindBit : int {
    kKindRecipes = 1,
    kKindMenus = 2,
    kKindShoppingList = 4,
    kKindInventory = 8,
    kKindPalm = 16,
    kKindNative = 32,
    kKindText = 256,
    kKindHtml = 512,
    kKindCsv = 1024,
    kKindRichText = 2048,
};

// The kind of path by its file name, compared in lower case. The extension is
// searched anywhere after the first character, so "list.txt.pdb" is a Palm
// database: the rows are tried in a fixed order and the first found wins.
int FileKind(const std::filesystem::path& path);
