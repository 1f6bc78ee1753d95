// A page of the import wizard: What?, Where?, Finished or Merge, by its template id.
#include "gui/wizards/CImportWiz.h"

#include "core/app/WorkspaceBooks.h"
#include "core/importing/HandheldImport.h"
#include "core/importing/ImportOptions.h"
#include "core/platform/UserPrompts.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/wizards/MergeRowModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <filesystem>

namespace {

// The button index is what Choose stores as dataKind, and KindIndex uses the same index into the
// file name tables below, so the order here must match those tables.
const std::array<ChoiceButtonText, CWizardPage::kChoiceCount> kWhatChoices = {{
    {"WIZ_RECIPE", "Recipes"},
    {"WIZ_MENU", "Menu Planning"},
    {"WIZ_SHOP", "Shopping List"},
    {"WIZ_INV", "Inventory"},
}};

// Buttons are looked up by the ImportOptions source values, since Disable and ShowSources pass
// TextFile and WebPage as button indexes, so each entry's position must equal its source value.
const std::array<ChoiceButtonText, CWizardPage::kChoiceCount> kWhereChoices = {{
    {"WIZ_TEXT", "Text Files\n(.txt .csv)"},
    {"WIZ_WEB", "Web (.html)"},
    {"WIZ_PALM", "Palm OS Device"},
    {"WIZ_PPC", "PocketPC Device"},
}};

// The merge choices in the order of their marks: Merge, Replace, Ignore, Delete.
constexpr std::array<const char*, 4> kMergeTexts = {
    "Merge - combine the data", "Replace - remove and replace with the imported data",
    "Ignore - keep the existing data", "Delete - remove the existing data"};

// The Palm desktop's names of the side data differ from the desktop's own files.
constexpr std::array<const char*, 4> kPalmBaseNames = {"Recipes", "Savorbridge_Menu", "Savorbridge_Shopping_List",
                                                       "Savorbridge_Inventory"};
// PocketPC file names in the current directory, paired by index with kPocketPcExtensions; data
// kind 2 (Shopping List) gives SavorbridgeShoppingList.sbs.
constexpr std::array<const char*, 4> kBaseNames = {"Recipes", "SavorbridgeMenu", "SavorbridgeShoppingList",
                                                   "SavorbridgeInventory"};
constexpr std::array<const char*, 4> kPocketPcExtensions = {".rcp", ".sbm", ".sbs", ".sbi"};

// Any id other than What?, Where? or Merge, including the Finished page, gets the "Ready" heading.
const char* PageHeading(int templateId) {
    switch (templateId) {
    case CImportWiz::kWhatPage:
        return " What type of data do you want to import?";
    case CImportWiz::kWherePage:
        return " Where do you want to import the data from?";
    case CImportWiz::kMergePage:
        return " The imported data needs to be merged.";
    default:
        return " Ready to import the data.";
    }
}

// Turns a data kind into a safe index for the name tables: 0 to 3 pass through, and anything else
// falls back to 0, the Recipes names; for example -1 gives 0 and 5 gives 0.
std::size_t KindIndex(int dataKind) {
    return dataKind >= 0 && dataKind < 4 ? static_cast<std::size_t>(dataKind) : 0;
}

} // namespace

// The page holds references to the shared options and prompts, so every page of one run reads and
// writes the same ImportOptions. Any id other than What?, Where? or Merge builds the Finished
// page.
CImportWiz::CImportWiz(int templateId, ImportWizardContext& context, QWidget* parent)
    : CWizardPage(templateId, WizardKind::Import, PageHeading(templateId), parent), m_context(context),
      m_options(context.options), m_prompts(context.prompts) {
    switch (templateId) {
    case kWhatPage:
        BuildWhat();
        break;
    case kWherePage:
        BuildWhere();
        break;
    case kMergePage:
        BuildMerge();
        break;
    default:
        BuildFinished();
        break;
    }
}

void CImportWiz::BuildWhat() {
    AddChoiceButtons(kWhatChoices);
    connect(this, &CWizardPage::choiceMade, this, &CImportWiz::Choose);
}

