/*
 * Turns a stored path into a file path by text work alone.
 */
#include "database/MultimediaPath.h"

#include <algorithm>

QString ResolveMultimediaPath(const QString& databaseFilePath, const QString& storedPath) {
    if (!storedPath.startsWith(QLatin1String("[#]")))
        return storedPath;
    const int lastSeparator = std::max(databaseFilePath.lastIndexOf('/'), databaseFilePath.lastIndexOf('\\'));
    // Without any separator lastSeparator is -1, so the folder is empty and the result relative.
    const QString folder = databaseFilePath.left(lastSeparator + 1);
    // Kinmara writes the files on Windows: "[#]\foto\a.jpg".
    QString rest = storedPath.mid(4);
    rest.replace('\\', '/');
    return folder + "multimedia/" + rest;
}
