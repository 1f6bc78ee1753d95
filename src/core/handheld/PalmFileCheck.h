// Checking a Palm database's type, creator and version before an import, with the user told why one is refused.
#pragma once

#include <filesystem>

class UserPrompts;

// The check the import makes of a handheld file before it reads it: the
// database type the data needs, this program's creator, and a version it
// understands. The user is told the first thing that is wrong.
class PalmFileCheck {
public:
    // The kinds of handheld data, numbered as the import wizard numbers them.
    enum DataKind { Recipes = 0, MenuData = 1, ShoppingList = 2, Inventory = 3 };

    static constexpr const char* kWrongType = "'%s' is not a valid Palm %s file.";
    static constexpr const char* kWrongCreator = "'%s' is not a Savorbridge Palm database file.";
    static constexpr const char* kWrongVersion =
        "The version of '%s' is not compatible with this version of Savorbridge.";
    static constexpr const char* kCannotOpen = "The file '%s' could not be opened.";

    // False, after an error message naming the file, when the import must not go on.
    static bool CheckPalmFile(const std::filesystem::path& path, DataKind kind, UserPrompts& prompts);
};