void CImportWiz::BuildWhere() {
    AddChoiceButtons(kWhereChoices);
    // ShowSources changes only the Text button, so the Web button stays disabled with this tooltip
    // every time the page is shown.
    Disable(ImportOptions::WebPage, "Web pages are not offered for import.");
    connect(this, &CWizardPage::choiceMade, this, &CImportWiz::Choose);
}

void CImportWiz::BuildFinished() {
    AddFinishedControls();
    PathLabel()->setText("Filename:");
    // Inserted at position 1, after the first widget that AddFinishedControls placed. Ticking it
    // writes to the shared options at once, and OnSetActive decides whether it is visible.
    m_addCheckedOff = new QCheckBox("Add checked-off items to the Inventory", ContentArea());
    m_addCheckedOff->setObjectName("addCheckedOff");
    auto* layout = static_cast<QVBoxLayout*>(ContentArea()->layout());
    layout->insertWidget(1, m_addCheckedOff);
    connect(m_addCheckedOff, &QCheckBox::toggled, this, [this](bool on) { m_options.addCheckedOffToInventory = on; });
    connect(this, &CWizardPage::browseRequested, this, [this] { ChooseFile(); });
    // Every edit of the path field updates the options, so the summary follows the typed path.
    connect(this, &CWizardPage::pathEdited, this, [this](const QString& path) {
        m_options.path = path.toStdString();
        RefreshSummary();
    });
}

// The button ids 0 to 3 are cast to HandheldImport::MergeChoice later, so kMergeTexts must follow
// that enum's order.
void CImportWiz::BuildMerge() {
    auto* layout = static_cast<QVBoxLayout*>(ContentArea()->layout());
    layout->addWidget(new QLabel("These items have been modified on the PDA and PC.", ContentArea()));
    m_mergeRows = new MergeRowModel(m_context.handheld, this);
    m_mergeList = new QListView(ContentArea());
    m_mergeList->setObjectName("mergeList");
    m_mergeList->setModel(m_mergeRows);
    m_mergeList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_mergeList, 1);
    m_mergeChoices = new QButtonGroup(this);
    for (std::size_t i = 0; i < kMergeTexts.size(); ++i) {
        auto* radio = new QRadioButton(kMergeTexts[i], ContentArea());
        radio->setObjectName(QString("mergeChoice%1").arg(i));
        m_mergeChoices->addButton(radio, static_cast<int>(i));
        layout->addWidget(radio);
    }
    // Both a new current row and a changed selection refresh which radio buttons are enabled and
    // checked.
    connect(m_mergeList->selectionModel(), &QItemSelectionModel::currentChanged, this, &CImportWiz::ShowRowChoices);
    connect(m_mergeList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CImportWiz::ShowRowChoices);
    connect(m_mergeChoices, &QButtonGroup::idClicked, this, &CImportWiz::ChooseMark);
}

// The button and its caption are disabled together and get the same tooltip, so hovering over
// either one explains why.
void CImportWiz::Disable(int choice, const QString& reason) {
    ChoiceButton(choice)->setEnabled(false);
    ChoiceButton(choice)->setToolTip(reason);
    ChoiceCaption(choice)->setEnabled(false);
    ChoiceCaption(choice)->setToolTip(reason);
}

// Text files hold recipes only here: menu data has no text form, and the
// lists come from a handheld. A text choice the kind cannot take is cleared.
void CImportWiz::ShowSources() {
    // Only Recipes, or no kind yet, may use text files. Menu data gets kMenuTextTip and every
    // other kind gets kListTextTip.
    const bool text = m_options.dataKind == ImportOptions::Recipes || m_options.dataKind == ImportOptions::NoKind;
    const QString tip = m_options.dataKind == ImportOptions::MenuData ? kMenuTextTip : kListTextTip;
    for (QWidget* control : std::initializer_list<QWidget*>{ChoiceButton(ImportOptions::TextFile),
                                                            ChoiceCaption(ImportOptions::TextFile)}) {
        control->setEnabled(text);
        control->setToolTip(text ? QString() : tip);
    }
    // Clears a text source that the current kind cannot use, so no later step works with a source
    // the user can no longer pick.
    if (!text && m_options.source == ImportOptions::TextFile) {
        m_options.source = ImportOptions::NoSource;
    }
}

