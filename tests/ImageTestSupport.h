#pragma once
#include <QImage>
#include <QRect>

// The bounding box of the pixels darker than `level` (grey value) inside a
// region of a picture; null when there are none.
inline QRect InkBox(const QImage& image, const QRect& region, int level = 128) {
    QRect box;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < level)
                box |= QRect(x, y, 1, 1);
    return box;
}
