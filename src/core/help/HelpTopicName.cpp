// The paths inside the help file that a topic name may stand for.
#include "core/help/HelpTopicName.h"

#include <algorithm>

namespace {

// The split is on '/', and empty steps are dropped, so "//a///b/" gives {"a", "b"}. When find
// fails it returns npos, the min turns that into size, and start becomes size+1, which ends the
// loop after the last step.
std::vector<std::string_view> Steps(std::string_view name) {
    std::vector<std::string_view> steps;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (end > start) {
            steps.push_back(name.substr(start, end - start));
        }
        start = end + 1;
    }
    return steps;
}

bool Walkable(const std::vector<std::string_view>& steps) {
    if (steps.empty()) {
        return false;
    }
    for (std::string_view step : steps) {
        if (step == "." || step == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<std::string> HelpTopicName::ArchivePaths(std::string_view name) {
    std::string slashed(name);
    // Backslashes become slashes so that Windows-style names split the same way. The steps are
    // views into slashed, which lives until the function returns.
    for (char& c : slashed) {
        if (c == '\\') {
            c = '/';
        }
    }
    const std::vector<std::string_view> steps = Steps(slashed);
    if (!Walkable(steps)) {
        return {};
    }
    std::vector<std::string> paths;
    // "/home/me/help/recipes.htm" gives "/home/me/help/recipes.htm", then "/me/help/recipes.htm",
    // then "/help/recipes.htm", then "/recipes.htm".
    for (std::size_t first = 0; first < steps.size(); ++first) {
        std::string path;
        for (std::size_t i = first; i < steps.size(); ++i) {
            path += '/';
            path += steps[i];
        }
        paths.push_back(std::move(path));
    }
    return paths;
}
