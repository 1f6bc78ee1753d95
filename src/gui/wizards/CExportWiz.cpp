// The export wizard's pages: the choices of What? and Where?, the tree of Which?, the How? pages and Finished.
#include "gui/wizards/CExportWiz.h"

#include "core/app/PalmDesktop.h"
#include "core/exporting/ExportMarks.h"
#include "core/model/CRecipeBook.h"
#include "core/platform/MessageText.h"
#include "core/platform/UserPrompts.h"
#include "gui/dialogs/CGenericPS.h"
#include "gui/wizards/ExportBookListModel.h"
#include "gui/wizards/ExportTreeModel.h"
#include "gui/wizards/MenuDaysChoice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace {

using State = ExportWizardState;

// This holds one row per wizard page: the page's template id, the short name PageName returns, and
// the heading shown at the top of the page.
struct PageText {
    int templateId;
    const char* name;
    const char* heading;
};

// The Finished page's row stands last: it answers for any other id.
constexpr PageText kPageTexts[] = {
    {State::kWhatPage, "What?", " What do you want to export?"},
    {State::kWherePage, "Where?", " Where do you want to export the data to?"},
    {State::kWhichRecipesPage, "Which?", " Which recipes do you want to export?"},
    {State::kWhichBooksPage, "Which?", " Which recipe books do you want to export?"},
    {State::kWhichDaysPage, "Which?", " Which days' menu do you want to export?"},
    {State::kHowHtmlPage, "How?", " How do you want to export the data?"},
    {State::kHowTextPage, "How?", " How do you want to export the data?"},
    {State::kFinishedPage, "Finished", " Ready to export the data."},
};

// The search is linear. An unknown id falls through to the last row, the Finished page, just as
// the constructor's default case builds the Finished page.
const PageText& TextOf(int templateId) {
    for (const auto& text : kPageTexts) {
        if (text.templateId == templateId) {
            return text;
        }
    }
    return kPageTexts[std::size(kPageTexts) - 1];
}

// A vertical layout already set on the content area is reused, so the controls added by a Build
// method join the ones already there instead of replacing them.
QVBoxLayout* ContentBox(QWidget* content) {
    if (auto* layout = qobject_cast<QVBoxLayout*>(content->layout())) {
        return layout;
    }
    return new QVBoxLayout(content);
}

} // namespace

CExportWiz::CExportWiz(int templateId, ExportWizardContext& context, QWidget* parent)
    : CWizardPage(templateId, WizardKind::Export, TextOf(templateId).heading, parent), m_context(context) {
    setObjectName(QString("exportPage%1").arg(templateId));
    // Only the listed ids get their own builder. Any other id gets the Finished page.
    switch (templateId) {
    case State::kWhatPage:
        BuildWhat();
        break;
    case State::kWherePage:
        BuildWhere();
        break;
    case State::kWhichRecipesPage:
        BuildWhichRecipes();
        break;
    case State::kWhichBooksPage:
        BuildWhichBooks();
        break;
    case State::kHowHtmlPage:
        BuildHowHtml();
        break;
    case State::kHowTextPage:
        BuildHowText();
        break;
    case State::kWhichDaysPage:
        BuildWhichDays();
        break;
    default:
        BuildFinished();
    }
}

QString CExportWiz::PageName(int templateId) {
    return TextOf(templateId).name;
}

void CExportWiz::BuildWhat() {
    // The order of the buttons gives the index that Choose stores as the DataKind, and
    // ChoiceButton finds the buttons by the same enum values.
    AddChoiceButtons({{{"WIZ_RECIPE", "Recipes"},
                       {"WIZ_MENU", "Menu Planning"},
                       {"WIZ_SHOP", "Shopping List"},
                       {"WIZ_INV", "Inventory"}}});
    // Kinds with nothing to export are disabled. Inventory is never disabled here.
    ChoiceButton(State::Recipes)->setEnabled(!m_context.books.empty());
    ChoiceButton(State::MenuData)->setEnabled(m_context.menusExist);
    ChoiceButton(State::ShoppingList)->setEnabled(m_context.shoppingListHasRows);
    connect(this, &CWizardPage::choiceMade, this, &CExportWiz::Choose);
}

void CExportWiz::BuildWhere() {
    AddChoiceButtons({{{"WIZ_TEXT", "Word Processor (.rtf .doc .txt)"},
                       {"WIZ_WEB", "Web (.html)"},
                       {"WIZ_PALM", "Palm OS Device"},
                       {"WIZ_PPC", "PocketPC Device"}}});
    connect(this, &CWizardPage::choiceMade, this, &CExportWiz::Choose);
}

