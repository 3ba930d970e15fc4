#pragma once
#include <QString>

// The file of a stored multimedia path of the database file: a path that
// begins with the marker "[#]" lies in the "multimedia" folder beside the
// database file (the marker and the separator after it are dropped; the
// file's Windows separators become "/"). An empty text stays empty; any
// other path comes back unchanged.
QString ResolveMultimediaPath(const QString& databaseFilePath, const QString& storedPath);
