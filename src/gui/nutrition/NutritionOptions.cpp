// Building the nutrition option pages and putting their confirmed choices into the database and the recipes.
#include "gui/nutrition/NutritionOptions.h"

#include "core/model/CRecipeBook.h"
#include "core/nutrition/Database.h"
#include "core/nutrition/NutrientChoice.h"
#include "core/nutrition/RecipeNutrients.h"
#include "core/platform/UserPrompts.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/nutrition/COptionsEquationsPP.h"
#include "gui/nutrition/COptionsNutrientPP.h"

#include <filesystem>

namespace {

constexpr const char* kReplace =
    "The file 'SBNutrient.xml' already exists at\n  %s\n\nDo you want to replace it with the current data?";

} // namespace

NutritionOptions::NutritionOptions(CSavorbridgeDoc& doc, CSettings& values) : m_doc(doc), m_values(values) {}

OptionsPage NutritionOptions::NutrientsPage() {
    m_nutrients = new COptionsNutrientPP(*Nutrient::Database::Global(), m_doc.Prompts());
    auto* page = m_nutrients;
    return {"Nutrients", page, [this, page] { page->Load(m_values); }, [page] { return page->Validate(); },
            [this, page] { page->Apply(m_values); }};
}

OptionsPage NutritionOptions::EquationsPage() {
    m_equations = new COptionsEquationsPP(*Nutrient::Database::Global(), m_doc.Prompts());
    auto* page = m_equations;
    return {"Equations", page, [this, page] { page->Load(m_values); }, [page] { return page->Validate(); },
            [this, page] { page->Apply(m_values); }};
}

// The equations and load flags go in first: reading the database again saves
// them with it.
void NutritionOptions::Commit() {
    Nutrient::Database* database = Nutrient::Database::Global();
    if (database == nullptr || m_nutrients == nullptr || m_equations == nullptr) {
        return;
    }
    if (m_equations->Modified()) {
        database->MutableEquations() = m_equations->Equations();
    }
    const bool loadChanged = Nutrient::NutrientChoice::Apply(*database, m_nutrients->Choice());
    const bool moved = m_nutrients->Folder() != m_nutrients->LoadedFolder();
    if (loadChanged || moved) {
        ReadAgain(moved);
    }
    if (loadChanged || moved || m_equations->Modified()) {
        ClearRecipeTotals();
    }
}

// The database is saved into its folder and read again, from the chosen
// folder when there is one: newly loaded nutrients need the tables read.
void NutritionOptions::ReadAgain(bool moved) {
    Nutrient::Database& database = *Nutrient::Database::Global();
    const std::filesystem::path folder = moved ? std::filesystem::path(m_nutrients->Folder()) : database.Folder();
    if (moved && database.IsAvailable() && std::filesystem::exists(folder / Nutrient::Database::kDefinitionsFile)) {
        std::string question(kReplace);
        question.replace(question.find("%s"), 2, folder.string());
        if (m_doc.Prompts().Ask(question, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes) {
            database.SetFolder(folder);
        }
    }
    Nutrient::Database::ChangeFolder(folder);
}

void NutritionOptions::ClearRecipeTotals() {
    for (const auto& book : m_doc.Books().All()) {
        Nutrient::RecipeNutrients::ClearAll(*book);
    }
}
