#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// What a directory search reports of one entry.
struct FileFindRecord {
    bool isDirectory = false;
    bool isReadOnly = false;
    bool isHidden = false;
    QDateTime creationTime;
    QDateTime accessTime;
    QDateTime lastWriteTime;
    qint64 size = 0;
    QString name;
};

namespace Platform {

// The record of one path; false when nothing is there.
bool FindFile(const QString& path, FileFindRecord& record);
// Entries of `folder` whose names match a wildcard mask ("*.rlz"), in the
// order of the directory listing (by name), folders included.
QList<FileFindRecord> FindFiles(const QString& folder, const QString& mask);

}  // namespace Platform
