// Putting the export wizard's pages into a wizard sheet.
#include "gui/wizards/ExportWizard.h"

#include "gui/dialogs/CGenericPS.h"

namespace {

// The sheet shows the pages in this order, and SetActivePage(0) below starts the wizard on What?.
constexpr int kPages[] = {ExportWizardState::kWhatPage,         ExportWizardState::kWherePage,
                          ExportWizardState::kWhichRecipesPage, ExportWizardState::kWhichBooksPage,
                          ExportWizardState::kWhichDaysPage,    ExportWizardState::kHowHtmlPage,
                          ExportWizardState::kHowTextPage,      ExportWizardState::kFinishedPage};

} // namespace

ExportWizard::ExportWizard(ExportWizardContext& context, Profile& profile, QWidget* parent)
    : m_sheet(std::make_unique<CGenericPS>(kSheetTemplate, CExportWiz::kSheetTitle, profile, parent)) {
    m_sheet->setObjectName("exportWizard");
    m_sheet->SetWizardMode();
    for (const int templateId : kPages) {
        // Each page's tab caption is the sheet title, a dash and the page's own name.
        auto* page = new CExportWiz(templateId, context);
        m_sheet->AddPage(page, QString(CExportWiz::kSheetTitle) + " - " + CExportWiz::PageName(templateId));
    }
    m_sheet->SetActivePage(0);
}

ExportWizard::~ExportWizard() = default;

// Returns null for a template id the sheet does not hold; the cast holds because the constructor
// adds only CExportWiz pages.
CExportWiz* ExportWizard::Page(int templateId) const {
    const int index = m_sheet->FindPage(templateId);
    return index < 0 ? nullptr : static_cast<CExportWiz*>(m_sheet->Page(index));
}
