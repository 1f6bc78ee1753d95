// Counting the kitchen timer down against the clock and ringing at zero.
#include "gui/timer/CKitchenTimer.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace {

// The minutes box allows 0 to 999, so the longest setting is 999:59, about 60 million ms;
// DurationMs does its arithmetic in qint64.
constexpr int kMaxMinutes = 999;
constexpr int kDefaultMinutes = 5;
constexpr int kDisplayPoints = 28;
constexpr int kMinimumWidth = 280;
constexpr qint64 kMsPerSecond = 1000;
constexpr qint64 kSecondsPerMinute = 60;

} // namespace

// The timer opens as a top-level window of its own and is deleted when closed. Reset at the end
// loads the default 5:00 into the display.
CKitchenTimer::CKitchenTimer(QWidget* parent)
    : QWidget(parent, Qt::Window), m_minutes(new QSpinBox(this)), m_seconds(new QSpinBox(this)),
      m_display(new QLabel(this)), m_start(new QPushButton("&Start", this)), m_pause(new QPushButton("&Pause", this)),
      m_reset(new QPushButton("&Reset", this)), m_ticker(new QTimer(this)), m_flasher(new QTimer(this)) {
    setObjectName("kitchenTimer");
    setWindowTitle("Kitchen Timer");
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(kMinimumWidth);
    m_minutes->setObjectName("minutes");
    m_seconds->setObjectName("seconds");
    m_display->setObjectName("remaining");
    m_start->setObjectName("start");
    m_pause->setObjectName("pause");
    m_reset->setObjectName("reset");
    m_minutes->setRange(0, kMaxMinutes);
    m_seconds->setRange(0, static_cast<int>(kSecondsPerMinute) - 1);
    m_minutes->setValue(kDefaultMinutes);
    // Wrapping lets the seconds box step from 59 to 0 and back, without carrying into the minutes.
    m_seconds->setWrapping(true);
    QFont big = m_display->font();
    big.setPointSize(kDisplayPoints);
    big.setBold(true);
    m_display->setFont(big);
    m_display->setAlignment(Qt::AlignCenter);
    m_display->setAutoFillBackground(true);

    auto* entry = new QGridLayout;
    entry->addWidget(new QLabel("&Minutes:", this), 0, 0);
    entry->addWidget(m_minutes, 0, 1);
    entry->addWidget(new QLabel("S&econds:", this), 1, 0);
    entry->addWidget(m_seconds, 1, 1);
    // Each cast relies on the grid cell holding the label added just above it; the buddy lets the
    // label's mnemonic focus its box.
    static_cast<QLabel*>(entry->itemAtPosition(0, 0)->widget())->setBuddy(m_minutes);
    static_cast<QLabel*>(entry->itemAtPosition(1, 0)->widget())->setBuddy(m_seconds);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_pause);
    buttons->addWidget(m_reset);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(m_display);
    layout->addLayout(buttons);

    m_ticker->setInterval(kTickMs);
    m_flasher->setInterval(kFlashMs);
    connect(m_ticker, &QTimer::timeout, this, &CKitchenTimer::Tick);
    connect(m_flasher, &QTimer::timeout, this, &CKitchenTimer::Flash);
    connect(m_start, &QPushButton::clicked, this, &CKitchenTimer::Start);
    connect(m_pause, &QPushButton::clicked, this, &CKitchenTimer::Pause);
    connect(m_reset, &QPushButton::clicked, this, &CKitchenTimer::Reset);
    // Editing the time while stopped discards a paused remainder and silences a ringing alarm.
    // While the timer runs the boxes are disabled, and a change made then is ignored.
    const auto entered = [this] {
        if (!m_running) {
            Reset();
        }
    };
    connect(m_minutes, &QSpinBox::valueChanged, this, entered);
    connect(m_seconds, &QSpinBox::valueChanged, this, entered);
    Reset();
}

// Each setValue that changes a box's value fires valueChanged, so a stopped timer resets to the
// new duration.
void CKitchenTimer::SetDuration(int minutes, int seconds) {
    m_minutes->setValue(minutes);
    m_seconds->setValue(seconds);
}

