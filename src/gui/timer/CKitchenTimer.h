// A kitchen timer window: minutes and seconds counted down, with start, pause, reset and an alarm.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

// A small window that counts minutes and seconds down to zero and then rings:
// a beep, the window asking for attention, and the time flashing until the
// user resets or closes it. Each Timer command opens another, so several
// dishes can be timed at once.
class CKitchenTimer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 200;
    static constexpr int kFlashMs = 500;

    explicit CKitchenTimer(QWidget* parent = nullptr);

    void SetDuration(int minutes, int seconds);
    void Start();
    void Pause();
    void Reset();

    bool Running() const { return m_running; }
    bool Ringing() const { return m_ringing; }
    // What is left, in whole milliseconds.
    qint64 RemainingMs() const;
    QString RemainingText() const;

signals:
    void rang();

private:
    void Tick();
    void Ring();
    void Flash();
    void ShowRemaining();
    void UpdateButtons();
    qint64 DurationMs() const;

    QSpinBox* m_minutes;
    QSpinBox* m_seconds;
    QLabel* m_display;
    QPushButton* m_start;
    QPushButton* m_pause;
    QPushButton* m_reset;
    QTimer* m_ticker;
    QTimer* m_flasher;
    QElapsedTimer m_clock;
    qint64 m_leftAtStart = 0;
    qint64 m_left = 0;
    bool m_running = false;
    bool m_ringing = false;
    bool m_flashOn = false;
};
