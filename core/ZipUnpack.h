#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// What unpacking an archive did.
struct UnzipResult {
    int Written = 0;     // entries written, folders included
    QStringList Failed;  // entries that could not be written whole (their old files are kept)
    bool TooLarge = false;  // refused as a whole: it would unpack to more than the limit
    // Every entry was written.
    bool Complete() const { return Written > 0 && Failed.isEmpty() && !TooLarge; }
};

// The most an archive may unpack to: 1 GiB, and never more than 100 times
// its own size (a few bytes of a crafted archive can claim gigabytes).
qint64 UnzipLimit(qint64 archiveSize);

// Unpacks every entry of a zip archive held in memory below the folder
// (created when missing). Entries whose names are absolute or climb out
// with ".." are skipped, so nothing lands outside the folder. Each file is
// written to a temporary file beside its target, checked (its size and
// checksum) and only then put in place: a damaged entry leaves the file it
// would have replaced as it was. Files get the user's default permissions
// (executable ones stay executable); the archive's other permission bits
// are not applied. An archive that would unpack to more than UnzipLimit
// writes nothing.
UnzipResult UnzipArchive(const QByteArray& archive, const QString& targetFolder);
