// Finding the compiled help file, reading the list of topics and collecting the help ids of the sources.
#include "gui/help/HelpFileFixture.h"

#include "core/help/HelpTopics.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

std::filesystem::path CompiledHelpFile() {
    return SB_HELP_FILE;
}

std::vector<HelpTopicLine> ListedTopics() {
    std::ifstream in(std::filesystem::path(SB_SHIPPED_DATA_DIR) / "help" / "topics.txt");
    std::vector<HelpTopicLine> topics;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string id;
        std::string page;
        words >> id >> page;
        if (!id.empty() && std::isdigit(static_cast<unsigned char>(id.front())) != 0) {
            topics.push_back({std::stoi(id), page});
        }
    }
    return topics;
}

// Dialogs, property pages, wizard pages and panes name their template ids
// as constants ("kTemplateId", "kRecipeTemplate", "kWhatPage"); the numbers
// of resources lie between 600 and 2000.
std::vector<int> HelpIdsOfTheSources() {
    std::set<int> ids(HelpTopics::kFixed.begin(), HelpTopics::kFixed.end());
    const std::regex declared(R"(constexpr\s+int\s+k\w*(Template|Page)\w*\s*=\s*(\d+)\s*;)");
    const std::filesystem::path sources = std::filesystem::path(SB_SHIPPED_DATA_DIR).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") {
            continue;
        }
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it) {
            const int templateId = std::stoi((*it)[2].str());
            if (templateId >= 600 && templateId < 2000) {
                ids.insert(HelpTopics::ForTemplate(templateId));
            }
        }
    }
    return {ids.begin(), ids.end()};
}
