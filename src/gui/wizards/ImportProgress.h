// The status-bar progress of an import, which Escape stops between two recipes.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <cstddef>
#include <memory>

class CProgressBar;
class QStatusBar;

// Shows an import's progress in the status bar and lets Escape stop it.
// While it runs the window keeps painting, but every other key and click
// waits: the user cannot start other work on half-imported books.
class ImportProgress : public QObject {
    Q_OBJECT
public:
    static constexpr int kRange = 1000;

    // statusBar may be null (no window): then nothing is shown.
    explicit ImportProgress(QStatusBar* statusBar);
    ~ImportProgress() override;

    // False once the user pressed Escape.
    bool Report(std::size_t done, std::size_t total);
    bool Cancelled() const { return m_cancelled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<CProgressBar> m_bar;
    QElapsedTimer m_sinceEvents;
    bool m_cancelled = false;
};
