/*
 * Draws a photo scaled to fit a rectangle, keeping its proportions, with optional background,
 * shadow, frame and veil, or an empty framed box when no picture can be read. The layers are
 * painted from back to front, so their order matters. The size, scale and origin used are handed
 * back through optional pointers.
 */
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "core/ImageHelpers.h"

namespace {

const QColor kGreyShade(178, 178, 178, 128);
const QColor kGreyLine(178, 178, 178, 255);

QRect grown(const QRect& r, int by) { return r.adjusted(-by, -by, by, by); }

void outline(QPainter& painter, const QRect& r) {
    painter.setPen(QPen(kGreyLine, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

}  // namespace

bool DrawPhotoInRect(QPainter& painter, int left, int top, int right, int bottom, int margin, bool shadow,
                     const QString& photoFile, int backgroundColour, bool fullImage, QRect* imageSize, double* scale,
                     QPoint* origin, bool veil, bool topAlign, bool frame) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    QImage image;
    if (!photoFile.isEmpty())
        image = ReadPictureFile(photoFile, false);
    const int w = image.width(), h = image.height();
    // Set before the empty check, so an unreadable photo reports 0 by 0; scale and origin are then
    // left untouched.
    if (imageSize)
        *imageSize = QRect(0, 0, w, h);

    const int width = right - left, height = bottom - top;
    // -1 means no background is painted.
    if (backgroundColour != -1)
        painter.fillRect(QRect(left - 1, top - 1, width + 1, height + 1),
                         QColor::fromRgba(MakeGdiplusColor(backgroundColour, 255)));
    const int iw = width - 2 * margin, ih = height - 2 * margin;
    const QRect inner(left + margin, top + margin, iw, ih);

    if (w == 0 || h == 0) {
        painter.fillRect(grown(inner, 4), kGreyShade);
        painter.fillRect(grown(inner, 3), Qt::white);
        outline(painter, grown(inner, 3));
        painter.restore();
        return false;
    }

    // The smaller ratio wins, so the whole photo fits: 400 by 200 in a 100 by 100 area gives 0.25
    // and 0.5, so it is drawn 100 by 50 with dy 25.
    const double sx = double(iw) / w, sy = double(ih) / h;
    double s;
    int dx = 0, dy = 0;
    if (sy >= sx) {
        s = sx;
        dy = topAlign ? 0 : int((ih - h * s) * 0.5);
    } else {
        s = sy;
        dx = int((iw - w * s) * 0.5);
    }
    if (scale)
        *scale = s;
    const int dw = int(w * s), dh = int(h * s);
    QImage thumbnail;
    if (!fullImage && dw > 0 && dh > 0)
        thumbnail = image.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without a thumbnail the painter scales the full image itself.
    const bool drawThumbnail = !thumbnail.isNull();

    const int ox = margin + dx, oy = margin + dy;
    // Relative to the rectangle's left top corner, not to the painter's.
    if (origin)
        *origin = QPoint(ox, oy);
    const QRect photo(left + ox, top + oy, dw, dh);

    // Reaches one pixel beyond the white frame around a thumbnail, but falls 8 pixels right and
    // down behind a full image.
    if (shadow)
        painter.fillRect(drawThumbnail ? grown(photo, 4) : photo.translated(8, 8), kGreyShade);
    if (frame) {
        painter.fillRect(grown(photo, 3), Qt::white);
        outline(painter, grown(photo, 3));
    }
    if (drawThumbnail)
        painter.drawImage(photo.topLeft(), thumbnail);
    else
        painter.drawImage(photo, image, QRect(0, 0, w, h));
    if (veil)
        painter.fillRect(photo, QColor(255, 255, 255, 178));
    painter.restore();
    return true;
}
