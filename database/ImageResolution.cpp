#include "database/ImageResolution.h"

#include <QImage>
#include <QImageReader>

#include "core/FileBytes.h"

namespace {
constexpr double kInchesPerMeter = 0.0254;
constexpr double kScreenDpi = 96.0;
}  // namespace

bool ReadImageSizeAndResolution(const QString& path, double& width, double& height, double& resolution) {
    QFile file;
    if (!OpenNamedFile(path, kLargestPictureFile, file))
        return false;
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0)
        return false;
    // The resolution is known only once the picture is decoded; decoding
    // one corner pixel keeps large photos from filling memory (a scaled
    // decode would scale the resolution too).
    reader.setClipRect(QRect(0, 0, 1, 1));
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    width = size.width();
    height = size.height();
    const int dotsPerMeter = image.dotsPerMeterY();
    resolution = dotsPerMeter > 0 ? dotsPerMeter * kInchesPerMeter : kScreenDpi;
    return true;
}
