// A page of the export wizard, made by its template id: What?, Where?, Which?, How? or Finished.
#pragma once

#include "core/exporting/ExportWizardState.h"
#include "gui/wizards/CWizardPage.h"

#include <filesystem>
#include <vector>

class CRecipeBook;
class ExportBookListModel;
class ExportTreeModel;
class PalmDesktop;
class MenuDaysChoice;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class UserPrompts;

// What the pages of one run of the export wizard share: the choices kept for
// the whole run of the program, the open books and the user.
struct ExportWizardContext {
    ExportWizardState& state;
    std::vector<CRecipeBook*> books;
    UserPrompts& prompts;
    // Menu Planning can be chosen only when there are menus.
    bool menusExist = false;
    // The shopping list can be exported only while it has rows.
    bool shoppingListHasRows = false;
    // The Palm desktop's users and their install folders; none offers no users.
    PalmDesktop* palmDesktop = nullptr;
};

// A page of the export wizard. The template id decides which page it is;
// every page reads and writes the shared choices, and Next and Back follow
// the page sequence of the chosen data and target.
class CExportWiz : public CWizardPage {
    Q_OBJECT
public:
    static constexpr const char* kSheetTitle = "Savorbridge Export Wizard";
    static constexpr const char* kFolderTitle = "Savorbridge Export Location";
    static constexpr const char* kPalmFolderTitle = "Palm Desktop Data Folder";
    static constexpr const char* kMissingFolderQuestion =
        "The folder:\n\n%s\n\ndoes not exist. Do you want the folder to be created?";
    static constexpr const char* kFolderNotCreated = "The folder:\n\n%s\n\ncan not be created. Please double check.";

    CExportWiz(int templateId, ExportWizardContext& context, QWidget* parent = nullptr);

    // The page's name in its caption: What?, Where?, Which?, How? or Finished.
    static QString PageName(int templateId);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
    bool OnWizardFinish() override;

    ExportTreeModel* TreeModel() const { return m_tree; }
    ExportBookListModel* BookModel() const { return m_bookList; }
    QComboBox* PalmUsers() const { return m_palmUsers; }
    QPushButton* PalmFolderButton() const { return m_palmFolder; }

private:
    void BuildWhat();
    void BuildWhere();
    void BuildWhichRecipes();
    void BuildWhichBooks();
    void BuildHowHtml();
    void BuildHowText();
    void BuildWhichDays();
    void BuildFinished();

    void Choose(int index);
    void UpdateButtons();
    void ShowHtmlChoices();
    void ShowTextChoices();
    void ChooseFormat(int format);
    void ChooseSeparator(int separator);
    void ShowFinished();
    void RefreshSummary();
    void Browse();
    void BrowseFolder();
    bool CheckFolder(const std::filesystem::path& folder);
    void ShowPalmUsers();
    void ChoosePalmUser(int index);
    void ChoosePalmDesktopFolder();
    // The user's install folder, or the current directory for "< none >".
    std::filesystem::path InstallFolder(const std::string& user) const;
    std::vector<std::string> MarkedBookTitles() const;
    QRadioButton* AddRadio(const QString& text, const char* name);

    ExportWizardContext& m_context;
    ExportTreeModel* m_tree = nullptr;
    ExportBookListModel* m_bookList = nullptr;
    QLabel* m_palmUserLabel = nullptr;
    QComboBox* m_palmUsers = nullptr;
    QPushButton* m_palmFolder = nullptr;
    MenuDaysChoice* m_menuDays = nullptr;
    QLineEdit* m_title = nullptr;
    QCheckBox* m_frames = nullptr;
    QLineEdit* m_tocFile = nullptr;
    QLineEdit* m_dataFile = nullptr;
    QRadioButton* m_below = nullptr;
    QRadioButton* m_beside = nullptr;
    QButtonGroup* m_formats = nullptr;
    QRadioButton* m_fixed = nullptr;
    QRadioButton* m_delimited = nullptr;
    QRadioButton* m_tables = nullptr;
    QComboBox* m_separator = nullptr;
};
