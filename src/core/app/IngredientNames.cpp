// Loading and saving the ingredient name list, choosing its file, and adding a typed name.
#include "core/app/IngredientNames.h"

#include "core/platform/AtomicFile.h"
#include "core/platform/FileError.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

// Strips spaces, tabs, carriage returns and line feeds from both ends, so "  egg\r" gives "egg";
// an empty or all-blank line gives an empty string.
std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(" \t\r\n");
    // A non-blank character exists here, so last is never before first and the length is at least
    // 1.
    return line.substr(first, last - first + 1);
}

// The four-iterator form of std::equal is false for different lengths, so "egg" never matches
// "eggs"; bytes go through unsigned char so tolower stays defined for values above 127.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::vector<std::string> IngredientNames::Load(const std::filesystem::path& path) {
    std::vector<std::string> names;
    std::ifstream in(path);
    std::string line;
    // A file that cannot be opened reads as no lines, so it ends up with the built-in list below.
    while (std::getline(in, line)) {
        std::string name = Trimmed(line);
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    }
    // A file holding only blank lines also gives the built-in list, so the user never sees an
    // empty list.
    return names.empty() ? BuiltIn() : names;
}

bool IngredientNames::Save(const std::filesystem::path& path, const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        // Every name, the last included, ends with a newline; an empty list writes an empty file,
        // which Load then reads back as the built-in list.
        text += name + '\n';
    }
    try {
        AtomicFile::Write(path, text);
    } catch (const FileError&) {
        return false;
    }
    return true;
}

std::vector<std::string> IngredientNames::BuiltIn() {
    return {"butter", "buttermilk", "chicken", "corn starch", "egg",   "flour",   "garlic", "margarine", "milk",
            "oil",    "pepper",     "salt",    "shortening",  "sugar", "vanilla", "water",  "yeast"};
}

std::filesystem::path IngredientNames::FileToRead(const std::filesystem::path& programFolder,
                                                  const std::filesystem::path& dataFolder) {
    std::error_code error;
    // The error_code keeps a failed check from throwing; a file that cannot be checked counts as
    // absent and the program folder's list is read instead.
    if (!dataFolder.empty() && std::filesystem::is_regular_file(dataFolder / kFileName, error)) {
        return dataFolder / kFileName;
    }
    return programFolder / kFileName;
}

std::filesystem::path IngredientNames::FileToWrite(const std::filesystem::path& programFolder,
                                                   const std::filesystem::path& dataFolder) {
    // Nothing here checks that the folder or the file exists; writing may still fail in Save.
    return (dataFolder.empty() ? programFolder : dataFolder) / kFileName;
}

bool IngredientNames::AddName(std::vector<std::string>& names, const std::string& description) {
    // Without " -- ", find gives npos and substr keeps the whole text, so "flour -- sifted" and "
    // flour " both give "flour".
    const std::string name = Trimmed(description.substr(0, description.find(" -- ")));
    if (name.empty()) {
        return false;
    }
    const bool known =
        std::any_of(names.begin(), names.end(), [&](const std::string& own) { return SameIgnoringCase(own, name); });
    if (known) {
        return false;
    }
    names.push_back(name);
    return true;
}
