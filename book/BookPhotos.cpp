/*
 * Finds the picture file for a person and draws it in a box through a scaled copy. BookPhotoFile
 * settles the path first, and DrawBookPhoto takes it, where an empty path means that nothing is
 * drawn and the height is 0. The paths of the copies are kept in the book's maps, so they are
 * forgotten when the maps are rebuilt.
 */
#include "book/BookPhotos.h"

#include <QFileInfo>

#include "book/BookMaps.h"
#include "book/GFWachlarzDraw.h"
#include "core/Globals.h"
#include "core/Miniatury.h"
#include "sources/VK_Baza.h"

namespace {
// The copies are made this many times the box's size, for print.
constexpr double kCopyFactor = 3.0;
}  // namespace

QString BookPhotoFile(int mediaId, int avatarSex) {
    QString file;
    if (mediaId != -1) {
        VK_Baza& model = GenealogyModel();
        file = model.ResolveMediaPath(model.GetPhotoFile(mediaId, true));
        if (!file.isEmpty() && !QFileInfo::exists(file))
            file.clear();
    }
    if (file.isEmpty() && avatarSex >= 0) {
        file = SexAvatarPath(avatarSex);
        if (!QFileInfo::exists(file))
            file.clear();
    }
    return file;
}

double DrawBookPhoto(GF_WachlarzDraw& engine, const QString& file, const QRectF& box, int shape, int outlineColour,
                     int matColour) {
    if (file.isEmpty())
        return 0;
    // Both edges are cut to whole points before the width is taken: 10.6 to 50.2 becomes 10 to 50,
    // a width of 40.
    const int left = int(box.left()), top = int(box.top());
    const int width = int(box.right()) - left, height = int(box.bottom()) - top;
    if (width <= 0 || height <= 0)
        return 0;
    const double ratio = SkalujZdjecia ? double(width) / height : -1.0;
    // This is a reference into the cache, so the assignment below stores the path; a failed copy
    // leaves it empty and the next call tries again.
    QString& copy = BookMapsOf(engine).ScaledPhoto(file, width, height, ratio);
    if (copy.isEmpty())
        copy = Miniatury().MakeScaledCopy(ratio, file, QString(), TempFolder, width, height, kCopyFactor);
    if (copy.isEmpty())
        return 0;
    return engine.DrawImageInFrame(copy, left, top, left + width, top + height, 1.0, 1, 2, shape, true,
                                   outlineColour, matColour, false);
}
