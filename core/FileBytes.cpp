#include "core/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <atomic>

#include "core/LangManager.h"
#include "core/ParallelChunks.h"
#include "platform/MessageService.h"

namespace {
// Parts smaller than this are not worth a thread of their own.
constexpr size_t kPartBytes = 1024 * 1024;
}  // namespace

bool ReadWholeFile(QFile& file, QByteArray& bytes) {
    const qint64 size = file.size();
    const int descriptor = file.handle();
    // Pipes, devices and files of unknown size are read as a stream.
    if (file.isSequential() || descriptor < 0 || size < qint64(2 * kPartBytes) || file.pos() != 0) {
        bytes = file.readAll();
        return file.error() == QFileDevice::NoError;
    }
    bytes = QByteArray(qsizetype(size), Qt::Uninitialized);
    std::atomic<bool> whole{true};
    ForEachChunk(size_t(size), kPartBytes, [&](size_t begin, size_t end, size_t) {
        for (size_t at = begin; at < end;) {
            const ssize_t got = pread(descriptor, bytes.data() + at, end - at, off_t(at));
            if (got <= 0) {
                whole = false;
                return;
            }
            at += size_t(got);
        }
    });
    if (whole)
        return true;
    // A file that changed meanwhile, or an error: read it the plain way,
    // which tells the error.
    file.seek(0);
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

namespace {

// Each skipped file is told once in a run: a chart drawn again after every
// change would otherwise repeat the message.
void tellSkipped(const QString& path) {
    static QMutex mutex;
    static QSet<QString> told;
    {
        QMutexLocker lock(&mutex);
        if (told.contains(path))
            return;
        told.insert(path);
    }
    const auto tell = [path] { Msg::ShowError(LangManager().FormatText(QStringLiteral("PLIK_POMINIETY"), path)); };
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        tell();
    else  // boxes belong to the main thread
        QMetaObject::invokeMethod(application, tell, Qt::QueuedConnection);
}

bool fitsToRead(const struct stat& status, qint64 limit) { return S_ISREG(status.st_mode) && status.st_size <= limit; }

}  // namespace

bool OpenNamedFile(const QString& path, qint64 limit, QFile& file) {
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    // Resources of the program itself are in memory.
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly) && file.size() <= limit;
    }
    const QByteArray native = QFile::encodeName(path);
    // A status query first, so that a device is never opened at all.
    struct stat status;
    if (stat(native.constData(), &status) != 0)
        return false;  // missing
    if (!fitsToRead(status, limit)) {
        tellSkipped(path);
        return false;
    }
    // Opened without waiting, and asked again: the path may have been
    // replaced by a pipe in between.
    const int descriptor = open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return false;
    if (fstat(descriptor, &status) != 0 || !fitsToRead(status, limit)) {
        close(descriptor);
        tellSkipped(path);
        return false;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    close(descriptor);
    return false;
}

bool ReadNamedFile(const QString& path, qint64 limit, QByteArray& bytes) {
    bytes.clear();
    QFile file;
    if (!OpenNamedFile(path, limit, file))
        return false;
    // A file that grew since it was asked is read to its bound only.
    bytes = file.read(limit);
    return file.error() == QFileDevice::NoError;
}
