/*
 * Looks up one path, or lists a folder by wildcard, with both ways filling their records through
 * recordOf so that a single lookup and a listing describe an entry alike.
 */
#include "platform/FileFind.h"

#include <QDir>
#include <QFileInfo>

namespace Platform {

namespace {
FileFindRecord recordOf(const QFileInfo& info) {
    FileFindRecord r;
    r.isDirectory = info.isDir();
    r.isReadOnly = !info.isWritable();
    r.isHidden = info.isHidden();
    // Not every file system keeps a birth time; the time of the last status change stands in then.
    r.creationTime = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
    r.accessTime = info.lastRead();
    r.lastWriteTime = info.lastModified();
    r.size = info.isDir() ? 0 : info.size();
    r.name = info.fileName();
    return r;
}
}  // namespace

bool FindFile(const QString& path, FileFindRecord& record) {
    const QFileInfo info(path);
    // On false `record` keeps what the caller had in it.
    if (path.isEmpty() || !info.exists())
        return false;
    record = recordOf(info);
    return true;
}

QList<FileFindRecord> FindFiles(const QString& folder, const QString& mask) {
    QList<FileFindRecord> out;
    const QDir dir(folder);
    // Without NoDotAndDotDot in the filter, a mask of "*" lists "." and ".." too.
    const QFileInfoList entries =
        dir.entryInfoList(QStringList{mask}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : entries)
        out << recordOf(info);
    return out;
}

}  // namespace Platform
