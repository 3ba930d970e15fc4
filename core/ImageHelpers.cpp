/*
 * Reads pictures and their sizes through OpenNamedFile, so the size bound and the regular-file
 * rule hold for both, and looks up writers by MIME type.
 */
#include "core/ImageHelpers.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include "core/FileBytes.h"

bool IsInternetAddress(const QString& text) {
    const QString upper = text.left(8).toUpper();
    return upper.startsWith(QLatin1String("HTTP://")) || upper.startsWith(QLatin1String("FTP://")) ||
           upper.startsWith(QLatin1String("HTTPS://")) || upper.startsWith(QLatin1String("FTPS://"));
}

QImage ReadPictureFile(const QString& path, bool upright) {
    QFile file;
    if (!OpenNamedFile(path, kLargestPictureFile, file))
        return QImage();
    // The reader only borrows `file`, which is declared first and so outlives it.
    QImageReader reader(&file);
    reader.setAutoTransform(upright);
    return reader.read();
}

bool GetImageSizeAndRatio(const QString& path, int& width, int& height, double& ratio) {
    QFile file;
    if (!OpenNamedFile(path, kLargestPictureFile, file))
        return false;
    QImageReader reader(&file);
    // Both ways of getting the size then give the stored width and height, before any EXIF turn.
    reader.setAutoTransform(false);
    QSize size = reader.size();  // from the header, without decoding the pixels
    // Not every format tells its size without decoding; then the picture itself is read.
    if (!size.isValid()) {
        const QImage image = reader.read();
        size = image.size();
    }
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    width = size.width();
    height = size.height();
    ratio = double(width) / double(height);
    return true;
}

int GetEncoderClsid(const QString& mimeType, QByteArray& format) {
    const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
    for (int i = 0; i < types.size(); ++i) {
        if (QString::fromLatin1(types[i]) != mimeType)
            continue;
        const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(types[i]);
        if (formats.isEmpty())
            return -1;
        format = formats.first();
        return i;
    }
    return -1;
}