// This handler is shared by What? and Where?. The chosen index is stored as the data kind on What?
// and as the target on Where?.
void CExportWiz::Choose(int index) {
    if (TemplateId() == State::kWhatPage) {
        m_context.state.dataKind = static_cast<State::DataKind>(index);
    } else {
        m_context.state.target = static_cast<State::Target>(index);
    }
    // A new choice can change the default file name, so any edited path is let go and ShowFinished
    // builds a fresh one.
    m_context.state.pathEdited = false;
    UpdateButtons();
    // Choosing a button also moves the wizard on to the next page.
    Sheet()->PressNext();
}

void CExportWiz::BuildWhichRecipes() {
    // With only one book, that book is marked together with its children before the tree model
    // reads the marks.
    if (m_context.books.size() == 1) {
        ExportMarks::SetWithChildren(*m_context.books.front(), true);
    }
    m_tree = new ExportTreeModel(m_context.books, this);
    // The tree and the Check all box both start from the same state flag. Toggling the box writes
    // the flag back and passes it to the tree.
    m_tree->SetCheckChildren(m_context.state.checkChildren);
    auto* view = new QTreeView(ContentArea());
    view->setObjectName("recipeTree");
    view->setHeaderHidden(true);
    view->setModel(m_tree);
    view->expandAll();
    auto* checkAll = new QCheckBox("&Check all", ContentArea());
    checkAll->setObjectName("checkAll");
    checkAll->setChecked(m_context.state.checkChildren);
    connect(checkAll, &QCheckBox::toggled, this, [this](bool on) {
        m_context.state.checkChildren = on;
        m_tree->SetCheckChildren(on);
    });
    // Next is enabled only while something in the tree is marked.
    connect(m_tree, &ExportTreeModel::marksChanged, this, &CExportWiz::UpdateButtons);
    QVBoxLayout* layout = ContentBox(ContentArea());
    layout->addWidget(view, 1);
    layout->addWidget(checkAll);
}

void CExportWiz::BuildWhichBooks() {
    if (m_context.books.size() == 1) {
        // With only one book, that book is marked before the list model is built.
        ExportMarks::SetMarked(*m_context.books.front(), true);
    }
    m_bookList = new ExportBookListModel(m_context.books, this);
    auto* view = new QListView(ContentArea());
    view->setObjectName("bookList");
    view->setModel(m_bookList);
    connect(m_bookList, &ExportBookListModel::marksChanged, this, &CExportWiz::UpdateButtons);
    ContentBox(ContentArea())->addWidget(view, 1);
}

void CExportWiz::BuildWhichDays() {
    // The menu-day controls read and write the wizard state themselves. OnSetActive calls Show
    // each time the page appears.
    m_menuDays = new MenuDaysChoice(m_context.state, ContentArea());
    ContentBox(ContentArea())->addWidget(m_menuDays);
}

QRadioButton* CExportWiz::AddRadio(const QString& text, const char* name) {
    auto* radio = new QRadioButton(text, ContentArea());
    radio->setObjectName(name);
    return radio;
}

void CExportWiz::BuildHowHtml() {
    m_title = new QLineEdit(ContentArea());
    m_title->setObjectName("title");
    m_frames = new QCheckBox(ContentArea());
    m_frames->setObjectName("useFrames");
    m_tocFile = new QLineEdit(ContentArea());
    m_tocFile->setObjectName("tocFile");
    m_dataFile = new QLineEdit(ContentArea());
    m_dataFile->setObjectName("dataFile");
    m_below = AddRadio("Recipe instructions &below ingredients", "below");
    m_beside = AddRadio("Recipe instructions &next to ingredients", "beside");
    auto* form = new QFormLayout;
    form->addRow("Tit&le:", m_title);
    form->addRow("Use f&rames:", m_frames);
    form->addRow("&Table of contents file:", m_tocFile);
    form->addRow("D&ata file:", m_dataFile);
    QVBoxLayout* layout = ContentBox(ContentArea());
    layout->addLayout(form);
    layout->addWidget(m_below);
    layout->addWidget(m_beside);
    layout->addStretch(1);

    // Edits go straight into the shared state. textEdited is not raised by setText, so when
    // ShowHtmlChoices fills the fields, nothing is written back.
    State& state = m_context.state;
    connect(m_title, &QLineEdit::textEdited, this,
            [&state](const QString& text) { state.titles.at(state.dataKind) = text.toStdString(); });
    // The table-of-contents and data file names matter only with frames, so both fields follow the
    // box.
    connect(m_frames, &QCheckBox::toggled, this, [this](bool on) {
        m_context.state.useFrames = on;
        m_tocFile->setEnabled(on);
        m_dataFile->setEnabled(on);
    });
    connect(m_tocFile, &QLineEdit::textEdited, this,
            [&state](const QString& text) { state.tocFileName = text.toStdString(); });
    connect(m_dataFile, &QLineEdit::textEdited, this,
            [&state](const QString& text) { state.dataFileName = text.toStdString(); });
    // 0 means instructions below the ingredients and 1 means beside them. ShowHtmlChoices checks
    // the radio buttons from the same values.
    connect(m_below, &QRadioButton::clicked, this, [&state] { state.recipeLayout = 0; });
    connect(m_beside, &QRadioButton::clicked, this, [&state] { state.recipeLayout = 1; });
}

