// A page of the import wizard: What?, Where? or Finished, by its template id.
#include "gui/wizards/CImportWiz.h"

#include "core/app/WorkspaceBooks.h"
#include "core/importing/ImportOptions.h"
#include "core/platform/UserPrompts.h"
#include "gui/dialogs/CGenericPS.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>

namespace {

const std::array<ChoiceButtonText, CWizardPage::kChoiceCount> kWhatChoices = {{
    {"WIZ_RECIPE", "Recipes"},
    {"WIZ_MENU", "Menu Planning"},
    {"WIZ_SHOP", "Shopping List"},
    {"WIZ_INV", "Inventory"},
}};

const std::array<ChoiceButtonText, CWizardPage::kChoiceCount> kWhereChoices = {{
    {"WIZ_TEXT", "Text Files\n(.txt .csv)"},
    {"WIZ_WEB", "Web (.html)"},
    {"WIZ_PALM", "Palm OS Device"},
    {"WIZ_PPC", "PocketPC Device"},
}};

const char* PageHeading(int templateId) {
    switch (templateId) {
    case CImportWiz::kWhatPage:
        return " What type of data do you want to import?";
    case CImportWiz::kWherePage:
        return " Where do you want to import the data from?";
    default:
        return " Ready to import the data.";
    }
}

} // namespace

CImportWiz::CImportWiz(int templateId, ImportOptions& options, UserPrompts& prompts, QWidget* parent)
    : CWizardPage(templateId, WizardKind::Import, PageHeading(templateId), parent), m_options(options),
      m_prompts(prompts) {
    switch (templateId) {
    case kWhatPage:
        BuildWhat();
        break;
    case kWherePage:
        BuildWhere();
        break;
    default:
        BuildFinished();
        break;
    }
}

void CImportWiz::BuildWhat() {
    AddChoiceButtons(kWhatChoices);
    Disable(ImportOptions::MenuData, "Menu data is imported from a handheld; that arrives with the handheld import.");
    Disable(ImportOptions::ShoppingList, "Arrives with the shopping list.");
    Disable(ImportOptions::Inventory, "Arrives with the inventory.");
    connect(this, &CWizardPage::choiceMade, this, &CImportWiz::Choose);
}

void CImportWiz::BuildWhere() {
    AddChoiceButtons(kWhereChoices);
    Disable(ImportOptions::WebPage, "Web pages are not offered for import.");
    Disable(ImportOptions::PalmDevice, "Arrives with the handheld import.");
    Disable(ImportOptions::PocketPcDevice, "Arrives with the handheld import.");
    connect(this, &CWizardPage::choiceMade, this, &CImportWiz::Choose);
}

void CImportWiz::BuildFinished() {
    AddFinishedControls();
    PathLabel()->setText("Filename:");
    connect(this, &CWizardPage::browseRequested, this, [this] { ChooseFile(); });
    connect(this, &CWizardPage::pathEdited, this, [this](const QString& path) {
        m_options.path = path.toStdString();
        RefreshSummary();
    });
}

void CImportWiz::Disable(int choice, const QString& reason) {
    ChoiceButton(choice)->setEnabled(false);
    ChoiceButton(choice)->setToolTip(reason);
    ChoiceCaption(choice)->setEnabled(false);
    ChoiceCaption(choice)->setToolTip(reason);
}

// A choice moves on at once; in the import wizard it also forgets the file.
void CImportWiz::Choose(int choice) {
    if (TemplateId() == kWhatPage) {
        m_options.dataKind = choice;
    } else {
        m_options.source = choice;
    }
    m_options.path.clear();
    if (Sheet() != nullptr) {
        Sheet()->SetWizardButtons(Sheet()->WizardButtons() | CGenericPS::WizardNext);
        Sheet()->PressNext();
    }
}

void CImportWiz::OnSetActive() {
    CGenericPS* sheet = Sheet();
    if (TemplateId() == kFinishedPage) {
        PathEdit()->setText(QString::fromStdString(m_options.path));
        RefreshSummary();
        sheet->SetFinishText("Import");
        sheet->SetWizardButtons(CGenericPS::WizardBack | CGenericPS::WizardFinish);
        return;
    }
    const bool what = TemplateId() == kWhatPage;
    const int choice = what ? m_options.dataKind : m_options.source;
    SetChoice(choice >= 0 && ChoiceButton(choice)->isEnabled() ? choice : -1);
    const unsigned back = what ? 0U : static_cast<unsigned>(CGenericPS::WizardBack);
    sheet->SetWizardButtons(back | (Choice() >= 0 ? static_cast<unsigned>(CGenericPS::WizardNext) : 0U));
}

// From Where? a file is asked for at once when none is chosen yet.
int CImportWiz::OnWizardNext() {
    if (TemplateId() != kWherePage) {
        return 0;
    }
    if (m_options.path.empty()) {
        m_options.path = m_options.DefaultPath(std::filesystem::current_path().string());
        ChooseFile();
    }
    return kFinishedPage;
}

bool CImportWiz::OnWizardFinish() {
    if (TemplateId() == kFinishedPage) {
        m_options.path = PathEdit()->text().toStdString();
    }
    return !m_options.path.empty();
}

bool CImportWiz::ChooseFile() {
    const std::filesystem::path current(m_options.path);
    const auto chosen =
        m_prompts.ChooseFilesToOpen("Import", {WorkspaceBooks::TextImportFilter()}, current.parent_path(), false);
    if (chosen.empty()) {
        return false;
    }
    m_options.path = chosen.front().string();
    if (TemplateId() == kFinishedPage) {
        PathEdit()->setText(QString::fromStdString(m_options.path));
        RefreshSummary();
    }
    return true;
}

void CImportWiz::RefreshSummary() {
    Summary()->setPlainText(QString::fromStdString(m_options.Summary()).replace("\r\n", "\n"));
}
