// Tests of the picture control: cutting an image strip, mapping the artwork grey, painting centred.
#include "gui/controls/CBitmapCtrl.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Colour used for the top-left pixel of every image in the strip. Unmapped, it stays as loaded.
// Mapping a whole bitmap replaces it with the face colour. When one image is cut out, it becomes
// fully transparent.
const QColor kGrey(0xC0, 0xC0, 0xC0);
// Passed as the face colour to Picture. The paint test also sets it as the palette's Button
// colour, so pixels that are transparent or outside the image read back as this colour.
const QColor kFace(0xEE, 0xEE, 0xEE);

// A strip of three 4 x 4 images: red, green and blue squares whose top-left
// pixel is the artwork grey.
QPixmap Strip() {
    // The three 4 x 4 images sit side by side, so image i covers x from 4*i to 4*i+3; index 2
    // (blue) starts at x 8 and the whole strip is 12 x 4.
    QImage image(12, 4, QImage::Format_ARGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                image.setPixelColor(i * 4 + x, y, x == 0 && y == 0 ? kGrey : colours[i]);
            }
        }
    }
    return QPixmap::fromImage(image);
}

TEST(CBitmapCtrl, CutsTheStripAndMapsTheArtworkGrey) {
    struct Case {
        const char* name;
        int index;
        bool mapping;
        QSize size;
        QRgb corner;
        QRgb inside;
    };
    // Index -1 asks for the whole 12 x 4 strip, where pixel (1,1) falls in the red image; index 2
    // cuts out only the 4 x 4 blue image.
    const Case cases[] = {
        {"whole bitmap as loaded", -1, false, {12, 4}, kGrey.rgb(), QColor(Qt::red).rgb()},
        {"whole bitmap, grey turned into the face", -1, true, {12, 4}, kFace.rgb(), QColor(Qt::red).rgb()},
        {"one image, grey transparent", 2, true, {4, 4}, qRgba(0, 0, 0, 0), QColor(Qt::blue).rgb()},
    };
    for (const Case& c : cases) {
        const QImage picture = CBitmapCtrl::Picture(Strip(), c.index, c.mapping, kFace);
        EXPECT_EQ(picture.size(), c.size) << c.name;
        EXPECT_EQ(picture.pixel(0, 0), c.corner) << c.name;
        EXPECT_EQ(picture.pixel(1, 1), c.inside) << c.name;
    }
    // Index 3 is one past the three images in the strip, and an empty pixmap has nothing to cut,
    // so both give a null image.
    EXPECT_TRUE(CBitmapCtrl::Picture(Strip(), 3, true, kFace).isNull());
    EXPECT_TRUE(CBitmapCtrl::Picture(QPixmap(), -1, false, kFace).isNull());
}

// Setting an image index is expected to switch mapping on without a call for it. The 4 x 4 image
// is centred in a 10 x 10 widget at offset (10-4)/2 = 3, covering pixels 3 to 6. So (3,3) is the
// image's grey corner, which now shows the face. Pixel (4,4) is green, and (0,0) and (7,7) lie
// outside the image.
TEST(CBitmapCtrl, SettingAnImageIndexTurnsMappingOnAndPaintsTheImageCentred) {
    CBitmapCtrl control;
    control.SetBitmap(Strip());
    control.SetImageIndex(1);
    control.SetCentred(true);
    control.resize(10, 10);
    QPalette palette = control.palette();
    palette.setColor(QPalette::Button, kFace);
    control.setPalette(palette);
    const QImage shown = control.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), kFace);
    EXPECT_EQ(shown.pixelColor(3, 3), kFace) << "the grey corner of the image is transparent";
    EXPECT_EQ(shown.pixelColor(4, 4), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(7, 7), kFace);
    // The size hint is one cut-out image, 4 x 4, not the 12 x 4 strip.
    EXPECT_EQ(control.sizeHint(), QSize(4, 4));
}

} // namespace
