/*
 * Decides from a path's status whether it may be read, and reads it within a bound or says why
 * not. Program resources go through Qt alone; other paths go through stat and a descriptor that is
 * handed to QFile. RegularFileStatus only asks, OpenRegularFile asks both before and after
 * opening, and ReadRegularFile builds on that to collect the bytes.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <algorithm>
#include <cerrno>

namespace Platform {

namespace {

FileRefusal refusalOf(const struct stat& status, qint64 limit) {
    if (!S_ISREG(status.st_mode))
        return FileRefusal::NotRegular;
    // A file of exactly `limit` bytes still passes.
    return status.st_size > limit ? FileRefusal::TooLarge : FileRefusal::None;
}

// The one place that fills `error`; the other refusals leave it untouched.
FileRefusal unreadable(QString* error, const QString& why) {
    if (error)
        *error = why;
    return FileRefusal::Unreadable;
}

// The system calls would end the path at a zero character and so ask about another file than the
// one named.
bool nameable(const QString& path) { return !path.isEmpty() && !path.contains(QChar(0)); }

bool isResource(const QString& path) { return path.startsWith(QLatin1Char(':')); }

// A status query of a file outside the program's resources; `cause` gets
// the system's error when it cannot be asked.
FileRefusal statusOf(const QByteArray& native, qint64 limit, qint64* size, int& cause) {
    struct stat status;
    if (stat(native.constData(), &status) != 0) {
        cause = errno;
        // ENOTDIR is a path leading below a file. stat follows links, so one without a target is
        // missing too.
        return cause == ENOENT || cause == ENOTDIR ? FileRefusal::Missing : FileRefusal::Unreadable;
    }
    // Set before the bound is checked, so a caller learns the size of a file that is too large.
    if (size && S_ISREG(status.st_mode))
        *size = status.st_size;
    return refusalOf(status, limit);
}

}  // namespace

FileRefusal RegularFileStatus(const QString& path, qint64 limit, qint64* size) {
    if (!nameable(path))
        return FileRefusal::Missing;
    // Resources of the program itself are in memory.
    if (isResource(path)) {
        const QFileInfo resource(path);
        if (!resource.exists())
            return FileRefusal::Missing;
        if (size)
            *size = resource.size();
        return resource.size() > limit ? FileRefusal::TooLarge : FileRefusal::None;
    }
    int cause = 0;
    return statusOf(QFile::encodeName(path), limit, size, cause);
}

FileRefusal OpenRegularFile(const QString& path, qint64 limit, QFile& file, QString* error) {
    if (!nameable(path))
        return FileRefusal::Missing;
    if (isResource(path)) {
        file.setFileName(path);
        if (!file.exists())
            return FileRefusal::Missing;
        if (!file.open(QIODevice::ReadOnly))
            return unreadable(error, file.errorString());
        if (file.size() > limit) {
            file.close();
            return FileRefusal::TooLarge;
        }
        return FileRefusal::None;
    }
    const QByteArray native = QFile::encodeName(path);
    // A status query first, so that a device is never opened at all.
    int cause = 0;
    if (const FileRefusal refusal = statusOf(native, limit, nullptr, cause); refusal != FileRefusal::None)
        return refusal == FileRefusal::Unreadable ? unreadable(error, qt_error_string(cause)) : refusal;
    // Opened without waiting, and asked again: the path may have been
    // replaced by a pipe in between.
    const int descriptor = open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // A file removed since the first query ends here as missing.
    if (descriptor < 0)
        return errno == ENOENT ? FileRefusal::Missing : unreadable(error, qt_error_string(errno));
    struct stat status;
    if (fstat(descriptor, &status) != 0) {
        // Saved first, as close may change errno.
        const int failure = errno;
        close(descriptor);
        return unreadable(error, qt_error_string(failure));
    }
    // Asked of the descriptor, so the answer holds for the opened file whatever the path names by
    // now.
    if (const FileRefusal refusal = refusalOf(status, limit); refusal != FileRefusal::None) {
        close(descriptor);
        return refusal;
    }
    // Not waiting was meant for the open alone; the other status flags are kept.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    // On success `file` owns the descriptor and closes it.
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return FileRefusal::None;
    const QString why = file.errorString();
    close(descriptor);
    return unreadable(error, why);
}

FileRefusal ReadRegularFile(const QString& path, qint64 limit, QByteArray& bytes, QString* error) {
    bytes.clear();
    QFile file;
    if (const FileRefusal refusal = OpenRegularFile(path, limit, file, error); refusal != FileRefusal::None)
        return refusal;
    // The size it was asked at, then whatever it grew by, to the bound.
    bytes.resize(qsizetype(std::min(file.size(), limit)));
    // A file that gives its size as 0, as many under /proc do, is left wholly to the loop below.
    qint64 got = bytes.isEmpty() ? 0 : file.read(bytes.data(), bytes.size());
    if (got < 0) {
        bytes.clear();
        return unreadable(error, file.errorString());
    }
    // Cuts off the unfilled tail after a short read, before more is appended.
    bytes.resize(qsizetype(got));
    // With a limit of 100, a file that grew from 40 to 130 bytes gives 40, then 60 here, and the
    // result is still None.
    while (bytes.size() < limit) {
        char chunk[64 * 1024];
        got = file.read(chunk, qint64(std::min<qint64>(sizeof chunk, limit - bytes.size())));
        if (got < 0) {
            bytes.clear();
            return unreadable(error, file.errorString());
        }
        if (got == 0)
            break;
        bytes.append(chunk, qsizetype(got));
    }
    return FileRefusal::None;
}

}  // namespace Platform
