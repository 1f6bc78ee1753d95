// Where a topic that "#STRINGS" names sits inside the help file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where a topic that "#STRINGS" names sits inside the help file. Names are
// relative to the file's root ("recipes.htm", "/recipes.htm"), except in files
// from chmcmd, which writes the full path the page had on the machine that
// compiled it ("/home/me/build/help/recipes.htm").
class HelpTopicName {
public:
    // The paths inside the file to try, in order: the name as it stands, then
    // with its leading folders dropped one at a time. Empty for a name that
    // cannot be a page (empty, or with a "." or ".." step).
    static std::vector<std::string> ArchivePaths(std::string_view name);
};
