// Runs the import of text files in the window: progress in the status bar, questions in dialogs, the report after.
#pragma once

#include "core/importing/ImportReport.h"
#include "gui/wizards/ImportDialogs.h"

#include <filesystem>
#include <vector>

class CSavorbridgeDoc;
class QWidget;

// Runs the import of text files in the window: each file goes into the open
// books with the status-bar progress that Escape stops, the questions are
// asked in dialogs, and afterwards one report shows what every file gave.
class ImportRunner {
public:
    // parent is the main window, whose status bar shows the progress.
    ImportRunner(CSavorbridgeDoc& doc, QWidget* parent, ImportDialogs::Runner runner);

    // The reports of the files that were imported; a stopped import ends the run.
    std::vector<ImportReport> Run(const std::vector<std::filesystem::path>& paths);

private:
    CSavorbridgeDoc& m_doc;
    QWidget* m_parent;
    ImportDialogs::Runner m_runner;
};