void CExportWiz::BuildHowText() {
    m_formats = new QButtonGroup(this);
    auto* formats = new QHBoxLayout;
    // The button ids 0 to 2 follow this order and reach ChooseFormat as ExportOptions::Format.
    // Button 2 is the one whose label ShowTextChoices switches.
    const char* keywords[] = {"FMT_WORD", "FMT_RTF", "FMT_TEXT"};
    const char* labels[] = {".doc", ".rtf", ".txt"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(labels[i], ContentArea());
        button->setObjectName(keywords[i]);
        button->setCheckable(true);
        m_formats->addButton(button, i);
        formats->addWidget(button);
    }
    m_fixed = AddRadio("&Fixed width - information is in fixed-width columns", "fixedWidth");
    m_delimited = AddRadio("&Delimited - the information is", "delimited");
    m_tables = AddRadio("Tables - the information is written in a tabular format", "tables");
    m_separator = new QComboBox(ContentArea());
    m_separator->setObjectName("separator");
    m_separator->addItems({"spaces", "tabs", "commas"});
    auto* delimitedRow = new QHBoxLayout;
    delimitedRow->addWidget(m_delimited);
    delimitedRow->addWidget(new QLabel("separated by:", ContentArea()));
    delimitedRow->addWidget(m_separator);
    delimitedRow->addStretch(1);
    QVBoxLayout* layout = ContentBox(ContentArea());
    layout->addLayout(formats);
    layout->addWidget(m_fixed);
    layout->addLayout(delimitedRow);
    layout->addWidget(m_tables);
    layout->addStretch(1);

    // idClicked passes the button's id, which is the format value.
    connect(m_formats, &QButtonGroup::idClicked, this, &CExportWiz::ChooseFormat);
    connect(m_separator, &QComboBox::activated, this, &CExportWiz::ChooseSeparator);
    State& state = m_context.state;
    connect(m_fixed, &QRadioButton::clicked, this, [&state] { state.textLayout = State::FixedWidth; });
    connect(m_delimited, &QRadioButton::clicked, this, [&state] { state.textLayout = State::Delimited; });
    connect(m_tables, &QRadioButton::clicked, this, [&state] { state.textLayout = State::Tables; });
}

void CExportWiz::ChooseFormat(int format) {
    m_context.state.ChooseFormat(static_cast<ExportOptions::Format>(format));
    ShowTextChoices();
}

void CExportWiz::ChooseSeparator(int separator) {
    // A separator that the state refuses only beeps. The layout still changes to Delimited below.
    if (!m_context.state.ChooseSeparator(static_cast<ExportOptions::Separator>(separator))) {
        QApplication::beep();
    }
    // Picking a separator also selects the Delimited layout, since the separator belongs to that
    // layout.
    m_context.state.textLayout = State::Delimited;
    ShowTextChoices();
}

