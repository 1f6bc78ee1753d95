// The folder check of the nutrient database's location: names that are usable, and making a missing folder.
#include "core/nutrition/NutrientFolder.h"

#include "core/platform/UserPrompts.h"

#include <system_error>

namespace Nutrient {

namespace {

std::string Filled(const char* pattern, const std::filesystem::path& folder) {
    std::string text(pattern);
    text.replace(text.find("%s"), 2, folder.string());
    return text;
}

// A name that begins or ends with a space or a full stop is almost always a
// slip of the keyboard, and "." or ".." is no folder of its own.
bool IsUsableName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    const auto odd = [](char c) { return c == ' ' || c == '\t' || c == '.'; };
    return !odd(name.front()) && !odd(name.back()) && name.find('"') == std::string::npos;
}

} // namespace

bool NutrientFolder::IsValid(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) {
        return false;
    }
    for (const auto& part : folder.relative_path()) {
        if (!part.empty() && !IsUsableName(part.string())) {
            return false;
        }
    }
    return true;
}

bool NutrientFolder::Check(const std::filesystem::path& folder, UserPrompts& prompts) {
    if (!IsValid(folder)) {
        prompts.Message(Filled("The folder:\n\n%s\n\nis invalid. Please reenter.", folder), PromptIcon::Warning);
        return false;
    }
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return true;
    }
    const auto answer =
        prompts.Ask(Filled("The folder:\n\n%s\n\ndoes not exist. Do you want the folder to be created?", folder),
                    PromptButtons::YesNo, PromptIcon::Question);
    if (answer != PromptAnswer::Yes) {
        return false;
    }
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        prompts.Message(Filled("The folder:\n\n%s\n\ncan not be created. Please double check.", folder),
                        PromptIcon::Warning);
        return false;
    }
    return true;
}

} // namespace Nutrient
