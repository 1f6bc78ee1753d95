// Reporting an export's steps and stopping it when the user cancels.
#include "core/exporting/ExportProgress.h"

void ExportProgress::Begin(std::string caption, std::size_t total) {
    m_caption = std::move(caption);
    m_done = 0;
    m_total = total;
    Report();
}

void ExportProgress::Step() {
    ++m_done;
    Report();
}

void ExportProgress::Report() {
    if (m_callback && !m_callback(m_caption, m_done, m_total)) {
        throw ExportCancelled{};
    }
}