void CExportWiz::BuildFinished() {
    AddFinishedControls();
    // The Palm controls are always built, but ShowPalmUsers hides them unless the target is Palm.
    m_palmUsers = new QComboBox(ContentArea());
    m_palmUsers->setObjectName("palmUser");
    m_palmUserLabel = new QLabel("Download to this Palm:", ContentArea());
    m_palmUserLabel->setBuddy(m_palmUsers);
    // Linux has no Palm desktop to ask for its users: the folder that holds
    // their folders is the user's to name, and stays for later runs.
    m_palmFolder = new QPushButton("Palm Desktop Folder...", ContentArea());
    m_palmFolder->setObjectName("palmFolder");
    m_palmFolder->setToolTip("The folder that holds a folder for each Palm user");
    auto* userRow = new QHBoxLayout;
    userRow->addWidget(m_palmUserLabel);
    userRow->addWidget(m_palmUsers, 1);
    userRow->addWidget(m_palmFolder);
    // The user row goes in second, after the first item that AddFinishedControls put in the
    // content box.
    ContentBox(ContentArea())->insertLayout(1, userRow);
    connect(m_palmUsers, &QComboBox::activated, this, &CExportWiz::ChoosePalmUser);
    connect(m_palmFolder, &QPushButton::clicked, this, &CExportWiz::ChoosePalmDesktopFolder);
    // A typed path is marked as edited, so ShowFinished and ShowPalmUsers no longer replace it.
    connect(this, &CWizardPage::pathEdited, this, [this](const QString& path) {
        m_context.state.path = path.toStdString();
        m_context.state.pathEdited = true;
        RefreshSummary();
    });
    connect(this, &CWizardPage::browseRequested, this, &CExportWiz::Browse);
}

// Other pages can change the shared state, so each page refreshes its controls from that state
// whenever it is shown.
void CExportWiz::OnSetActive() {
    switch (TemplateId()) {
    case State::kWhatPage:
        SetChoice(m_context.state.dataKind);
        break;
    case State::kWherePage:
        SetChoice(m_context.state.target);
        break;
    case State::kWhichDaysPage:
        m_menuDays->Show();
        break;
    case State::kHowHtmlPage:
        ShowHtmlChoices();
        break;
    case State::kHowTextPage:
        ShowTextChoices();
        break;
    case State::kFinishedPage:
        ShowFinished();
        break;
    default:
        break;
    }
    UpdateButtons();
}

void CExportWiz::UpdateButtons() {
    if (Sheet() == nullptr) {
        return;
    }
    // What? is the first page and has no Back. Every other page has Back.
    unsigned buttons = TemplateId() == State::kWhatPage ? 0U : CGenericPS::WizardBack;
    switch (TemplateId()) {
    case State::kWhatPage:
    case State::kWherePage:
        // A negative Choice means nothing has been chosen yet, so Next stays off.
        buttons |= Choice() >= 0 ? CGenericPS::WizardNext : 0U;
        break;
    case State::kWhichRecipesPage:
        buttons |= m_tree->AnyMarked() ? CGenericPS::WizardNext : 0U;
        break;
    case State::kWhichBooksPage:
        buttons |= m_bookList->AnyMarked() ? CGenericPS::WizardNext : 0U;
        break;
    case State::kHowTextPage:
        // A negative format means no format button has been chosen yet.
        buttons |= m_context.state.format >= 0 ? CGenericPS::WizardNext : 0U;
        break;
    case State::kFinishedPage:
        buttons |= CGenericPS::WizardFinish;
        break;
    default:
        // Which days and How HTML always allow Next.
        buttons |= CGenericPS::WizardNext;
    }
    Sheet()->SetWizardButtons(buttons);
    // On the last page, the finish button reads Export.
    Sheet()->SetFinishText(TemplateId() == State::kFinishedPage ? "Export" : "Finish");
}

void CExportWiz::ShowHtmlChoices() {
    const State& state = m_context.state;
    // The data kind is clamped to 0, so before any kind is chosen (a negative value), the first
    // title is shown.
    m_title->setText(QString::fromStdString(state.titles.at(std::max<int>(state.dataKind, 0))));
    m_frames->setChecked(state.useFrames);
    m_tocFile->setText(QString::fromStdString(state.tocFileName));
    m_dataFile->setText(QString::fromStdString(state.dataFileName));
    m_tocFile->setEnabled(state.useFrames);
    m_dataFile->setEnabled(state.useFrames);
    (state.recipeLayout == 0 ? m_below : m_beside)->setChecked(true);
    m_below->setEnabled(state.MenuUsesRecipeLayout());
    m_beside->setEnabled(state.MenuUsesRecipeLayout());
}

