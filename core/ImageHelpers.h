#pragma once
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

class QPainter;

// Small picture helpers shared by the charts, the books and the person
// windows. None keeps state; none fails loudly.

// A colour as the program stores it (Windows TColor: 0x00BBGGRR; values with
// the top byte 0xFF name a system colour by index) split into its parts.
struct RGBColor {
    int red = 255;
    int green = 255;
    int blue = 255;
    int colour = -1;  // the value it was made from

    RGBColor() = default;
    // -1 (no colour) gives white and keeps colour -1; system colours are
    // resolved to their current value.
    explicit RGBColor(int storedColour);
    // The same, except that -1 stores colour 0.
    void SetColor(int storedColour);
};

// The colour with the given alpha as 0xAARRGGBB (-1 gives white).
QRgb MakeGdiplusColor(int storedColour, int alpha);

// True when the text, upper-cased, begins with "HTTP://", "FTP://",
// "HTTPS://" or "FTPS://" (a leading blank makes it false).
bool IsInternetAddress(const QString& text);

// The picture of a file (a regular file only, see OpenNamedFile), turned
// upright by its EXIF orientation when `upright`; a null image when it is
// missing, skipped or cannot be decoded.
QImage ReadPictureFile(const QString& path, bool upright);

// Pixel size of a picture file and width / height as a decimal ratio
// (1600 x 1200 gives 1.333...). False, with the outputs untouched, when the
// file cannot be read or a side is 0.
bool GetImageSizeAndRatio(const QString& path, int& width, int& height, double& ratio);

// The position of the MIME type ("image/jpeg") among the picture formats
// that can be written, and the writer's format name in `format`; -1 (format
// untouched) when none matches exactly.
int GetEncoderClsid(const QString& mimeType, QByteArray& format);

// Draws a photo fitted into the rectangle Left, Top, Right, Bottom with
// `margin` kept free on every side, centred (or at the top with topAlign),
// enlarged when smaller. Options: a grey shadow, a background colour (-1 =
// none), the whole image scaled while drawing (fullImage) or a thumbnail of
// the drawn size made first, a translucent white veil, a white passe-partout
// frame. Optional outputs: the picture's size (0, 0, w, h), the scale and
// the photo's origin relative to Left/Top. A missing or unreadable photo
// draws a grey placeholder (outputs other than imageSize untouched) and
// returns false.
bool DrawPhotoInRect(QPainter& painter, int left, int top, int right, int bottom, int margin, bool shadow,
                     const QString& photoFile, int backgroundColour, bool fullImage, QRect* imageSize = nullptr,
                     double* scale = nullptr, QPoint* origin = nullptr, bool veil = false, bool topAlign = false,
                     bool frame = false);
