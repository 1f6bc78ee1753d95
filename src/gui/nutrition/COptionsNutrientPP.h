// The Options dialog's Nutrients page: the label on recipes, the nutrients loaded, and where the database lives.
#pragma once

#include "gui/dialogs/CGenericPP.h"

#include <map>
#include <string>

class CSettings;
class QCheckBox;
class QLineEdit;
class QListWidget;
class UserPrompts;

namespace Nutrient {
class Database;
}

// The "Nutrients" page: whether recipes show the Nutrition Facts label and
// keep their totals in the book, which nutrients are loaded from the food
// tables (water, fat and carbohydrate always), and the database's folder.
class COptionsNutrientPP : public CGenericPP {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 1052;

    COptionsNutrientPP(const Nutrient::Database& database, UserPrompts& prompts, QWidget* parent = nullptr);

    void Load(const CSettings& settings);
    void Apply(CSettings& settings) const;
    // False, after telling the user, when the folder typed cannot hold the database.
    bool Validate();

    // The ticks of the nutrient list, by nutrient id.
    std::map<int, bool> Choice() const;
    std::string Folder() const;
    // The folder the page was opened with.
    const std::string& LoadedFolder() const { return m_loadedFolder; }
    // BROWSE: the folder chooser; a checked folder replaces the text.
    void Browse();

private:
    void FillNutrients();
    void TidyFolder();

    const Nutrient::Database& m_database;
    UserPrompts& m_prompts;
    std::string m_loadedFolder;
    QCheckBox* m_show;
    QCheckBox* m_cache;
    QListWidget* m_nutrients;
    QLineEdit* m_folder;
};