void CExportWiz::ShowTextChoices() {
    const State& state = m_context.state;
    for (QAbstractButton* button : m_formats->buttons()) {
        button->setChecked(m_formats->id(button) == state.format);
    }
    const bool plainText = state.format == static_cast<int>(ExportOptions::Format::PlainText);
    // Only plain text with commas is labelled ".csv". Every other combination shows ".txt".
    m_formats->button(2)->setText(plainText && state.separator == ExportOptions::Separator::Commas ? ".csv" : ".txt");
    m_tables->setEnabled(!plainText);
    m_separator->setCurrentIndex(static_cast<int>(state.separator));
    QRadioButton* layouts[] = {m_fixed, m_delimited, m_tables};
    // textLayout indexes this array, in the order fixed width, delimited, tables.
    layouts[state.textLayout]->setChecked(true);
    const bool layoutUsed = state.MenuUsesTextLayout();
    for (QWidget* control : std::initializer_list<QWidget*>{m_fixed, m_delimited, m_separator}) {
        control->setEnabled(layoutUsed);
    }
    // The tables choice is unavailable for plain text even when layouts apply, so this overrides
    // the loop above.
    m_tables->setEnabled(layoutUsed && !plainText);
    UpdateButtons();
}

void CExportWiz::ShowFinished() {
    State& state = m_context.state;
    // A path the user has not edited is rebuilt: the folder of the previous path is kept (the home
    // folder if there was none), and the default file name is appended.
    if (!state.pathEdited) {
        const std::filesystem::path folder = state.path.empty() ? std::filesystem::path(QDir::homePath().toStdString())
                                                                : std::filesystem::path(state.path).parent_path();
        // Appending an empty part gives the folder a trailing separator, which marks it as a
        // folder.
        state.path = state.ExportsToFolder() ? (folder / "").string() : (folder / state.DefaultFileName()).string();
    }
    PathLabel()->setText(state.ExportsToFolder() ? "Location:" : "Filename:");
    ShowPalmUsers();
    PathEdit()->setText(QString::fromStdString(state.path));
    RefreshSummary();
}

// The combo lists the Palm desktop's users after "< none >"; the saved user
// is chosen again when it is still there.
void CExportWiz::ShowPalmUsers() {
    const bool palm = m_context.state.target == State::Palm;
    m_palmUsers->setVisible(palm);
    m_palmUserLabel->setVisible(palm);
    m_palmFolder->setVisible(palm && m_context.palmDesktop != nullptr);
    if (!palm) {
        return;
    }
    // Without a Palm desktop, the only entry is the no-user one.
    const std::vector<std::string> users = m_context.palmDesktop != nullptr
                                               ? m_context.palmDesktop->ListPalmUsers()
                                               : std::vector<std::string>{State::kNoPalmUser};
    m_palmUsers->clear();
    for (const std::string& user : users) {
        m_palmUsers->addItem(QString::fromStdString(user));
    }
    // The index picked is written back to the state, so the saved user always names an entry of
    // the list.
    const std::size_t selected = PalmDesktop::PreselectedUser(users, m_context.state.palmUser);
    m_palmUsers->setCurrentIndex(static_cast<int>(selected));
    m_context.state.palmUser = users[selected];
    // Only a real user (not entry 0) moves the path into that user's install folder, and only
    // while the path is unedited.
    if (selected != 0 && !m_context.state.pathEdited) {
        m_context.state.MoveToFolder(InstallFolder(m_context.state.palmUser).string());
    }
}

void CExportWiz::ChoosePalmDesktopFolder() {
    // palmDesktop is dereferenced without a check, but the button that calls this is visible only
    // when palmDesktop is set.
    const auto chosen = m_context.prompts.ChooseFolder(kPalmFolderTitle, m_context.palmDesktop->DataFolder());
    if (!chosen) {
        return;
    }
    m_context.palmDesktop->SetDataFolder(*chosen);
    ShowPalmUsers();
    // The users are listed again from the new folder. The user now shown is then applied, which
    // moves the path.
    ChoosePalmUser(m_palmUsers->currentIndex());
}

std::filesystem::path CExportWiz::InstallFolder(const std::string& user) const {
    // Without a Palm desktop, the install folder is the current working directory.
    return m_context.palmDesktop != nullptr ? m_context.palmDesktop->PalmUserFolder(user, PalmDesktop::kInstall)
                                            : std::filesystem::current_path();
}

void CExportWiz::ChoosePalmUser(int index) {
    State& state = m_context.state;
    state.palmUser = m_palmUsers->itemText(index).toStdString();
    // Unlike ShowPalmUsers, an explicit choice moves the path even when it was edited, and even
    // for entry 0.
    state.MoveToFolder(InstallFolder(state.palmUser).string());
    PathEdit()->setText(QString::fromStdString(state.path));
    RefreshSummary();
}

