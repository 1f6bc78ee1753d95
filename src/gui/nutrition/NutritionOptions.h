// The Options dialog's two nutrition pages and what their confirmed changes do to the database and the recipes.
#pragma once

#include "gui/options/OptionsPage.h"

class COptionsEquationsPP;
class COptionsNutrientPP;
class CSavorbridgeDoc;
class CSettings;

// The "Nutrients" and "Equations" pages of the Options dialog, and what OK
// does with them once every page accepted its input: the load flags and the
// equations go into the database, a new folder makes the database be saved
// and read again from there (after asking whether to replace the data the
// folder holds), and recipes drop totals that no longer hold.
class NutritionOptions {
public:
    // values is the copy of the settings the dialog's pages edit.
    NutritionOptions(CSavorbridgeDoc& doc, CSettings& values);

    OptionsPage NutrientsPage();
    OptionsPage EquationsPage();

    // After OK: the database changed as the pages say.
    void Commit();

private:
    void ReadAgain(bool moved);
    void ClearRecipeTotals();

    CSavorbridgeDoc& m_doc;
    CSettings& m_values;
    COptionsNutrientPP* m_nutrients = nullptr;
    COptionsEquationsPP* m_equations = nullptr;
};
