#pragma once
#include <QString>
#include <QStringList>

#include "platform/WaitCursor.h"

// Small copies of photographs: a thumbnail cache on disk for the chart
// views (one file per photo, named by the MD5 of the photo's path, rebuilt
// when the photo is newer) and temporary print-size copies for the books,
// deleted when the program ends.
class MiniaturyUnit {
public:
    MiniaturyUnit() = default;
    // Deletes every temporary copy made by MakeScaledCopy.
    ~MiniaturyUnit();
    MiniaturyUnit(const MiniaturyUnit&) = delete;
    MiniaturyUnit& operator=(const MiniaturyUnit&) = delete;

    // Path of the up-to-date thumbnail (Folder + MD5 of the path + ".bmp"),
    // made when missing or older than the photo; "" for an empty path, a
    // missing photo or a picture that cannot be read.
    QString GetThumbnail(const QString& photo);
    // Writes the photo fitted into boxWidth x boxHeight (-1: that side does
    // not limit) to the target (folder + "tempfile.jpg" when empty); the
    // folder is created when missing. The path written, "" on failure.
    QString BuildThumbnail(const QString& photo, const QString& target, const QString& folder, int boxWidth,
                           int boxHeight);
    // A temporary copy at print size: with ratio -1 the photo fitted into
    // width x height, else the centred crop of the photo to that width /
    // height ratio at width x height; both multiplied by factor. Written to
    // target, or to folder + NewTempFileName() when target is empty, and
    // remembered for deletion. "" on failure.
    QString MakeScaledCopy(double ratio, const QString& photo, const QString& target, const QString& folder,
                           int width, int height, double factor);
    // "file_temp_unique_{GUID}.jpg".
    static QString NewTempFileName();
    // Last-write time in UTC as days since 30 December 1899; 0 when missing.
    static double FileStamp(const QString& path);

    int Width = 250;
    int Height = 250;
    QString Folder;  // ends with "/"; set by the start-up in editions YV and ZT
    QStringList TempFiles;
};

// The program's one thumbnail cache.
MiniaturyUnit& Miniatury();

// MD5 of the text in the Polish Windows code page, 32 upper-case hex digits
// (the names of cached files depend on it).
QString GetTextMD5(const QString& text);

using TWaitCursorLok = TWaitCursor;
