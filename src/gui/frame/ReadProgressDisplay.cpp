// Putting up the status bar's progress bar at the first report and taking it down at the last.
#include "gui/frame/ReadProgressDisplay.h"

#include "core/platform/StringTable.h"
#include "gui/controls/CProgressBar.h"

namespace {

constexpr int kProgressTitles = 284;
constexpr std::size_t kReadingRecipes = 5;

// The caption is entry kReadingRecipes of string list kProgressTitles, or an empty caption when
// the list is shorter than that.
QString ReadingLabel() {
    const auto titles = StringTable::List(kProgressTitles);
    return kReadingRecipes < titles.size() ? QString::fromStdString(titles[kReadingRecipes]) : QString();
}

} // namespace

ReadProgressDisplay::ReadProgressDisplay(QStatusBar& statusBar) : m_statusBar(statusBar) {}

ReadProgressDisplay::~ReadProgressDisplay() = default;

void ReadProgressDisplay::Report(std::uint64_t done, std::uint64_t total) {
    Report(ReadingLabel(), done, total);
}

void ReadProgressDisplay::Report(const QString& label, std::uint64_t done, std::uint64_t total) {
    // A finished read, or any report with a total of zero, takes the bar down, so the division
    // below never divides by zero.
    if (done >= total) {
        m_bar.reset();
        return;
    }
    // The bar is made by the first unfinished report; later reports only change its caption and
    // position.
    if (m_bar == nullptr) {
        m_bar = std::make_unique<CProgressBar>(&m_statusBar, label, kRange);
    } else {
        m_bar->SetText(label);
    }
    // Scales done into 0..kRange: 3 done of 8 gives 3 * 1000 / 8 = 375.
    m_bar->SetPos(static_cast<int>(done * kRange / total));
}
