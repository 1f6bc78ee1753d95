// Showing, painting and hiding the splash picture, swallowing input while it is up and stepping aside for questions.
#include "gui/app/CSplashWnd.h"

#include "core/app/Version.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

namespace {

// Cleared by EnableSplash(false), after which ShowSplash returns at once; a splash already on
// screen is not taken down by it.
bool splashEnabled = true;
// The first call of Ready only sets this flag; the second hides the splash. ShowSplash clears it,
// so each new splash waits for both callers again. Example: the timer fires first (false becomes
// true), then book loading ends (true, so HideSplash runs).
bool splashReady = false;
// A guarded pointer that turns null once the widget is deleted. That happens through HideSplash,
// StepAside's deleteLater or a close under WA_DeleteOnClose, so Current and the checks below never
// see a deleted splash.
QPointer<CSplashWnd> splash;

// Only presses and double clicks count as input; releases, moves and every other event still reach
// their targets.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace

void CSplashWnd::EnableSplash(bool enabled) {
    splashEnabled = enabled;
}

CSplashWnd* CSplashWnd::Current() {
    return splash.data();
}

void CSplashWnd::ShowSplash(QWidget* parent) {
    // At most one splash exists: a second call while one is up does nothing.
    if (!splashEnabled || splash) {
        return;
    }
    splashReady = false;
    splash = new CSplashWnd(parent);
    splash->show();
}

void CSplashWnd::HideSplash() {
    if (!splash) {
        return;
    }
    // Read before the delete, because the guarded pointer is null afterwards.
    QWidget* owner = splash->parentWidget();
    delete splash.data();
    if (owner != nullptr) {
        // Repaints the part of the owner that the splash covered.
        owner->update();
    }
}

void CSplashWnd::Ready() {
    if (splashReady) {
        HideSplash();
    }
    // Stays true after hiding; only ShowSplash resets it.
    splashReady = true;
}

QPixmap CSplashWnd::Picture() {
    // The size of the picture becomes the fixed size of the window in the constructor.
    QPixmap picture(480, 280);
    QPainter painter(&picture);
    QLinearGradient background(0, 0, 0, picture.height());
    background.setColorAt(0, QColor(250, 240, 210));
    background.setColorAt(1, QColor(214, 120, 70));
    painter.fillRect(picture.rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 50, 30), 4));
    painter.setBrush(QColor(255, 250, 235));
    painter.drawEllipse(QPoint(90, 140), 52, 52);
    // QPainter angles are in sixteenths of a degree: this arc starts at 200 degrees and spans 140
    // inside the circle.
    painter.drawArc(QRect(58, 108, 64, 64), 200 * 16, 140 * 16);
    QFont title = painter.font();
    title.setPointSize(30);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(160, 90, 310, 60), Qt::AlignLeft | Qt::AlignVCenter, "Savorbridge");
    QFont caption = painter.font();
    caption.setPointSize(12);
    caption.setBold(false);
    painter.setFont(caption);
    painter.drawText(QRect(162, 150, 310, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QString("Recipe manager, version %1").arg(kVersionText));
    return picture;
}

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_picture(Picture()) {
    setObjectName("splash");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(m_picture.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred on the primary screen; with no screen the window keeps its default position.
        move(screen->geometry().center() - rect().center());
    }
    m_timer = startTimer(1000);
    // Filtering the whole application lets the splash see the events of every object. It is
    // removed again in the destructor and in StepAside.
    qApp->installEventFilter(this);
}

CSplashWnd::~CSplashWnd() {
    qApp->removeEventFilter(this);
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void CSplashWnd::timerEvent(QTimerEvent* event) {
    // Only the splash's own one-second timer counts.
    if (event->timerId() != m_timer) {
        return;
    }
    // Killed and zeroed so the timer calls Ready exactly once.
    killTimer(m_timer);
    m_timer = 0;
    Ready();
}

// A question asked during start-up (a book that cannot be opened, say) must be
// seen and answered: the splash stays on top and swallows input, so it steps
// aside as soon as any modal window appears.
bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && IsModalWindow(watched)) {
        StepAside();
        return false;
    }
    // Returning true swallows the event for every object, the splash included; the Show of a modal
    // window is let through.
    return IsUserInput(event->type());
}

bool CSplashWnd::IsModalWindow(const QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // The splash itself and non-modal or child widgets never make it step aside.
    return widget != nullptr && widget != this && widget->isWindow() && widget->isModal();
}

void CSplashWnd::StepAside() {
    // The filter goes first, so the question's own input gets through at once. deleteLater is used
    // because this runs inside the splash's own eventFilter.
    qApp->removeEventFilter(this);
    hide();
    deleteLater();
}
