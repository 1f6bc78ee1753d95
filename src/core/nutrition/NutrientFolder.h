// Checking a folder chosen for the nutrient database, and making it when the user agrees.
#pragma once

#include <filesystem>

class UserPrompts;

namespace Nutrient {

// The folder the user chooses for the nutrient database: it must be a whole
// path of usable folder names; a folder that does not exist yet is made when
// the user agrees. Every refusal tells the user why.
class NutrientFolder {
public:
    // True when the folder can hold the database (made now if need be).
    static bool Check(const std::filesystem::path& folder, UserPrompts& prompts);
    // Whether the path could name a folder at all, before asking anything.
    static bool IsValid(const std::filesystem::path& folder);
};

} // namespace Nutrient
