// Building the Options dialog's pages over a copy of the settings, and putting the confirmed changes into effect.
#include "gui/options/OptionsEditor.h"

#include "core/app/DataFolderMove.h"
#include "core/app/KitchenDataFiles.h"
#include "core/app/UpgradeCheck.h"
#include "core/nutrition/Database.h"
#include "core/platform/Profile.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/dialogs/CDataExistsDlg.h"
#include "gui/lists/COptionsInventory.h"
#include "gui/lists/COptionsShoppingPP.h"
#include "gui/menus/COptionsMenu.h"
#include "gui/nutrition/NutritionOptions.h"
#include "gui/options/COptionsAppearancePP.h"
#include "gui/options/COptionsDlg.h"
#include "gui/options/COptionsSettings.h"
#include "gui/options/COptionsStartup.h"
#include "gui/options/COptionsUnit.h"

namespace {

constexpr const char* kWebHostKey = "Web Host";

} // namespace

OptionsEditor::OptionsEditor(CSavorbridgeDoc& doc, Profile& profile, QWidget* parent, DialogRunner runner)
    : m_doc(doc), m_profile(profile), m_parent(parent), m_runner(std::move(runner)), m_values(doc.Settings()),
      m_webHost(StoredWebHost()), m_dataFiles{doc.Menus().AsDataFile()},
      m_dialog(std::make_unique<COptionsDlg>(profile, parent)) {
    if (!m_runner) {
        m_runner = [](QDialog& dialog) { return dialog.exec(); };
    }
    for (DataFile& file : KitchenDataFiles::Describe(doc.Lists())) {
        AddDataFile(std::move(file));
    }
    // The pages in the order the list shows them. The pages of the other
    // parts join with one line each at their places:
    m_dialog->AddPage(SettingsPage());
    m_dialog->AddPage(StartupPage());
    if (Nutrient::Database::Global() != nullptr) {
        m_nutrition = std::make_unique<NutritionOptions>(doc, m_values);
        m_dialog->AddPage(m_nutrition->NutrientsPage());
        m_dialog->AddPage(m_nutrition->EquationsPage());
    }
    m_dialog->AddPage(AppearancePage());
    m_dialog->AddPage(MenuDisplayPage());
    m_dialog->AddPage(ShoppingPage());
    m_dialog->AddPage(InventoryPage());
    m_dialog->AddPage(UnitsPage());
}

OptionsEditor::~OptionsEditor() = default;

std::string OptionsEditor::StoredWebHost() const {
    return m_profile.GetString(CSettings::kSection, kWebHostKey, UpgradeCheck::kDefaultWebHost);
}

OptionsPage OptionsEditor::SettingsPage() {
    const auto view =
        m_values.m_viewIsHtml != 0 ? COptionsSettings::ViewKind::Html : COptionsSettings::ViewKind::RichText;
    auto* page = new COptionsSettings(view, m_doc.Prompts());
    // The rich-text view's "Clear Now" empties the view at once, before OK.
    QObject::connect(page, &COptionsSettings::clearViewRequested, &m_doc, [this] { m_doc.Display(nullptr); });
    return {"Settings", page,
            [this, page] {
                page->Load(m_values);
                page->SetWebHost(m_webHost);
            },
            [page] { return page->Validate(); },
            [this, page] {
                page->Apply(m_values);
                m_webHost = page->WebHost();
            }};
}

OptionsPage OptionsEditor::StartupPage() {
    auto* page = new COptionsStartup(m_doc.Prompts());
    return {"Startup", page, [this, page] { page->Load(m_values); }, [page] { return page->Validate(); },
            [this, page] { page->Apply(m_values); }};
}

OptionsPage OptionsEditor::AppearancePage() {
    auto* page = new COptionsAppearancePP(m_doc, m_values.m_viewIsHtml != 0);
    return {"Appearance", page, [this, page] { page->Load(m_values); }, {}, [this, page] { page->Apply(m_values); }};
}

// The Contents tree follows a change of "Menu in Contents" or of the range
// itself, once the settings are copied back.
OptionsPage OptionsEditor::MenuDisplayPage() {
    auto* page = new COptionsMenu(m_doc.Menus().All(), m_doc.Prompts());
    return {"Menu Display", page, [this, page] { page->Load(m_values); }, [page] { return page->Validate(); },
            [this, page] { page->Apply(m_values); }};
}

// The default list is read when the dialog opens, and written whenever OK
// is pressed.
OptionsPage OptionsEditor::ShoppingPage() {
    KitchenLists& lists = m_doc.Lists();
    auto* page = new COptionsShoppingPP(lists.Default().Rules(), m_doc.Settings());
    return {"Shopping",
            page,
            [&lists, page] {
                lists.EnsureListsLoaded();
                page->Load(lists.Default());
            },
            {},
            [&lists, page] {
                page->Apply(lists.Default());
                lists.SaveDefaultList();
            }};
}

// The inventory's options live in its own file, so they go straight to the
// inventory, like its categories: Apply runs only once every page accepted.
OptionsPage OptionsEditor::InventoryPage() {
    KitchenLists& lists = m_doc.Lists();
    auto* page = new COptionsInventory;
    return {COptionsInventory::kCaption,
            page,
            [&lists, page] { page->Load(lists.GetInventory()); },
            {},
            [&lists, page] { page->Apply(lists.GetInventory()); }};
}

// The unit choices go straight to the unit tables: Apply runs only once every
// page has accepted its input, so Cancel never reaches them.
OptionsPage OptionsEditor::UnitsPage() {
    auto* page = new COptionsUnit;
    return {
        "Units", page, [this, page] { page->Load(m_doc.Units()); }, {}, [this, page] { page->Apply(m_doc.Units()); }};
}

bool OptionsEditor::Run(int page) {
    m_dialog->Open(page);
    if (m_runner(*m_dialog) != QDialog::Accepted) {
        return false;
    }
    Commit();
    return true;
}

bool OptionsEditor::Run(const QString& caption) {
    return Run(m_dialog->FindPage(caption));
}

void OptionsEditor::Commit() {
    CSettings& settings = m_doc.Settings();
    const std::string oldFolder = settings.m_dataStoragePath;
    const std::string newFolder = m_values.m_dataStoragePath;
    // The folder changes only once the data files are safely there.
    m_values.m_dataStoragePath = oldFolder;
    settings = m_values;
    if (!DataFolderMove::SameFolder(newFolder, oldFolder)) {
        MoveDataFolder(newFolder);
    }
    if (m_webHost != StoredWebHost()) {
        m_profile.WriteString(CSettings::kSection, kWebHostKey, m_webHost);
    }
    if (m_nutrition) {
        m_nutrition->Commit();
    }
    emit m_doc.settingsChanged();
}

void OptionsEditor::MoveDataFolder(const std::string& folder) {
    auto ask = [this](const std::filesystem::path& file, const std::string& label) {
        CDataExistsDlg question(QString::fromStdString(file.string()), QString::fromStdString(label), m_parent);
        switch (m_runner(question)) {
        case CDataExistsDlg::kOverwrite:
            return DataFolderMove::Answer::Overwrite;
        case CDataExistsDlg::kOpen:
            return DataFolderMove::Answer::Open;
        default:
            // Closing the question without a choice loses nothing: both sets of data are kept.
            return DataFolderMove::Answer::Merge;
        }
    };
    if (DataFolderMove(m_dataFiles, ask, m_doc.Prompts()).MoveTo(folder)) {
        m_doc.Settings().m_dataStoragePath = folder;
    }
}
