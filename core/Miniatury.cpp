#include "core/Miniatury.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QBuffer>

#include "core/DateTime.h"
#include "core/FileBytes.h"
#include "core/ImageHelpers.h"
#include "core/Globals.h"
#include "core/MD5.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

namespace {

QImage loadPhoto(const QString& path) { return ReadPictureFile(path, false); }

// The scale that fits w x h into the box; a side of -1 does not limit.
double fitScale(int w, int h, int boxWidth, int boxHeight) {
    const double sx = double(boxWidth) / w, sy = double(boxHeight) / h;
    if (boxWidth == -1)
        return sy;
    if (boxHeight == -1)
        return sx;
    return sy >= sx ? sx : sy;
}

// Saves the picture through a temporary file that replaces the target only
// once it is whole: a run killed while writing never leaves a cut picture
// that a later run would take for a finished one.
bool savePicture(const QImage& picture, const QString& target, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, format) && Platform::WriteFileAtomically(target, bytes);
}

// Draws the source part of the photo into a new opaque picture of the given
// size (transparent parts on white) and saves it in the format the target's
// extension names, BMP when it names none that can be written.
bool writeScaled(const QImage& photo, const QRect& source, const QSize& size, const QString& target) {
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRect(QPoint(0, 0), size), photo, source);
    }
    const QByteArray suffix = QFileInfo(target).suffix().toLower().toLatin1();
    if (QImageWriter::supportedImageFormats().contains(suffix) && savePicture(out, target, suffix.constData()))
        return true;
    return savePicture(out, target, "BMP");
}

}  // namespace

MiniaturyUnit::~MiniaturyUnit() {
    for (const QString& file : TempFiles)
        QFile::remove(file);
}

MiniaturyUnit& Miniatury() {
    static MiniaturyUnit unit;
    return unit;
}

QString GetTextMD5(const QString& text) {
    return QString::fromLatin1(TMD5::HexDigest(Platform::EncodeCp1250(text)));
}

double MiniaturyUnit::FileStamp(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return 0;
    const QDateTime t = info.lastModified().toUTC();
    return DateToDateTime(t.date()) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

QString MiniaturyUnit::NewTempFileName() {
    return QStringLiteral("file_temp_unique_") + CreateGuidText() + QStringLiteral(".jpg");
}

QString MiniaturyUnit::GetThumbnail(const QString& photo) {
    // A photo that is no regular file is told, and never opened.
    if (photo.isEmpty() || !NamedFileReadable(photo, kLargestPictureFile))
        return QString();
    const QString cached = Folder + GetTextMD5(photo) + QStringLiteral(".bmp");
    if (QFileInfo(cached).isFile() && FileStamp(photo) <= FileStamp(cached))
        return cached;
    return BuildThumbnail(photo, cached, Folder, Width, Height);
}

QString MiniaturyUnit::BuildThumbnail(const QString& photo, const QString& target, const QString& folder,
                                      int boxWidth, int boxHeight) {
    TWaitCursorLok wait;
    const QString path = target.isEmpty() ? Platform::IncludeTrailingSeparator(folder) + "tempfile.jpg" : target;
    const QImage image = loadPhoto(photo);
    if (image.width() == 0 || image.height() == 0)
        return QString();
    if (!folder.isEmpty() && !Platform::ForceDirectories(folder))
        return QString();
    const double s = fitScale(image.width(), image.height(), boxWidth, boxHeight);
    const QSize size(int(image.width() * s), int(image.height() * s));
    return writeScaled(image, image.rect(), size, path) ? path : QString();
}

QString MiniaturyUnit::MakeScaledCopy(double ratio, const QString& photo, const QString& target,
                                      const QString& folder, int width, int height, double factor) {
    const QString path = target.isEmpty() ? Platform::IncludeTrailingSeparator(folder) + NewTempFileName() : target;
    const QImage image = loadPhoto(photo);
    const int w = image.width(), h = image.height();
    if (w == 0 || h == 0)
        return QString();
    QRect source = image.rect();
    QSize size;
    if (ratio == -1) {
        const double s = fitScale(w, h, width, height);
        size = QSize(int(int(w * s) * factor), int(int(h * s) * factor));
    } else {
        if (ratio <= 0)
            return QString();
        const double excessWidth = w - h * ratio, excessHeight = h - w / ratio;
        const int cropX = excessWidth > 0 ? int(excessWidth * 0.5) : 0;
        const int cropY = excessHeight > 0 ? int(excessHeight * 0.5) : 0;
        source = QRect(cropX, cropY, w - 2 * cropX, h - 2 * cropY);
        size = QSize(int(factor * width), int(height * factor));
    }
    if (!writeScaled(image, source, size, path))
        return QString();
    TempFiles.append(path);
    return path;
}
