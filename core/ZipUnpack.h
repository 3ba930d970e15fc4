#pragma once
#include <QByteArray>
#include <QString>

// Unpacks every entry of a zip archive held in memory below the folder
// (created when missing) and returns how many entries were written, folders
// included. Entries whose names are absolute or climb out with ".." are
// skipped, so nothing lands outside the folder. Unix permission bits stored
// in the archive are kept (a packaged program stays executable).
int UnzipArchive(const QByteArray& archive, const QString& targetFolder);
