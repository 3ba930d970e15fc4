#include "platform/AtomicFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<Platform::FileWriteCall> writeCall{nullptr};

// Small writes (a PDF's objects) are gathered into blocks of this size.
constexpr qsizetype kBlock = 256 * 1024;

// Where a save of `path` lands: a link is followed to the file it names
// (also one that does not exist yet), so that the link stays a link.
QByteArray targetOf(const QByteArray& path) {
    QByteArray target = path;
    for (int hops = 0; hops < 40; ++hops) {
        char link[PATH_MAX];
        const ssize_t size = readlink(target.constData(), link, sizeof link - 1);
        if (size < 0)
            return target;
        QByteArray next(link, size);
        if (!next.startsWith('/')) {
            const qsizetype slash = target.lastIndexOf('/');
            next = (slash < 0 ? QByteArray() : target.left(slash + 1)) + next;
        }
        target = next;
    }
    return target;
}

}  // namespace

namespace Platform {

FileWriteCall SetFileWriteCall(FileWriteCall call) { return writeCall.exchange(call); }

AtomicFile::AtomicFile(const QString& path) : path_(path) {}

AtomicFile::~AtomicFile() { cancel(); }

bool AtomicFile::fail(int code) {
    if (error_ == 0)
        error_ = code ? code : EIO;
    setErrorString(qt_error_string(error_));
    return false;
}

bool AtomicFile::open(OpenMode mode) {
    if (isOpen() || !(mode & WriteOnly) || (mode & ReadOnly) || path_.isEmpty())
        return fail(EINVAL);
    error_ = 0;
    target_ = targetOf(QFile::encodeName(path_));
    struct stat status;
    const bool exists = stat(target_.constData(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode))
        return fail(EISDIR);
    // A pipe or a device is never replaced by a file.
    if (exists && !S_ISREG(status.st_mode))
        return fail(EINVAL);
    const qsizetype slash = target_.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : target_.left(slash + 1);
    const QByteArray name = target_.mid(slash + 1);
    // The file's name with "." and six characters (a name that fills a
    // file name leaves that room, core/FileNames.h), created with the usual
    // rights (the system applies the umask); an earlier file's rights are
    // kept.
    static const char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = folder + name + '.';
        for (int i = 0; i < 6; ++i)
            temporary_ += kCharacters[QRandomGenerator::global()->bounded(int(sizeof kCharacters) - 1)];
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) {
            temporary_.clear();
            return fail(errno);
        }
    }
    if (fd_ < 0) {
        temporary_.clear();
        return fail(EEXIST);
    }
    if (exists)
        fchmod(fd_, status.st_mode & 07777);
    buffer_.reserve(kBlock);
    QIODevice::open(WriteOnly | Unbuffered);
    return true;
}

bool AtomicFile::flushBuffer() {
    const FileWriteCall call = writeCall.load();
    const char* data = buffer_.constData();
    qsizetype left = buffer_.size();
    while (left > 0) {
        const ssize_t written = call ? call(fd_, data, size_t(left)) : ::write(fd_, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written < 0 ? errno : EIO);
        data += written;
        left -= written;
    }
    buffer_.clear();
    return true;
}

qint64 AtomicFile::writeData(const char* data, qint64 size) {
    if (fd_ < 0 || error_ != 0)
        return -1;
    if (buffer_.size() + size > kBlock && !flushBuffer())
        return -1;
    if (size >= kBlock) {
        buffer_ = QByteArray::fromRawData(data, size);
        const bool written = flushBuffer();
        buffer_ = QByteArray();
        buffer_.reserve(kBlock);
        return written ? size : -1;
    }
    buffer_.append(data, size);
    return size;
}

bool AtomicFile::commit() {
    if (fd_ < 0) {
        cancel();
        return fail(error_ ? error_ : EBADF);
    }
    bool ok = error_ == 0 && flushBuffer();
    // A full disk of a network or quota is often told only at the sync or
    // the close.
    if (ok && fdatasync(fd_) != 0 && errno != EINVAL)
        ok = fail(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (ok && closed != 0)
        ok = fail(errno);
    if (ok && rename(temporary_.constData(), target_.constData()) != 0)
        ok = fail(errno);
    if (ok)
        temporary_.clear();
    cancel();
    return ok;
}

void AtomicFile::removeTemporary() {
    if (!temporary_.isEmpty())
        unlink(temporary_.constData());
    temporary_.clear();
}

void AtomicFile::cancel() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    removeTemporary();
    buffer_.clear();
    if (isOpen())
        QIODevice::close();
}

int ReplaceError(const QString& path) {
    if (path.isEmpty())
        return ENOENT;
    const QByteArray target = targetOf(QFile::encodeName(path));
    struct stat status;
    if (stat(target.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        if (!S_ISREG(status.st_mode))
            return EINVAL;
        if (access(target.constData(), W_OK) != 0)
            return errno;
    }
    // A folder still to be made is made where the nearest folder there is
    // lets it be made.
    QByteArray folder = target;
    for (;;) {
        const qsizetype slash = folder.lastIndexOf('/');
        folder = slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : folder.left(slash);
        if (access(folder.constData(), W_OK) == 0)
            return 0;
        if (errno != ENOENT || slash <= 0)
            return errno;
    }
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, int* systemError) {
    AtomicFile file(path);
    const bool ok = file.open() && file.write(bytes) == bytes.size() && file.commit();
    if (systemError)
        *systemError = ok ? 0 : file.SystemError();
    return ok;
}

}  // namespace Platform
