// Sizing a note to its text, placing it on screen below its point, and closing it on input.
#include "gui/dialogs/CHelpWnd.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

// Padding added around the wrapped text, shadow included: paintEvent takes kShadow off and splits
// the rest, so the text sits (28 - 6) / 2 = 11 pixels in from the left and right and (18 - 6) / 2
// = 6 pixels in from the top and bottom.
constexpr int kPadX = 28;
constexpr int kPadY = 18;
constexpr int kShadow = 6;

// A note asked for near a screen edge is pushed back onto the screen instead
// of being cut off there.
QRect KeptOnScreen(QRect note, QPoint screenPoint) {
    const QScreen* screen = QGuiApplication::screenAt(screenPoint);
    if (screen == nullptr) {
        return note;
    }
    const QRect area = screen->availableGeometry();
    // Clamps the left edge between the screen's left and the last position where the whole width
    // fits; the max comes last, so a note wider than the screen keeps its left edge on screen.
    // Example: area 0..1919, width 378, left 1700 gives min(1700, 1542) = 1542.
    note.moveLeft(std::max(area.left(), std::min(note.left(), area.right() + 1 - note.width())));
    note.moveTop(std::max(area.top(), std::min(note.top(), area.bottom() + 1 - note.height())));
    return note;
}

} // namespace

CHelpWnd::CHelpWnd(QWidget* owner, const QString& text, int width)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint), m_text(text), m_wrapWidth(width) {
    setObjectName("helpNote");
    setAttribute(Qt::WA_DeleteOnClose);
    // Leaves the shadow's uncovered corners transparent, since paintEvent draws nothing there.
    setAttribute(Qt::WA_TranslucentBackground);
    if (owner != nullptr) {
        setFont(owner->font());
    }
}

CHelpWnd* CHelpWnd::Show(QWidget* owner, const QString& text, QPoint screenPoint, int width) {
    auto* note = new CHelpWnd(owner, text, width);
    // Measured with the note's font, which is the owner's font set in the constructor; the 10000
    // height only keeps the wrapped text from being cut short.
    const QRect textRect = QFontMetrics(note->font()).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
    note->setGeometry(KeptOnScreen(Placement(textRect.size(), screenPoint), screenPoint));
    note->show();
    note->setFocus();
    return note;
}

QRect CHelpWnd::Placement(QSize textSize, QPoint screenPoint) {
    const int width = textSize.width() + kPadX;
    const int height = textSize.height() + kPadY;
    // Centred on the point across, hanging from it downward. Example: text 350 x 40 gives 378 x
    // 58; a point at (500, 300) gives left 311, top 300.
    return {screenPoint.x() - width / 2, screenPoint.y(), width, height};
}

void CHelpWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The note leaves kShadow pixels on the right and bottom for the shadow drawn under it, offset
    // by the same amount; the outlined rectangle is one pixel smaller because its pen draws past
    // its edge.
    const QRect note = rect().adjusted(0, 0, -kShadow, -kShadow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::Dense4Pattern));
    painter.drawRect(note.translated(kShadow, kShadow));
    painter.setBrush(QColor(0xFF, 0xFF, 0xE0));
    painter.setPen(Qt::black);
    painter.drawRect(note.adjusted(0, 0, -1, -1));
    const int marginX = (kPadX - kShadow) / 2;
    const int marginY = (kPadY - kShadow) / 2;
    painter.drawText(note.adjusted(marginX, marginY, -marginX, -marginY), Qt::TextWordWrap, m_text);
}

void CHelpWnd::keyPressEvent(QKeyEvent*) {
    close();
}

void CHelpWnd::mousePressEvent(QMouseEvent* event) {
    // A press outside closes at once; a press inside closes only on its release.
    if (!rect().contains(event->position().toPoint())) {
        close();
        return;
    }
    m_pressedInside = true;
}

void CHelpWnd::mouseReleaseEvent(QMouseEvent*) {
    if (m_pressedInside) {
        close();
    }
}

// Show gives the note the focus, so switching away closes it.
void CHelpWnd::focusOutEvent(QFocusEvent*) {
    close();
}
