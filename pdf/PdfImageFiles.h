#pragma once
#include <QImage>
#include <QString>

// Picture files as the PDF layer reads them: decoded once and kept for the
// documents that follow, so that a page drawn again and again (the chart
// on screen after every change) does not decode its background and photos
// each time. A file is read again when its size or modification time
// changed. The pictures kept are bounded in memory; the least recently
// used go first.
namespace PdfImageFiles {

// The picture of the file (turned upright by its EXIF orientation); a null
// image when it cannot be read. It is read, and a skipped file told, by the
// path as given (a link's own path, as the project names it), and kept
// under `canonicalPath` (the file's canonical path unless given), so that
// every name of one file shares it.
QImage Read(const QString& path, const QString& canonicalPath = QString());

// Forgets every kept picture.
void Clear();

}  // namespace PdfImageFiles