// For example, 5 minutes and 0 seconds gives (5 × 60 + 0) × 1000 = 300000 ms.
qint64 CKitchenTimer::DurationMs() const {
    return (m_minutes->value() * kSecondsPerMinute + m_seconds->value()) * kMsPerSecond;
}

void CKitchenTimer::Start() {
    if (m_running || m_ringing) {
        return;
    }
    // A paused timer resumes from what was left; a finished one starts again from the entered
    // time. At 0:00 nothing starts.
    if (m_left <= 0) {
        m_left = DurationMs();
    }
    if (m_left <= 0) {
        return;
    }
    // The clock is restarted at each start or resume, and RemainingMs subtracts its elapsed time
    // from this snapshot.
    m_leftAtStart = m_left;
    m_clock.start();
    m_running = true;
    m_ticker->start();
    UpdateButtons();
}

void CKitchenTimer::Pause() {
    if (!m_running) {
        return;
    }
    // The remainder must be read while m_running is still true, since RemainingMs consults the
    // clock only then.
    m_left = RemainingMs();
    m_running = false;
    m_ticker->stop();
    UpdateButtons();
}

void CKitchenTimer::Reset() {
    m_running = false;
    m_ringing = false;
    m_ticker->stop();
    m_flasher->stop();
    m_flashOn = false;
    m_display->setBackgroundRole(QPalette::Window);
    m_left = DurationMs();
    ShowRemaining();
    UpdateButtons();
}

// Measured against the clock rather than counted in ticks, so a busy window
// (a long import) delays the display but never the alarm's time.
qint64 CKitchenTimer::RemainingMs() const {
    if (!m_running) {
        return m_left;
    }
    // The value is clamped at zero, so a tick that arrives late shows 0:00 rather than a negative
    // time.
    return std::max<qint64>(0, m_leftAtStart - m_clock.elapsed());
}

QString CKitchenTimer::RemainingText() const {
    // Rounded up: the display shows 0:00 only when the time is really up.
    const qint64 seconds = (RemainingMs() + kMsPerSecond - 1) / kMsPerSecond;
    // For example, 61001 ms rounds up to 62 s and shows "1:02"; 999 ms shows "0:01". Only the
    // seconds are padded to two digits.
    return QString("%1:%2").arg(seconds / kSecondsPerMinute).arg(seconds % kSecondsPerMinute, 2, 10, QChar('0'));
}

// Runs every 200 ms, so the alarm can sound up to one tick after the time is really up.
void CKitchenTimer::Tick() {
    ShowRemaining();
    if (RemainingMs() == 0) {
        Ring();
    }
}

void CKitchenTimer::Ring() {
    m_running = false;
    m_ringing = true;
    m_left = 0;
    m_ticker->stop();
    m_flasher->start();
    ShowRemaining();
    UpdateButtons();
    QApplication::beep();
    QApplication::alert(this);
    // Showing and raising the window brings a hidden or covered timer to the front when it rings.
    show();
    raise();
    emit rang();
}

void CKitchenTimer::Flash() {
    m_flashOn = !m_flashOn;
    m_display->setBackgroundRole(m_flashOn ? QPalette::Highlight : QPalette::Window);
    m_display->setForegroundRole(m_flashOn ? QPalette::HighlightedText : QPalette::WindowText);
    // The display toggles every 500 ms and beeps only on the highlighted half, so the alarm beeps
    // once a second.
    if (m_flashOn) {
        QApplication::beep();
    }
}

void CKitchenTimer::ShowRemaining() {
    m_display->setText(RemainingText());
}

void CKitchenTimer::UpdateButtons() {
    // Start stays disabled while ringing, so the user must Reset first; Reset is always enabled.
    m_start->setEnabled(!m_running && !m_ringing);
    m_pause->setEnabled(m_running);
    m_minutes->setEnabled(!m_running);
    m_seconds->setEnabled(!m_running);
}
