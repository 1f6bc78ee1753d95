// Tests of the quick-help note: its size and place, wrapping, closing, and staying on the screen.
#include "gui/dialogs/CHelpWnd.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(CHelpWnd, HangsCentredBelowThePointSizedToItsText) {
    // The expected rectangle is 28 pixels wider and 18 taller than the text. It is centred on x:
    // 500 - 128/2 = 436. Its top sits on the point's y of 200.
    EXPECT_EQ(CHelpWnd::Placement(QSize(100, 30), QPoint(500, 200)), QRect(436, 200, 128, 48));
}

TEST(CHelpWnd, WrapsLongTextAtTheWidth) {
    QWidget owner;
    QPointer<CHelpWnd> note = CHelpWnd::Show(&owner, QString("word ").repeated(200), QPoint(400, 100));
    // 350 is the wrapping width and 28 the same padding the placement test adds, so long text must
    // wrap rather than widen the note.
    EXPECT_LE(note->width(), 350 + 28);
    EXPECT_GT(note->height(), 3 * note->fontMetrics().height());
    note->close();
}

TEST(CHelpWnd, ClosesOnAKeyAndOnAClickInside) {
    QWidget owner;
    QPointer<CHelpWnd> byKey = CHelpWnd::Show(&owner, "Note", QPoint(100, 100));
    // A QPointer turns null only once its widget is destroyed, so the wait shows the note deletes
    // itself on close, which may happen later through the event loop.
    QTest::keyClick(byKey, Qt::Key_A);
    EXPECT_TRUE(QTest::qWaitFor([&] { return byKey.isNull(); }));

    QPointer<CHelpWnd> byClick = CHelpWnd::Show(&owner, "Note", QPoint(100, 100));
    QTest::mouseClick(byClick, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return byClick.isNull(); }));
}

TEST(CHelpWnd, StaysOnTheScreenNearItsEdges) {
    QWidget owner;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Top-left, bottom-right and top-right corners of the available area; at each of them a note
    // hung below the point would overflow unless it is moved back inside.
    for (const QPoint point : {area.topLeft(), area.bottomRight(), QPoint(area.right(), area.top())}) {
        QPointer<CHelpWnd> note = CHelpWnd::Show(&owner, "A note that is wider than a few pixels", point);
        EXPECT_TRUE(area.contains(note->geometry())) << point.x() << "," << point.y();
        note->close();
    }
}
