// The folder chooser of the nutrient database's location, taking only a folder that passes the check.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class UserPrompts;

// The folder chooser of the nutrient database's location. The platform's
// chooser opens at the current folder; a folder chosen there is taken only
// when it passes the folder check (made first if the user agrees).
class CPathDialog {
public:
    static constexpr const char* kTitle = "USDA Nutrient Database Location";
    static constexpr const char* kText = "Select the folder that contains SBNutrient.csv and SBNutrient.xml.";

    CPathDialog(UserPrompts& prompts, std::filesystem::path current);

    // The folder chosen, or none when the user gave up or the folder was refused.
    std::optional<std::filesystem::path> Run();

private:
    UserPrompts& m_prompts;
    std::filesystem::path m_current;
};
