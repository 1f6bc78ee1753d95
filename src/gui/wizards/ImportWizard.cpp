// The import wizard: its pages on a wizard sheet, the choices kept for the next run, the file to import.
#include "gui/wizards/ImportWizard.h"

#include "core/importing/ImportOptions.h"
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
};

} // namespace

ImportWizard::ImportWizard(CSavorbridgeDoc& doc, Profile& profile, QWidget* parent, Runner runner)
    : m_doc(doc), m_profile(profile), m_parent(parent), m_runner(std::move(runner)) {}

ImportOptions& ImportWizard::Options() {
    static ImportOptions options;
    return options;
}

std::optional<std::filesystem::path> ImportWizard::Run() {
    CGenericPS sheet(CImportWiz::kWhatPage, kTitle, m_profile, m_parent);
    sheet.setObjectName("importWizard");
    sheet.SetWizardMode();
    for (const PageEntry& entry : kPages) {
        auto* page = new CImportWiz(entry.templateId, Options(), m_doc.Prompts(), &sheet);
        sheet.AddPage(page, QString(kTitle) + " - " + entry.name);
    }
    sheet.SetActivePage(0);
    if (m_runner(sheet) != QDialog::Accepted || Options().path.empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(Options().path);
}
