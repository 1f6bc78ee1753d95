// A page of the import wizard: What?, Where?, Finished or Merge, by its template id.
#pragma once

#include "gui/wizards/CWizardPage.h"

#include <filesystem>

class HandheldImport;
class MergeRowModel;
class QButtonGroup;
class QCheckBox;
class QListView;
struct ImportOptions;
class UserPrompts;

// What the pages of one run of the import wizard share.
struct ImportWizardContext {
    ImportOptions& options;
    UserPrompts& prompts;
    // The import of a handheld's file, run when the wizard finishes with one.
    HandheldImport& handheld;
    // Where the Palm desktop keeps what came back from the handheld: the
    // chosen (or first) Palm user's backup folder, or the current directory.
    std::filesystem::path palmBackupFolder;
};

// A page of the import wizard, made with its template id: What? (the kind of
// data), Where? (the source), Finished (the file and the summary) and Merge
// (the items changed on both the handheld and the desktop). A shopping list
// or an inventory comes from a handheld only: their text import is shown
// disabled with a tooltip.
class CImportWiz : public CWizardPage {
    Q_OBJECT
public:
    static constexpr int kWhatPage = 1048;
    static constexpr int kWherePage = 1047;
    static constexpr int kFinishedPage = 1049;
    static constexpr int kMergePage = 1051;
    static constexpr const char* kListTextTip = "Shopping lists and inventories are imported from a handheld.";
    static constexpr const char* kMenuTextTip = "Menu data is imported from a handheld.";

    CImportWiz(int templateId, ImportWizardContext& context, QWidget* parent = nullptr);

    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;
    bool OnWizardFinish() override;

    // The file dialog of the Finished page and of Next on Where?; false when cancelled.
    bool ChooseFile();

    QCheckBox* AddCheckedOffBox() const { return m_addCheckedOff; }
    QListView* MergeList() const { return m_mergeList; }
    MergeRowModel* MergeRows() const { return m_mergeRows; }
    QButtonGroup* MergeChoices() const { return m_mergeChoices; }

private:
    void BuildWhat();
    void BuildWhere();
    void BuildFinished();
    void BuildMerge();
    void Disable(int choice, const QString& reason);
    void ShowSources();
    void Choose(int choice);
    void RefreshSummary();
    std::string DefaultPath() const;
    bool FromHandheld() const;
    bool RunHandheldImport();
    void ShowMerge();
    void ShowRowChoices();
    void ChooseMark(int choice);

    ImportWizardContext& m_context;
    ImportOptions& m_options;
    UserPrompts& m_prompts;
    QCheckBox* m_addCheckedOff = nullptr;
    QListView* m_mergeList = nullptr;
    MergeRowModel* m_mergeRows = nullptr;
    QButtonGroup* m_mergeChoices = nullptr;
};
