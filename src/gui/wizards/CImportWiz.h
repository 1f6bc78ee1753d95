// A page of the import wizard: What?, Where? or Finished, by its template id.
#pragma once

#include "gui/wizards/CWizardPage.h"

struct ImportOptions;
class UserPrompts;

// A page of the import wizard, made with its template id: What? (the kind of
// data), Where? (the source) and Finished (the file and the summary). Only
// recipes from a text file can be imported yet: the other kinds and the
// handheld sources are shown disabled, with a tooltip saying what brings them.
class CImportWiz : public CWizardPage {
    Q_OBJECT
public:
    static constexpr int kWhatPage = 1048;
    static constexpr int kWherePage = 1047;
    static constexpr int kFinishedPage = 1049;

    CImportWiz(int templateId, ImportOptions& options, UserPrompts& prompts, QWidget* parent = nullptr);

    void OnSetActive() override;
    int OnWizardNext() override;
    bool OnWizardFinish() override;

    // The file dialog of the Finished page and of Next on Where?; false when cancelled.
    bool ChooseFile();

private:
    void BuildWhat();
    void BuildWhere();
    void BuildFinished();
    void Disable(int choice, const QString& reason);
    void Choose(int choice);
    void RefreshSummary();

    ImportOptions& m_options;
    UserPrompts& m_prompts;
};
