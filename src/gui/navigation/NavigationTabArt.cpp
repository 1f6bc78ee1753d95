// Drawing the contents, index, menu, favourites, search and shopping list tab pictures.
#include "gui/navigation/NavigationTabArt.h"

#include "gui/controls/ButtonArt.h"

#include <QPainter>
#include <QPolygon>

#include <array>
#include <functional>

namespace {

// Colours shared by the drawings below; each drawing sets its own pen and brush, so none relies on
// the state another left behind.
const QColor kInk(0x30, 0x30, 0x30);
const QColor kCover(0x2E, 0x6B, 0xB8);
const QColor kRed(0xC8, 0x30, 0x30);
const QColor kGold(0xE8, 0xB0, 0x20);

// A blue cover with a white strip two pixels wide at its right edge (x 11 to 12) for the pages,
// inside the 16 x 16 square.
void Book(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kCover);
    p.drawRect(3, 1, 10, 14);
    p.setBrush(Qt::white);
    p.drawRect(11, 2, 2, 12);
}

// The letters A and Z each get one 8-pixel band of the 16-pixel square, A above and Z below, in a
// 9-pixel bold font so both fit.
void Index(QPainter& p) {
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kCover);
    p.drawText(QRect(0, 0, 16, 8), Qt::AlignCenter, "A");
    p.setPen(kRed);
    p.drawText(QRect(0, 8, 16, 8), Qt::AlignCenter, "Z");
}

// A plate with an inner rim, and a vertical line at the right edge, x = 15, beside it.
void Plate(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawEllipse(1, 2, 12, 12);
    p.drawEllipse(4, 5, 6, 6);
    p.drawLine(15, 2, 15, 14);
}

// The ten points alternate between outer tips and inner corners, which draws a five-pointed star.
void Star(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kGold);
    p.drawPolygon(QPolygon({QPoint(8, 1), QPoint(10, 6), QPoint(15, 6), QPoint(11, 9), QPoint(13, 15), QPoint(8, 11),
                            QPoint(3, 15), QPoint(5, 9), QPoint(1, 6), QPoint(6, 6)}));
}

// A white sheet with red lines at y = 4, 7, 10 and 13; the loop stops before 14, so the last line
// stays inside the sheet.
void List(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 11, 14);
    p.setPen(kRed);
    for (int y = 4; y < 14; y += 3) {
        p.drawLine(4, y, 11, y);
    }
}

// The search page shares the magnifier of the Locate buttons.
void Magnifier(QPainter& p) {
    p.drawPixmap(0, 0, ButtonArt::Picture("LOCATE"));
}

} // namespace

QPixmap NavigationTabArt::Picture(int page) {
    // Built once; the array's order is the page order, so page 0 gets the book and page 5 the
    // list, with the magnifier at 4.
    static const std::array<std::function<void(QPainter&)>, 6> drawings = {Book, Index, Plate, Star, Magnifier, List};
    // A page of -1 or 6 returns a null pixmap rather than reading past the array.
    if (page < 0 || page >= static_cast<int>(drawings.size())) {
        return {};
    }
    QPixmap pixmap(kSize, kSize);
    // Filled transparent so the tab shows through wherever the drawing leaves pixels unpainted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawings[static_cast<std::size_t>(page)](painter);
    return pixmap;
}