// A choice moves on at once; in the import wizard it also forgets the file.
void CImportWiz::Choose(int choice) {
    // The same slot serves both choice pages; the template id decides whether the kind or the
    // source is stored.
    if (TemplateId() == kWhatPage) {
        m_options.dataKind = choice;
    } else {
        m_options.source = choice;
    }
    // Clearing the path makes OnWizardNext work out a new default file for the new kind or source.
    m_options.path.clear();
    // Next is turned on before PressNext is called, so the sheet moves on as soon as a choice is
    // clicked.
    if (Sheet() != nullptr) {
        Sheet()->SetWizardButtons(Sheet()->WizardButtons() | CGenericPS::WizardNext);
        Sheet()->PressNext();
    }
}

void CImportWiz::OnSetActive() {
    CGenericPS* sheet = Sheet();
    if (TemplateId() == kMergePage) {
        ShowMerge();
        sheet->SetFinishText("Import");
        sheet->SetWizardButtons(CGenericPS::WizardBack | CGenericPS::WizardFinish);
        return;
    }
    if (TemplateId() == kFinishedPage) {
        // Coming to Finished, including by Back from Merge, releases any merge state the handheld
        // import still holds.
        m_context.handheld.LeaveMergePage();
        PathEdit()->setText(QString::fromStdString(m_options.path));
        // The checkbox is offered only when a shopping list comes from a handheld device.
        m_addCheckedOff->setVisible(FromHandheld() && m_options.dataKind == ImportOptions::ShoppingList);
        m_addCheckedOff->setChecked(m_options.addCheckedOffToInventory);
        RefreshSummary();
        sheet->SetFinishText("Import");
        sheet->SetWizardButtons(CGenericPS::WizardBack | CGenericPS::WizardFinish);
        return;
    }
    const bool what = TemplateId() == kWhatPage;
    if (!what) {
        ShowSources();
    }
    const int choice = what ? m_options.dataKind : m_options.source;
    // Shows the earlier choice again only if its button is still enabled; for example, menu data
    // after a text source shows nothing chosen, because ShowSources cleared the source.
    SetChoice(choice >= 0 && ChoiceButton(choice)->isEnabled() ? choice : -1);
    // What? has no Back button, and Next stays off until a choice is shown.
    const unsigned back = what ? 0U : static_cast<unsigned>(CGenericPS::WizardBack);
    sheet->SetWizardButtons(back | (Choice() >= 0 ? static_cast<unsigned>(CGenericPS::WizardNext) : 0U));
}

// From Where? a file is asked for at once when none is chosen yet.
int CImportWiz::OnWizardNext() {
    // Only Where? names the next page; every other page returns 0.
    if (TemplateId() != kWherePage) {
        return 0;
    }
    // The path is empty after any choice because Choose clears it. The default path is filled in
    // and the file dialog opens; if the user cancels, the default path stays and the wizard still
    // moves to Finished.
    if (m_options.path.empty()) {
        m_options.path = DefaultPath();
        ChooseFile();
    }
    return kFinishedPage;
}

// Going back from the Merge page lets the handheld's data go; nothing was imported.
int CImportWiz::OnWizardBack() {
    if (TemplateId() == kMergePage) {
        m_context.handheld.LeaveMergePage();
        return kFinishedPage;
    }
    // Finished goes back to Where?; the other pages return 0.
    return TemplateId() == kFinishedPage ? kWherePage : 0;
}

// On Merge, Finish hands the rows' marks to the handheld import and closes the wizard. Elsewhere
// an empty path refuses Finish, a text source closes without reading anything here, and a handheld
// source is read now.
bool CImportWiz::OnWizardFinish() {
    if (TemplateId() == kMergePage) {
        m_context.handheld.FinishMergePage();
        return true;
    }
    if (TemplateId() == kFinishedPage) {
        m_options.path = PathEdit()->text().toStdString();
    }
    if (m_options.path.empty()) {
        return false;
    }
    return !FromHandheld() || RunHandheldImport();
}

bool CImportWiz::FromHandheld() const {
    return m_options.source == ImportOptions::PalmDevice || m_options.source == ImportOptions::PocketPcDevice;
}

