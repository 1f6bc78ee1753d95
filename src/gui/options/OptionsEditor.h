// The Options command: the settings copied into the pages, the dialog run, and what OK changes in the program.
#pragma once

#include "core/app/DataFile.h"
#include "core/settings/CSettings.h"
#include "gui/options/OptionsPage.h"

#include <functional>
#include <memory>
#include <vector>

class COptionsAppearancePP;
class COptionsDlg;
class COptionsSettings;
class COptionsStartup;
class COptionsUnit;
class CSavorbridgeDoc;
class NutritionOptions;
class Profile;
class QDialog;
class QString;
class QWidget;

// The Options command. The pages edit a copy of the settings (and the unit
// choices); only OK copies them back, and then does what the changes call
// for: the data files move to a new data folder, the search index goes when
// searching stops using it, and the display shows the current item again in
// the new styles and units. Cancel leaves everything as it was.
class OptionsEditor {
public:
    // How a modal dialog runs; tests answer them here.
    using DialogRunner = std::function<int(QDialog&)>;

    OptionsEditor(CSavorbridgeDoc& doc, Profile& profile, QWidget* parent, DialogRunner runner = {});
    ~OptionsEditor();
    OptionsEditor(const OptionsEditor&) = delete;
    OptionsEditor& operator=(const OptionsEditor&) = delete;

    // Opens the dialog on the page (negative: the page shown last); true when
    // the user confirmed, and then every change is in place.
    bool Run(int page);
    // Opens the dialog on the page with the caption (unknown: the page shown last).
    bool Run(const QString& caption);

    // The copy of the settings the pages edit, for the pages of other parts.
    CSettings& Values() { return m_values; }
    COptionsDlg& Dialog() const { return *m_dialog; }
    // A data file that moves with the data folder, after those added before
    // it. The menu file is there from the start.
    void AddDataFile(DataFile file) { m_dataFiles.push_back(std::move(file)); }

private:
    OptionsPage SettingsPage();
    OptionsPage StartupPage();
    OptionsPage AppearancePage();
    OptionsPage MenuDisplayPage();
    OptionsPage ShoppingPage();
    OptionsPage InventoryPage();
    OptionsPage UnitsPage();
    void Commit();
    void MoveDataFolder(const std::string& folder);
    std::string StoredWebHost() const;

    CSavorbridgeDoc& m_doc;
    Profile& m_profile;
    QWidget* m_parent;
    DialogRunner m_runner;
    CSettings m_values;
    std::string m_webHost;
    std::vector<DataFile> m_dataFiles;
    std::unique_ptr<COptionsDlg> m_dialog;
    // The nutrition pages, when there is a nutrient database.
    std::unique_ptr<NutritionOptions> m_nutrition;
};
