#include "platform/RunFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CleanStop.h"
#include "platform/DescriptorPath.h"
#include "platform/FolderRemoval.h"
#include "platform/RandomName.h"
#include "platform/SavePlace.h"

namespace {

const QString kPrefix = QStringLiteral("quorvane-run-");

std::function<void(const QString&)>& beforeEndedRunRemoval() {
    static std::function<void(const QString&)> hook;
    return hook;
}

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

// The system's temporary folder as the environment names it, links and
// all, so that the walk to it judges them as a save's (Qt's temporary
// path has them resolved already, and is "" where the folder is missing).
QString systemTemporaryFolder() {
    const QString named = qEnvironmentVariable("TMPDIR");
    return named.isEmpty() ? QStringLiteral("/tmp") : named;
}

QString tempRoot(const QString& folder) {
    QString root = folder.isEmpty() ? systemTemporaryFolder() : folder;
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
}

}  // namespace

namespace Platform {

bool IsPrivateFolder(const struct stat& status) {
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

QString SystemPrivateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        const SavePlace place(QFile::encodeName(runtime), SavePlace::Kind::Folder);
        if (place.Error() == 0 && IsPrivateFolder(place.FolderStatus()))
            return runtime;
    }
    return tempRoot(QString());
}

RunFolder::RunFolder(const QString& parent, Privacy privacy) : privacy_(privacy) {
    const bool made = makeIn(parent);
    if (privacy == Privacy::AsMade || (made ? IsPrivate() : error_ != EACCES && error_ != EPERM))
        return;
    // The disk gave the folder an owner or rights of its own, or refused
    // this user one there: dot and the pictures work in the system's
    // private place instead.
    remove();
    const QString place = SystemPrivateFolder();
    RemoveEndedRunFolders(place);
    if (makeIn(place) && !IsPrivate()) {
        remove();
        error_ = EACCES;
        failedIn_ = tempRoot(place);
    }
}

bool RunFolder::makeIn(const QString& parent) {
    const QString root = tempRoot(parent);
    failedIn_ = root;
    // Made in the handle of the folder it goes in, found as a save finds its
    // folder: a link another user planted on the way gets no folder.
    const SavePlace place(QFile::encodeName(root), SavePlace::Kind::Folder);
    error_ = place.Error();
    if (error_ != 0)
        return false;
    parent_ = fcntl(place.FolderHandle(), F_DUPFD_CLOEXEC, 0);
    if (parent_ < 0) {
        error_ = errno;
        return false;
    }
    const QByteArray rootName = QFile::encodeName(root == QLatin1String("/") ? QString() : root);
    listed_ = MakeListedTemporary(TemporaryKind::Folder, [&] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = QFile::encodeName(runName(getpid())) + '-' + RandomNameCharacters(6);
            if (mkdirat(parent_, name.constData(), 0700) != 0) {
                if (errno == EEXIST)
                    continue;
                error_ = errno;
                return QByteArray();
            }
            name_ = name;
            // Listed through the parent's handle: a stop removes it there,
            // whatever the path names by then.
            return HandlePath(parent_, name, rootName + '/' + name);
        }
        error_ = EEXIST;
        return QByteArray();
    });
    if (listed_.isEmpty()) {
        close(parent_);
        parent_ = -1;
        return false;
    }
    folder_ = openat(parent_, name_.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // What stands at the name must be the folder just made: the saver's,
    // or, on a disk that shows every file as one user's, that user's (it is
    // then no private folder).
    const auto shownAsMade = [&] {
        return made_.st_uid == geteuid() ||
               (privacy_ == Privacy::Required && made_.st_uid == place.FolderStatus().st_uid);
    };
    if (folder_ < 0 || fstat(folder_, &made_) != 0 || !S_ISDIR(made_.st_mode) || !shownAsMade()) {
        const int error = folder_ < 0 ? errno : EACCES;
        // Not known as the folder made: only an empty folder's name goes.
        if (folder_ >= 0)
            close(folder_);
        folder_ = -1;
        remove();
        error_ = error;
        return false;
    }
    path_ = QFile::decodeName(rootName + '/' + name_);
    failedIn_.clear();
    return true;
}

bool RunFolder::IsPrivate() const {
    struct stat now;
    return folder_ >= 0 && fstat(folder_, &now) == 0 && IsPrivateFolder(now);
}

void RunFolder::remove() {
    if (folder_ >= 0) {
        // What this folder holds goes through its own handle, even where its
        // name was taken meanwhile; its name goes only while it names it.
        RemoveFolderContents(folder_);
        RemoveFolderAt(parent_, name_, &made_);
        close(folder_);
    } else if (parent_ >= 0 && !name_.isEmpty()) {
        unlinkat(parent_, name_.constData(), AT_REMOVEDIR);
    }
    if (!listed_.isEmpty())
        UnlistTemporary(listed_);
    if (parent_ >= 0)
        close(parent_);
    folder_ = parent_ = -1;
    name_.clear();
    listed_.clear();
    path_.clear();
}

RunFolder::~RunFolder() { remove(); }

void SetBeforeEndedRunRemoval(std::function<void(const QString&)> hook) { beforeEndedRunRemoval() = std::move(hook); }

void RemoveEndedRunFolders(const QString& folder) {
    static const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(kPrefix) +
                                            QStringLiteral("(\\d+)-(\\d*)-[^/]+$"));
    const SavePlace place(QFile::encodeName(tempRoot(folder)), SavePlace::Kind::Folder);
    if (place.Error() != 0)
        return;
    const int root = place.FolderHandle();
    for (const QByteArray& entry : FolderEntryNames(root)) {
        const QString name = QFile::decodeName(entry);
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const QString start = processStart(match.captured(1).toLongLong());
        if (!start.isEmpty() && start == match.captured(2))
            continue;  // still running
        if (beforeEndedRunRemoval())
            beforeEndedRunRemoval()(name);
        // Only a real folder of this user's, opened without following a
        // link: another's folder, or a link to one, is none of ours.
        RemoveFolderAt(root, entry);
    }
}

}  // namespace Platform