// The handheld's file is read now; a change on both sides moves on to the
// Merge page instead of closing the wizard.
bool CImportWiz::RunHandheldImport() {
    switch (m_context.handheld.ImportFromHandheld(m_options)) {
    case HandheldImport::Step::Finished:
        return true;
    // The wizard stays open and switches to the Merge page; the import finishes from that page's
    // Finish.
    case HandheldImport::Step::MergePage:
        Sheet()->SetActivePage(Sheet()->FindPage(kMergePage));
        return false;
    // Any other step keeps the wizard open on the Finished page.
    default:
        return false;
    }
}

// A Palm device with data kind 1 gives palmBackupFolder/Savorbridge_Menu.pdb. Text sources take
// their default from ImportOptions, based on the current directory.
std::string CImportWiz::DefaultPath() const {
    if (!FromHandheld()) {
        return m_options.DefaultPath(std::filesystem::current_path().string());
    }
    const std::size_t kind = KindIndex(m_options.dataKind);
    if (m_options.source == ImportOptions::PalmDevice) {
        return (m_context.palmBackupFolder / (std::string(kPalmBaseNames[kind]) + ".pdb")).string();
    }
    return (std::filesystem::current_path() / (std::string(kBaseNames[kind]) + kPocketPcExtensions[kind])).string();
}

// For a handheld the filter is built from the current extension: ".pdb" gives "pdb Files (*.pdb)",
// because substr(1) drops the dot, and an empty extension gives " Files (*)". The dialog opens in
// the folder of the current path. If it is cancelled, false is returned and the path is left
// unchanged.
bool CImportWiz::ChooseFile() {
    const std::filesystem::path current(m_options.path);
    const std::string extension = current.extension().string();
    const std::string filter =
        FromHandheld() ? extension.substr(std::min<std::size_t>(1, extension.size())) + " Files (*" + extension + ")"
                       : WorkspaceBooks::TextImportFilter();
    const auto chosen = m_prompts.ChooseFilesToOpen("Import", {filter}, current.parent_path(), false);
    if (chosen.empty()) {
        return false;
    }
    m_options.path = chosen.front().string();
    // Only the Finished page has a path field to update.
    if (TemplateId() == kFinishedPage) {
        PathEdit()->setText(QString::fromStdString(m_options.path));
        RefreshSummary();
    }
    return true;
}

void CImportWiz::RefreshSummary() {
    // Windows line endings in the summary are changed to plain newlines before display.
    Summary()->setPlainText(QString::fromStdString(m_options.Summary()).replace("\r\n", "\n"));
}

// The page opens with the first row selected; the one row of menu data or a
// list stands marked Merge.
void CImportWiz::ShowMerge() {
    // The rows are reloaded each time the page is shown, so they reflect the handheld's current
    // data.
    m_mergeRows->Reload();
    if (m_mergeRows->rowCount() > 0) {
        m_mergeList->setCurrentIndex(m_mergeRows->index(0));
    }
    ShowRowChoices();
}

// The radio buttons show the focused row's mark and offer what it allows.
void CImportWiz::ShowRowChoices() {
    // With no valid current row every button is disabled. Otherwise each button is enabled only if
    // the row allows that choice, and the row's mark is checked.
    const QModelIndex current = m_mergeList->currentIndex();
    for (QAbstractButton* button : m_mergeChoices->buttons()) {
        const auto choice = static_cast<HandheldImport::MergeChoice>(m_mergeChoices->id(button));
        button->setEnabled(current.isValid() && m_mergeRows->Allows(current.row(), choice));
    }
    if (current.isValid()) {
        m_mergeChoices->button(static_cast<int>(m_mergeRows->Mark(current.row())))->setChecked(true);
    }
}

// The mark goes to every selected row and then to the current row, which may not be part of the
// selection.
void CImportWiz::ChooseMark(int choice) {
    const auto mark = static_cast<HandheldImport::MergeChoice>(choice);
    for (const QModelIndex& row : m_mergeList->selectionModel()->selectedRows()) {
        m_mergeRows->SetMark(row.row(), mark);
    }
    m_mergeRows->SetMark(m_mergeList->currentIndex().row(), mark);
}
