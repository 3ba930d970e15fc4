#include "platform/RunFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CleanStop.h"
#include "platform/RandomName.h"
#include "platform/SavePlace.h"

namespace {

const QString kPrefix = QStringLiteral("quorvane-run-");

// The start time of a process in clock ticks since boot (field 22 of
// /proc/<pid>/stat, counted after the command name, which may hold blanks
// and brackets); "" when there is no such process.
QString processStart(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray line = stat.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return QString();
    // Fields from the third (state) on.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    constexpr int kStartField = 22 - 3;
    return fields.size() > kStartField ? QString::fromLatin1(fields[kStartField]) : QString();
}

QString runName(qint64 pid) { return kPrefix + QStringLiteral("%1-%2").arg(pid).arg(processStart(pid)); }

QString tempRoot(const QString& folder) { return folder.isEmpty() ? QDir::tempPath() : folder; }

}  // namespace

namespace Platform {

RunFolder::RunFolder(const QString& parent) {
    QString root = tempRoot(parent);
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // Made in the handle of the folder it goes in, found as a save finds its
    // folder: a link another user planted on the way gets no folder.
    const SavePlace place(QFile::encodeName(root), SavePlace::Kind::Folder);
    if (place.Error() != 0) {
        error_ = place.Error();
        return;
    }
    const QByteArray made = MakeListedTemporary(TemporaryKind::Folder, [&] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = QFile::encodeName(runName(getpid())) + '-' + RandomNameCharacters(6);
            if (mkdirat(place.FolderHandle(), name.constData(), 0700) == 0)
                return QFile::encodeName(root == QLatin1String("/") ? QString() : root) + '/' + name;
            if (errno != EEXIST) {
                error_ = errno;
                return QByteArray();
            }
        }
        error_ = EEXIST;
        return QByteArray();
    });
    path_ = QFile::decodeName(made);
}

RunFolder::~RunFolder() {
    if (!isValid())
        return;
    QDir(path_).removeRecursively();
    UnlistTemporary(QFile::encodeName(path_));
}

void RemoveEndedRunFolders(const QString& folder) {
    static const QRegularExpression name(QStringLiteral("^") + QRegularExpression::escape(kPrefix) +
                                         QStringLiteral("(\\d+)-(\\d*)-[^/]+$"));
    QDir root(tempRoot(folder));
    const QStringList entries =
        root.entryList({kPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = name.match(entry);
        // Only this user's runs: another's folder is none of ours.
        if (!match.hasMatch() || QFileInfo(root.filePath(entry)).ownerId() != getuid())
            continue;
        const QString start = processStart(match.captured(1).toLongLong());
        if (!start.isEmpty() && start == match.captured(2))
            continue;  // still running
        QDir(root.filePath(entry)).removeRecursively();
    }
}

}  // namespace Platform
