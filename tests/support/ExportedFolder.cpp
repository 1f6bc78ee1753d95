// Listing an exported folder and checking that every link of its pages resolves inside it.
#include "support/ExportedFolder.h"

#include "core/platform/AtomicFile.h"

#include <regex>

namespace {

// What follows "file#" in an address, and the file; the file is the page
// itself when the address starts with "#".
std::pair<std::string, std::string> SplitAddress(const std::string& address, const std::string& page) {
    // Splits at the first '#': "list.html#r12" gives ("list.html", "r12"), "#top" on page
    // "index.html" gives ("index.html", "top"), and "list.html" with no '#' takes the whole
    // address as the file and an empty anchor.
    const auto hash = address.find('#');
    std::string file = address.substr(0, hash);
    std::string anchor = hash == std::string::npos ? "" : address.substr(hash + 1);
    return {file.empty() ? page : file, anchor};
}

} // namespace

// Lists only the folder's own entries, not those of subfolders, though a subfolder's own name is
// included.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::vector<std::string> BrokenLinks(const std::filesystem::path& folder) {
    // Captures only double-quoted href or src values; the attribute name matches in any case.
    static const std::regex address(R"re((?:href|src)="([^"]*)")re", std::regex::icase);
    std::vector<std::string> broken;
    for (const std::string& page : FilesIn(folder)) {
        if (std::filesystem::path(page).extension() != ".html") {
            continue;
        }
        const std::string html = AtomicFile::Read(folder / page);
        for (std::sregex_iterator it(html.begin(), html.end(), address), end; it != end; ++it) {
            const std::string link = (*it)[1];
            const auto [file, anchor] = SplitAddress(link, page);
            const bool inFolder = file.find('/') == std::string::npos && file.find(':') == std::string::npos;
            const bool exists = inFolder && std::filesystem::is_regular_file(folder / file);
            const bool anchored =
                anchor.empty() ||
                (exists && AtomicFile::Read(folder / file).find("<a name=\"" + anchor + "\">") != std::string::npos);
            if (!exists || !anchored) {
                broken.push_back(page + ": " + link);
            }
        }
    }
    return broken;
}
