// Shows what an import did: the counts of each file and the lines that could not be placed.
#pragma once

#include "core/importing/ImportReport.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPlainTextEdit;

// Shows what an import did, file by file: recipes added, merged and skipped,
// and the lines that belong to no recipe with their line numbers, which the
// user can copy or save beside the file.
class CImportReportDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Import Report";

    explicit CImportReportDlg(const std::vector<ImportReport>& reports, QWidget* parent = nullptr);

    QLabel* Summary() const { return m_summary; }
    QPlainTextEdit* Details() const { return m_details; }

private:
    QLabel* m_summary;
    QPlainTextEdit* m_details;
};
