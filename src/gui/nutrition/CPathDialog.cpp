// Choosing the nutrient database's folder through the platform's chooser and checking it.
#include "gui/nutrition/CPathDialog.h"

#include "core/nutrition/NutrientFolder.h"
#include "core/platform/UserPrompts.h"

CPathDialog::CPathDialog(UserPrompts& prompts, std::filesystem::path current)
    : m_prompts(prompts), m_current(std::move(current)) {}

// The platform's chooser has a title and no line of text, so the text that
// says what to look for follows the title.
std::optional<std::filesystem::path> CPathDialog::Run() {
    const auto chosen = m_prompts.ChooseFolder(std::string(kTitle) + " - " + kText, m_current);
    if (!chosen || !Nutrient::NutrientFolder::Check(*chosen, m_prompts)) {
        return std::nullopt;
    }
    return chosen;
}
