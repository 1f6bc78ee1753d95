// Runs the import of text files in the window: progress in the status bar, questions in dialogs, the report after.
#include "gui/wizards/ImportRunner.h"

#include "core/importing/TextImport.h"
#include "gui/app/CSavorbridgeDoc.h"
#include "gui/wizards/CImportReportDlg.h"
#include "gui/wizards/ImportProgress.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {

// Gives null when the parent is null or is not a QMainWindow, so the progress then has no status
// bar to show in.
QStatusBar* StatusBarOf(QWidget* window) {
    auto* frame = qobject_cast<QMainWindow*>(window);
    return frame != nullptr ? frame->statusBar() : nullptr;
}

} // namespace

ImportRunner::ImportRunner(CSavorbridgeDoc& doc, QWidget* parent, ImportDialogs::Runner runner)
    : m_doc(doc), m_parent(parent), m_runner(std::move(runner)) {}

std::vector<ImportReport> ImportRunner::Run(const std::vector<std::filesystem::path>& paths) {
    ImportDialogs dialogs(m_doc, m_parent, m_runner);
    std::vector<ImportReport> reports;
    for (const auto& path : paths) {
        // Each file gets a new import and a new progress; the progress is destroyed at the end of
        // its iteration, before the next file starts.
        TextImport import({m_doc, m_doc.Settings(), m_doc.Prompts(), dialogs, dialogs});
        ImportProgress progress(StatusBarOf(m_parent));
        import.SetProgress([&progress](std::size_t done, std::size_t total) { return progress.Report(done, total);
    });
    auto report = import.ImportTextFile(path);
    // A file that yields no report is left out, and the run goes on with the next file.
    if (!report) {
        continue;
    }
    reports.push_back(std::move(*report));
    // The stopped file's report is still kept and shown, but no later file is imported.
    if (reports.back().cancelled) {
        break;
    }
}
// With no report at all the document is not told of a change and no report dialog opens.
if (reports.empty()) {
    return reports;
}
emit m_doc.booksChanged();
m_doc.Display(m_doc.Editing().CurrentBook());
CImportReportDlg report(reports, m_parent);
m_runner(report);
return reports;
}
