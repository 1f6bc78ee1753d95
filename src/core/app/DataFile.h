// One file of the data folder as a move of the folder sees it: its name, its label and what its owner does with it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// One file of the data folder (the menus, the two shopping lists, the
// inventory) as a move of the folder sees it. The owner of the data gives
// the hooks; the move decides which of them runs.
struct DataFile {
    // "SavorbridgeMenu.sbm"
    std::string fileName;
    // What the data-exists question calls it: "Menu Data", "Shopping List", ...
    std::string label;
    // Whether there is current data that an existing file would compete with.
    std::function<bool()> hasData;
    // The current data as its file holds it, written to the new folder.
    std::function<std::string()> bytes;
    // Combines the file at the path into the current data and saves the
    // result there; false when that failed (the owner told the user).
    std::function<bool(const std::filesystem::path&)> merge;
    // Gives up the current data for the file at the path; false when that
    // failed (the owner told the user).
    std::function<bool(const std::filesystem::path&)> open;
};
