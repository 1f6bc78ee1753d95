// Cutting an image out of a bitmap strip, mapping its light grey, and painting it.
#include "gui/controls/CBitmapCtrl.h"

#include <QPainter>

namespace {

// Only the colour channels are compared against this value; the alpha test is separate in Picture.
const QRgb kArtworkGrey = qRgb(0xC0, 0xC0, 0xC0);

} // namespace

CBitmapCtrl::CBitmapCtrl(QWidget* parent) : QWidget(parent) {}

void CBitmapCtrl::SetBitmap(const QPixmap& bitmap) {
    m_bitmap = bitmap;
    updateGeometry();
    update();
}

void CBitmapCtrl::SetImageIndex(int index) {
    m_index = index;
    // A strip image is always mapped once its index is set. SetColorMapping must be called
    // afterwards to turn that off. updateGeometry runs because the size hint changes from the
    // whole bitmap to a single image.
    m_mapping = true;
    updateGeometry();
    update();
}

void CBitmapCtrl::SetColorMapping(bool mapping) {
    m_mapping = mapping;
    update();
}

void CBitmapCtrl::SetCentred(bool centred) {
    m_centred = centred;
    update();
}

QImage CBitmapCtrl::Picture(const QPixmap& bitmap, int index, bool mapping, const QColor& face) {
    if (bitmap.isNull()) {
        return {};
    }
    QImage image = bitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (index >= 0) {
        // Each image is a square whose side is the smaller dimension, and image i starts at x = i
        // * side. For example, a 64 x 16 strip has side 16, so index 2 is x 32 to 47, while index
        // 4 needs 5 * 16 = 80 > 64 and gives a null image. The multiplication is done in qint64 so
        // a large index cannot overflow.
        const int side = std::min(image.width(), image.height());
        if (side <= 0 || static_cast<qint64>(index + 1) * side > image.width()) {
            return {};
        }
        image = image.copy(index * side, 0, side, image.height());
    }
    if (!mapping) {
        return image;
    }
    // Strip images get transparent pixels where the grey was, which then show the face colour
    // filled in by paintEvent. A whole bitmap gets the face colour itself.
    const QRgb replacement = index >= 0 ? qRgba(0, 0, 0, 0) : face.rgba();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // RGB_MASK drops the alpha channel, so alpha is tested on its own: only fully opaque
            // pixels of exactly this grey are replaced.
            if ((line[x] & RGB_MASK) == (kArtworkGrey & RGB_MASK) && qAlpha(line[x]) == 255) {
                line[x] = replacement;
            }
        }
    }
    return image;
}

QSize CBitmapCtrl::sizeHint() const {
    const QImage picture = Picture(m_bitmap, m_index, false, QColor());
    // The hint uses the unmapped picture, since mapping never changes size. It is divided by the
    // device pixel ratio to give logical pixels, and falls back to 16 x 16 when there is nothing
    // to draw.
    return picture.isNull() ? QSize(16, 16) : picture.size() / picture.devicePixelRatio();
}

void CBitmapCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    // The face is painted first, so the transparent pixels of a mapped strip image show the window
    // colour.
    painter.fillRect(rect(), face);
    const QImage picture = Picture(m_bitmap, m_index, m_mapping, face);
    if (picture.isNull()) {
        return;
    }
    const QSize size = picture.size() / picture.devicePixelRatio();
    const QPoint topLeft =
        m_centred ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint(0, 0);
    painter.drawImage(QRect(topLeft, size), picture);
}
