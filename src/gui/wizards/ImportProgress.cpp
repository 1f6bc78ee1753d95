// The status-bar progress of an import, which Escape stops between two recipes.
#include "gui/wizards/ImportProgress.h"

#include "core/platform/StringTable.h"
#include "gui/controls/CProgressBar.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// kImportingLine is the index of the label within the string list kProgressTitles; a list shorter
// than four lines gives an empty label.
constexpr int kProgressTitles = 284;
constexpr int kImportingLine = 3;
// Often enough that Escape feels immediate, rarely enough to cost nothing.
constexpr int kEventIntervalMs = 50;

// While the filter is installed these events are swallowed, so the window takes no clicks or
// typing during an import; Escape is checked before this.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// Without a status bar no bar is made, but the filter is still installed, so Escape still cancels.
ImportProgress::ImportProgress(QStatusBar* statusBar) {
    if (statusBar != nullptr) {
        const auto titles = StringTable::List(kProgressTitles);
        const QString label = titles.size() > kImportingLine ? QString::fromStdString(titles[kImportingLine]) : "";
        m_bar = std::make_unique<CProgressBar>(statusBar, label, kRange);
    }
    // Filtering on the application object lets it see events for every object of the program.
    QCoreApplication::instance()->installEventFilter(this);
    m_sinceEvents.start();
}

ImportProgress::~ImportProgress() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ImportProgress::Report(std::size_t done, std::size_t total) {
    if (m_bar != nullptr && total > 0) {
        // Multiplying before dividing keeps the fraction: 5 done of 20 sets a quarter of kRange.
        m_bar->SetPos(static_cast<int>(done * kRange / total));
    }
    // Events are handled only here, at most every 50 ms, so Escape is seen, and the import stops,
    // only at a Report call.
    if (m_sinceEvents.elapsed() >= kEventIntervalMs) {
        m_sinceEvents.restart();
        QCoreApplication::processEvents();
    }
    // Once cancelled, every later Report also returns false.
    return !m_cancelled;
}

bool ImportProgress::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_cancelled = true;
        // Returning true consumes the Escape key, so no window also acts on it.
        return true;
    }
    if (IsUserInput(event->type())) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}
