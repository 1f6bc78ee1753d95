// Shows what an import did: the counts of each file and the lines that could not be placed.
#include "gui/wizards/CImportReportDlg.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The dialog's starting size in pixels, applied after the layout is built; the details box takes
// all the extra height because it is added with stretch 1.
constexpr QSize kSize(640, 420);

} // namespace

// Each report adds one summary line and one details block followed by a newline, so the summaries
// are joined one per line and the trailing newline of the last block is removed by trimmed()
// before display. An empty list of reports leaves both areas blank.
CImportReportDlg::CImportReportDlg(const std::vector<ImportReport>& reports, QWidget* parent)
    : QDialog(parent), m_summary(new QLabel(this)), m_details(new QPlainTextEdit(this)) {
    setObjectName("importReportDlg");
    setWindowTitle(kCaption);
    QStringList summaries;
    QString details;
    for (const ImportReport& report : reports) {
        summaries << QString::fromStdString(report.Summary());
        details += QString::fromStdString(report.Details()) + "\n";
    }
    m_summary->setObjectName("summary");
    m_summary->setWordWrap(true);
    m_summary->setText(summaries.join("\n"));
    m_details->setObjectName("details");
    m_details->setReadOnly(true);
    m_details->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_details->setPlainText(details.trimmed());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_details, 1);
    layout->addWidget(buttons);
    resize(kSize);
}
