/*
 * Checks picture helpers: recognising internet addresses, reading size and ratio, splitting
 * colours, finding an encoder and fitting a photo into a rectangle. savePicture writes one-colour
 * files into a temporary folder, and the drawing tests paint onto a black canvas, end the painter
 * and then probe single pixels. Black there means that nothing was painted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>

#include "core/ImageHelpers.h"

namespace {

// QImage::save picks the format from the suffix, so the name decides whether a PNG or a JPEG is
// written.
QString savePicture(const QTemporaryDir& dir, const QString& name, int w, int h, QColor colour = Qt::red) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.path() + "/" + name;
    image.save(path);
    return path;
}

}  // namespace

TEST(ImageHelpers, InternetAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"http://a.pl/x.jpg", true}, {"https://a.pl", true},   {"HtTpS://a.pl", true},
        {"ftp://a.pl/f", true},      {"ftps://a.pl/f", true},  {" http://a.pl", false},
        {"mailto:jan@a.pl", false},  {"file:///c/a.jpg", false}, {"C:/zdjecia/http://", false},
        {"", false},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(IsInternetAddress(text), expected) << text;
}

TEST(ImageHelpers, SizeAndRatioInFloatingPoint) {
    QTemporaryDir dir;
    // Impossible starting values show that the call really fills them in.
    int w = -5, h = -5;
    double ratio = -5;
    ASSERT_TRUE(GetImageSizeAndRatio(savePicture(dir, "l.png", 1600, 1200), w, h, ratio));
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 1200);
    EXPECT_NEAR(ratio, 4.0 / 3.0, 1e-9);
    ASSERT_TRUE(GetImageSizeAndRatio(savePicture(dir, "p.jpg", 1200, 1600), w, h, ratio));
    EXPECT_NEAR(ratio, 0.75, 1e-9);

    // The sevens must survive both failures: outputs are written only when the picture can be
    // read.
    w = h = 7;
    ratio = 7;
    EXPECT_FALSE(GetImageSizeAndRatio(dir.path() + "/none.png", w, h, ratio));
    QFile junk(dir.path() + "/junk.jpg");
    junk.open(QIODevice::WriteOnly);
    junk.write("not a picture");
    junk.close();
    EXPECT_FALSE(GetImageSizeAndRatio(junk.fileName(), w, h, ratio));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(ratio, 7);
}

TEST(ImageHelpers, ColourParts) {
    // -1 stands for no colour: its parts read as white, while the field keeps -1.
    const RGBColor none(-1);
    EXPECT_EQ(std::tuple(none.red, none.green, none.blue, none.colour), std::tuple(255, 255, 255, -1));
    const RGBColor c(0x00336699);  // stored as 0x00BBGGRR
    EXPECT_EQ(std::tuple(c.red, c.green, c.blue), std::tuple(0x99, 0x66, 0x33));
    RGBColor set(0x123456);
    // Unlike the constructor, SetColor stores 0 for -1, though the red part still becomes 255.
    set.SetColor(-1);
    EXPECT_EQ(set.colour, 0);
    EXPECT_EQ(set.red, 255);

    // The high byte marks a system colour, whose parts are taken from the application palette
    // while the field keeps the coded value.
    const int clWindow = int(0xFF000005u);
    const QColor base = QApplication::palette().color(QPalette::Base);
    const RGBColor window(clWindow);
    EXPECT_EQ(std::tuple(window.red, window.green, window.blue), std::tuple(base.red(), base.green(), base.blue()));
    EXPECT_EQ(window.colour, clWindow);

    // The byte order turns round: red is the lowest byte of the input but follows the alpha in the
    // result, so 0x0000FF with alpha 128 gives 0x80FF0000.
    EXPECT_EQ(MakeGdiplusColor(0x0000FF, 128), 0x80FF0000u);
    EXPECT_EQ(MakeGdiplusColor(-1, 255), 0xFFFFFFFFu);
}

TEST(ImageHelpers, Encoders) {
    QByteArray format = "untouched";
    EXPECT_GE(GetEncoderClsid("image/jpeg", format), 0);
    EXPECT_TRUE(QImageWriter::supportedImageFormats().contains(format)) << format.constData();
    format = "untouched";
    // The type is matched with its case, and a failed search leaves the format alone.
    EXPECT_EQ(GetEncoderClsid("image/JPEG", format), -1);
    EXPECT_EQ(format, "untouched");
}

TEST(ImageHelpers, PhotoIsFittedIntoTheRectangle) {
    QTemporaryDir dir;
    // The photo is scaled into a 185-pixel square that starts 15 pixels inside the rectangle. For
    // 400x200 the scale is 185/400, giving 185x92; half of the spare 93 rows is 46, so the top is
    // at 15 + 46 = 61, or at 15 when aligned to the top. The origin counts from the rectangle, not
    // from the canvas.
    struct Case {
        int w, h;
        bool topAlign;
        QPoint origin;
        int drawnW, drawnH;
    } cases[] = {
        {400, 200, false, {15, 61}, 185, 92},
        {400, 200, true, {15, 15}, 185, 92},
        {200, 400, false, {61, 15}, 92, 185},
        {40, 20, false, {15, 61}, 185, 92},  // small photos are enlarged
    };
    for (const Case& c : cases) {
        const QString photo = savePicture(dir, QString("p%1x%2.png").arg(c.w).arg(c.h), c.w, c.h);
        QImage canvas(300, 300, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        QRect size;
        double scale = 0;
        QPoint origin;
        EXPECT_TRUE(DrawPhotoInRect(painter, 10, 10, 225, 225, 15, false, photo, 0x00FF00, true, &size, &scale,
                                    &origin, false, c.topAlign, false));
        painter.end();
        EXPECT_EQ(size, QRect(0, 0, c.w, c.h));
        EXPECT_NEAR(scale, 185.0 / std::max(c.w, c.h), 1e-9);
        EXPECT_EQ(origin, c.origin) << c.w << "x" << c.h << " top " << c.topAlign;
        // The photo sits there; the rest of the rectangle shows the background.
        const QPoint centre(10 + c.origin.x() + c.drawnW / 2, 10 + c.origin.y() + c.drawnH / 2);
        EXPECT_EQ(canvas.pixelColor(centre), QColor(Qt::red));
        // Inside the rectangle, which starts at 10, but outside the photo.
        EXPECT_EQ(canvas.pixelColor(12, 12), QColor(0, 255, 0));
        // The rectangle ends at 10 + 225 = 235, so this pixel must stay untouched.
        EXPECT_EQ(canvas.pixelColor(280, 280), QColor(Qt::black));
    }
}

TEST(ImageHelpers, MissingPhotoDrawsThePlaceholder) {
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // Scale and origin keep these values when the photo is missing, whereas the size is reset to
    // an empty rectangle.
    double scale = 9;
    QPoint origin(9, 9);
    QRect size(1, 1, 1, 1);
    EXPECT_FALSE(DrawPhotoInRect(painter, 0, 0, 100, 100, 20, true, "/nonexistent.jpg", -1, false, &size, &scale,
                                 &origin));
    painter.end();
    EXPECT_EQ(scale, 9);
    EXPECT_EQ(origin, QPoint(9, 9));
    EXPECT_EQ(size, QRect(0, 0, 0, 0));
    EXPECT_EQ(canvas.pixelColor(50, 50), QColor(Qt::white));  // the white card
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(Qt::black));    // no background asked for
}

TEST(ImageHelpers, VeilFrameAndShadow) {
    QTemporaryDir dir;
    const QString photo = savePicture(dir, "v.png", 100, 100, Qt::blue);
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // The three outputs are optional and may be null.
    EXPECT_TRUE(DrawPhotoInRect(painter, 0, 0, 200, 200, 50, true, photo, -1, false, nullptr, nullptr, nullptr,
                                true, false, true));
    painter.end();
    // White and blue both have full blue, so the veil raises only red and green and blue stays at
    // 255.
    const QColor veiled = canvas.pixelColor(100, 100);
    EXPECT_GT(veiled.red(), 150);  // white over blue
    EXPECT_EQ(veiled.blue(), 255);
    EXPECT_EQ(canvas.pixelColor(48, 100), QColor(Qt::white));  // the passe-partout
}
