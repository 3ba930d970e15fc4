#include "platform/Paths.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "platform/SavePlace.h"

namespace Platform {

namespace {
QString& programFileStore() {
    static QString path;
    return path;
}

QString& runningFileStore() {
    static QString path;
    return path;
}

QString findOnPath(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? name : found;
}
}  // namespace

void SetProgramFile(const QString& argv0, const QString& runningFile) {
    QString path = argv0;
    if (!path.contains('/'))
        path = findOnPath(path);
    // Absolute, but keep the link itself: its name picks the edition.
    programFileStore() = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    runningFileStore() =
        runningFile.isEmpty() ? programFileStore() : QDir::cleanPath(QDir::current().absoluteFilePath(runningFile));
}

QString ProgramFile() { return programFileStore(); }

QString ProgramFileFolder() {
    return ExcludeTrailingSeparator(ExtractFilePath(runningFileStore()));
}

QString RunningExecutable() {
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    // A program file replaced while it runs (by a new build) is named so;
    // its folder is still the one of the program's files.
    const QString replaced = QStringLiteral(" (deleted)");
    if (target.endsWith(replaced) && !QFileInfo::exists(target))
        target.chop(replaced.size());
    return target;
}

QString AppDataFolder() {
    return ExcludeTrailingSeparator(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString UserDirsFile() { return AppDataFolder() + QStringLiteral("/user-dirs.dirs"); }

QString DocumentsFolder(FileRefusal* passedOver) {
    const FileRefusal refusal = RegularFileStatus(UserDirsFile(), kLargestUserDirsFile);
    if (passedOver)
        *passedOver = refusal;
    if (IsSkipped(refusal))
        return QDir::homePath() + QStringLiteral("/Documents");
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    return ExcludeTrailingSeparator(docs);
}

QString NormalizePath(const QString& path) {
    QString result = path;
    result.replace('\\', '/');
    const bool unc = result.startsWith("//");
    while (result.contains("//"))
        result.replace("//", "/");
    if (unc)
        result.prepend('/');
    return result;
}

bool ForceDirectories(const QString& folder, int* systemError, QString* failedFolder) {
    const auto fail = [&](int code, const QString& at) {
        if (systemError)
            *systemError = code;
        if (failedFolder)
            *failedFolder = at;
        return false;
    };
    if (folder.trimmed().isEmpty())
        return fail(ENOENT, folder);
    const QString whole = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    // Each missing folder from the top down, in the handle of the one above
    // (so that the one that cannot be made is known with the system's
    // reason), following only the links a save follows.
    const SavePlace place(QFile::encodeName(whole), SavePlace::Kind::Folder, true);
    if (place.Error() == 0)
        return true;
    // A link refused, or one leading nowhere, is named by the message from
    // the whole path.
    const bool atALink = place.LinkRefused() || place.LinkDangling();
    return fail(place.Error(), atALink ? whole : QFile::decodeName(place.StoppedAt()));
}

bool DirectoryExists(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString ExtractFilePath(const QString& path) {
    const int slash = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString ExtractFileName(const QString& path) {
    const int slash = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(slash + 1);
}

QString ExtractFileExt(const QString& path) {
    const QString name = ExtractFileName(path);
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot);
}

QString ChangeFileExt(const QString& path, const QString& ext) {
    const QString name = ExtractFileName(path);
    const int dot = name.lastIndexOf('.');
    const QString base = dot < 0 ? path : path.left(path.size() - name.size() + dot);
    return base + ext;
}

QString IncludeTrailingSeparator(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

QString ExcludeTrailingSeparator(const QString& folder) {
    QString result = folder;
    while (result.size() > 1 && result.endsWith('/'))
        result.chop(1);
    return result;
}

}  // namespace Platform
