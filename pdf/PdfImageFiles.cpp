#include "pdf/PdfImageFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <list>

#include "core/ImageHelpers.h"

namespace {

// Room for a page background of an A0 chart and a set of photos.
constexpr qint64 kKeptBytes = 96LL * 1024 * 1024;
// Pictures larger than this are read each time rather than push out the rest.
constexpr qint64 kLargestKept = 32LL * 1024 * 1024;

struct Kept {
    QString path;
    qint64 size = 0;
    QDateTime modified;
    QImage image;
};

QMutex gMutex;
std::list<Kept> gKept;  // most recently used first
qint64 gKeptBytes = 0;

QImage decode(const QString& path) { return ReadPictureFile(path, true); }

}  // namespace

namespace PdfImageFiles {

QImage Read(const QString& path, const QString& canonicalPath) {
    const QFileInfo info(path);
    if (!info.isFile())
        return decode(path);  // skipped there, and told when it is there
    const QString key = canonicalPath.isEmpty() ? info.canonicalFilePath() : canonicalPath;
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    {
        QMutexLocker lock(&gMutex);
        for (auto it = gKept.begin(); it != gKept.end(); ++it) {
            if (it->path != key)
                continue;
            if (it->size == size && it->modified == modified) {
                gKept.splice(gKept.begin(), gKept, it);
                return gKept.front().image;
            }
            gKeptBytes -= it->image.sizeInBytes();
            gKept.erase(it);  // the file changed
            break;
        }
    }
    const QImage image = decode(path);
    if (image.isNull() || image.sizeInBytes() > kLargestKept)
        return image;
    QMutexLocker lock(&gMutex);
    gKept.push_front({key, size, modified, image});
    gKeptBytes += image.sizeInBytes();
    while (gKeptBytes > kKeptBytes && gKept.size() > 1) {
        gKeptBytes -= gKept.back().image.sizeInBytes();
        gKept.pop_back();
    }
    return image;
}

void Clear() {
    QMutexLocker lock(&gMutex);
    gKept.clear();
    gKeptBytes = 0;
}

}  // namespace PdfImageFiles