void CExportWiz::RefreshSummary() {
    // Carriage returns are removed from the summary, so only newlines end its lines.
    Summary()->setPlainText(
        QString::fromStdString(m_context.state.Summary(m_context.state.path, MarkedBookTitles())).remove('\r'));
}

// The titles follow the order of the context's books, and only marked books are included.
std::vector<std::string> CExportWiz::MarkedBookTitles() const {
    std::vector<std::string> titles;
    for (const CRecipeBook* book : m_context.books) {
        if (ExportMarks::IsMarked(*book)) {
            titles.push_back(book->Title());
        }
    }
    return titles;
}

// A cancelled dialog keeps the path as it was.
void CExportWiz::Browse() {
    State& state = m_context.state;
    if (state.ExportsToFolder()) {
        BrowseFolder();
        return;
    }
    const std::string extension = std::filesystem::path(state.path).extension().string();
    // The filter is built from the current extension. For example, ".rtf" gives "rtf Files
    // (*.rtf)", and a path with no extension gives " Files (*)".
    const std::string filter =
        extension.substr(std::min<std::size_t>(1, extension.size())) + " Files (*" + extension + ")";
    const auto chosen = m_context.prompts.ChooseFileToSave("Export", {filter}, state.path);
    if (!chosen) {
        return;
    }
    state.path = chosen->string();
    state.pathEdited = true;
    PathEdit()->setText(QString::fromStdString(state.path));
    RefreshSummary();
}

void CExportWiz::BrowseFolder() {
    State& state = m_context.state;
    const auto chosen = m_context.prompts.ChooseFolder(kFolderTitle, state.path);
    // A cancelled dialog, or a folder the user refused to create, leaves the path unchanged.
    if (!chosen || !CheckFolder(*chosen)) {
        return;
    }
    state.path = (*chosen / "").string();
    state.pathEdited = true;
    PathEdit()->setText(QString::fromStdString(state.path));
    RefreshSummary();
}

// A missing folder is made when the user agrees to it.
bool CExportWiz::CheckFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overloads report failure by their return value instead of throwing.
    if (std::filesystem::is_directory(folder, error)) {
        return true;
    }
    const std::string text = FormatMessage(kMissingFolderQuestion, {folder.string()});
    if (m_context.prompts.Ask(text, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
        return false;
    }
    // create_directories also returns false when the folder already exists. The second check
    // accepts that case as success.
    if (!std::filesystem::create_directories(folder, error) && !std::filesystem::is_directory(folder, error)) {
        m_context.prompts.Message(FormatMessage(kFolderNotCreated, {folder.string()}), PromptIcon::Error);
        return false;
    }
    return true;
}

int CExportWiz::OnWizardNext() {
    // On What?, the answer is 0. On Where?, it is the first page of the sequence that the choices
    // made give, or -1 when the sequence is empty.
    const std::vector<int> sequence = m_context.state.PageSequence();
    if (TemplateId() == State::kWhatPage) {
        return 0;
    }
    if (TemplateId() == State::kWherePage) {
        return sequence.empty() ? -1 : sequence.front();
    }
    // Later pages find themselves in the sequence and return the page after them. The last page,
    // or a page not in the sequence, gives -1.
    const auto at = std::find(sequence.begin(), sequence.end(), TemplateId());
    return at == sequence.end() || at + 1 == sequence.end() ? -1 : *(at + 1);
}

int CExportWiz::OnWizardBack() {
    if (TemplateId() == State::kWherePage) {
        return 0;
    }
    const std::vector<int> sequence = m_context.state.PageSequence();
    const auto at = std::find(sequence.begin(), sequence.end(), TemplateId());
    // The first page of the sequence, or a page not in it, goes back to Where?.
    return at == sequence.end() || at == sequence.begin() ? State::kWherePage : *(at - 1);
}

bool CExportWiz::OnWizardFinish() {
    State& state = m_context.state;
    // The text in the edit is taken as the final path, whether it was typed or filled in.
    state.path = PathEdit()->text().toStdString();
    // A folder path gets a trailing '/' so that it is stored the same way as one chosen by
    // browsing.
    if (state.ExportsToFolder() && !state.path.empty() && state.path.back() != '/') {
        state.path += '/';
    }
    // An empty path stops the finish. A folder export also needs its folder to exist or to be
    // created now.
    return !state.path.empty() && (!state.ExportsToFolder() || CheckFolder(state.path));
}
