// The import wizard: its pages on a wizard sheet, the choices kept for the next run, the file to import.
#include "gui/wizards/ImportWizard.h"

#include "core/app/PalmDesktop.h"
#include "core/importing/HandheldImport.h"
#include "core/importing/ImportOptions.h"
#include "core/settings/CSettings.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/wizards/CImportWiz.h"

#include <QDialog>

namespace {

struct PageEntry {
    int templateId;
    const char* name;
};

constexpr std::array kPages = {
    PageEntry{CImportWiz::kWhatPage, "What?"},
    PageEntry{CImportWiz::kWherePage, "Where?"},
    PageEntry{CImportWiz::kFinishedPage, "Finished"},
    PageEntry{CImportWiz::kMergePage, "Merge"},
};

} // namespace

ImportWizard::ImportWizard(CSavorbridgeDoc& doc, Profile& profile, QWidget* parent, Runner runner)
    : m_doc(doc), m_profile(profile), m_parent(parent), m_runner(std::move(runner)) {}

ImportOptions& ImportWizard::Options() {
    static ImportOptions options;
    return options;
}

// A handheld's file is imported by the wizard itself, since a change on
// both sides takes it on to the Merge page; a text file is returned for the
// caller's import. The handheld's data goes with the wizard, whichever way
// it closes.
std::optional<std::filesystem::path> ImportWizard::Run() {
    // Where the inventory travels with the list, the handheld keeps it
    // itself; otherwise what was bought there is added here.
    Options().addCheckedOffToInventory = !m_doc.Lists().GetInventory().Options().transferWithShoppingList;
    HandheldImport handheld(m_doc, m_doc.Prompts());
    ImportWizardContext context{Options(), m_doc.Prompts(), handheld, PalmBackupFolder()};
    CGenericPS sheet(CImportWiz::kWhatPage, kTitle, m_profile, m_parent);
    sheet.setObjectName("importWizard");
    sheet.SetWizardMode();
    for (const PageEntry& entry : kPages) {
        auto* page = new CImportWiz(entry.templateId, context, &sheet);
        sheet.AddPage(page, QString(kTitle) + " - " + entry.name);
    }
    sheet.SetActivePage(0);
    if (m_runner(sheet) != QDialog::Accepted || Options().path.empty() || Options().IsFromHandheld()) {
        return std::nullopt;
    }
    return std::filesystem::path(Options().path);
}

// The saved Palm user, or the first one the Palm desktop has.
std::filesystem::path ImportWizard::PalmBackupFolder() const {
    const PalmDesktop desktop(m_profile);
    const std::string user = m_doc.Settings().m_palmUser.empty() || m_doc.Settings().m_palmUser == PalmDesktop::kNoUser
                                 ? desktop.FirstUser()
                                 : m_doc.Settings().m_palmUser;
    return desktop.PalmUserFolder(user, PalmDesktop::kBackup);
}
