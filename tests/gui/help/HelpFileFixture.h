// The compiled help file of the build, and the pages its list of topics names.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The help file the build compiled from data/help, and that folder's list of
// topics: what the program's help must open.
struct HelpTopicLine {
    int id;
    std::string page;
};

std::filesystem::path CompiledHelpFile();
// The pages of data/help/topics.txt that a help id opens.
std::vector<HelpTopicLine> ListedTopics();
// Every help id the program's sources can ask for: the fixed topics and, for
// each dialog, page and pane template id the sources declare, 131072 + it.
std::vector<int> HelpIdsOfTheSources();
