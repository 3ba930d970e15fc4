#include "platform/AtomicFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CleanStop.h"
#include "platform/KeptAttributes.h"

namespace {

std::atomic<Platform::FileWriteCall> writeCall{nullptr};
std::atomic<Platform::FileSyncCall> syncCall{nullptr};

int syncFile(int fd, bool folder) {
    if (const Platform::FileSyncCall call = syncCall.load())
        return call(fd, folder);
    return folder ? fsync(fd) : fdatasync(fd);
}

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

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash + 1);
}

// Why a file there may not be replaced by this user: 0 when it may. A file
// no one may write was marked read-only on purpose, which root (who may
// write anything) respects too.
int writeProtection(const QByteArray& target, const struct stat& status) {
    if ((status.st_mode & 0222) == 0)
        return EACCES;
    return access(target.constData(), W_OK) == 0 ? 0 : errno;
}

// A temporary file's name is the file's name, "." and six characters:
// three at random and three that these and the name give (a name that
// fills a file name leaves that room, core/FileNames.h). The three tell
// this writer's leftovers from other programs' files.
constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kCharacterCount = int(sizeof kCharacters) - 1;
constexpr int kRandomCharacters = 3;
constexpr int kEndingCharacters = 6;

QByteArray markOf(const QByteArray& name, const char* random) {
    quint32 hash = 2166136261u;  // FNV-1a
    const auto add = [&](char c) { hash = (hash ^ quint8(c)) * 16777619u; };
    for (const char c : name)
        add(c);
    for (int i = 0; i < kRandomCharacters; ++i)
        add(random[i]);
    QByteArray mark;
    for (int i = kRandomCharacters; i < kEndingCharacters; ++i, hash /= kCharacterCount)
        mark += kCharacters[hash % kCharacterCount];
    return mark;
}

QByteArray temporaryName(const QByteArray& name) {
    char random[kRandomCharacters];
    for (char& c : random)
        c = kCharacters[QRandomGenerator::global()->bounded(kCharacterCount)];
    return name + '.' + QByteArray(random, kRandomCharacters) + markOf(name, random);
}

bool isTemporaryName(const QByteArray& entry) {
    const qsizetype dot = entry.size() - kEndingCharacters - 1;
    if (dot < 1 || entry[dot] != '.')
        return false;
    const char* ending = entry.constData() + dot + 1;
    for (int i = 0; i < kEndingCharacters; ++i)
        if (!std::strchr(kCharacters, ending[i]) || ending[i] == 0)
            return false;
    return markOf(entry.left(dot), ending) == QByteArray(ending + kRandomCharacters, kEndingCharacters - kRandomCharacters);
}

// A leftover is older than this: a save just begun may not hold its lock yet.
constexpr time_t kLeftoverAge = 60;

void removeLeftovers(const QByteArray& folder) {
    DIR* dir = opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryName(name))
            continue;
        const QByteArray path = folder + name;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status;
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == getuid() &&
            now - status.st_mtime > kLeftoverAge && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.constData());
        close(fd);
    }
    closedir(dir);
}

// A folder's leftovers are looked for at the first save there in a run.
// (Kept to the end: a save may come while the program's statics go.)
void removeLeftoversOnce(const QByteArray& folder) {
    static std::mutex* mutex = new std::mutex;
    static std::set<QByteArray>* done = new std::set<QByteArray>;
    {
        const std::lock_guard lock(*mutex);
        if (!done->insert(folder).second)
            return;
    }
    removeLeftovers(folder);
}

}  // namespace

namespace Platform {

FileWriteCall SetFileWriteCall(FileWriteCall call) { return writeCall.exchange(call); }

FileSyncCall SetFileSyncCall(FileSyncCall call) { return syncCall.exchange(call); }

void RemoveLeftoverTemporaries(const QString& folder) {
    QByteArray path = QFile::encodeName(folder);
    if (!path.isEmpty() && !path.endsWith('/'))
        path += '/';
    removeLeftovers(path);
}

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
    if (exists)
        if (const int refused = writeProtection(target_, status))
            return fail(refused);
    // The temporary file is made when the bytes come (a book's pages are
    // drawn and written first): what stands in its way is told now.
    const QByteArray folder = folderOf(target_);
    if (access(folder.isEmpty() ? "." : folder.constData(), W_OK) != 0)
        return fail(errno);
    earlier_.reset();
    if (exists) {
        int unreadable = 0;
        earlier_ = KeptAttributes::Of(target_, status, &unreadable);
        if (unreadable)
            return fail(unreadable);
    }
    buffer_.reserve(kBlock);
    QIODevice::open(WriteOnly | Unbuffered);
    return true;
}

bool AtomicFile::createTemporary() {
    const QByteArray folder = folderOf(target_);
    removeLeftoversOnce(folder);
    const QByteArray name = target_.mid(folder.size());
    // Created with the usual rights (the system applies the umask); an
    // earlier file's owner, group, rights and access list are kept.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        int error = 0;
        temporary_ = MakeListedTemporary(TemporaryKind::File, [&] {
            const QByteArray path = folder + temporaryName(name);
            fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            error = errno;
            return fd_ < 0 ? QByteArray() : path;
        });
        if (fd_ < 0 && error != EEXIST)
            return fail(error);
    }
    if (fd_ < 0)
        return fail(EEXIST);
    lockFd_ = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (lockFd_ >= 0)
        flock(lockFd_, LOCK_EX | LOCK_NB);
    if (earlier_)
        if (const int refused = earlier_->GiveTo(fd_))
            return fail(refused);
    return true;
}

bool AtomicFile::flushBuffer() {
    if (fd_ < 0 && !createTemporary())
        return false;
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
    if (!isOpen() || error_ != 0)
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
    if (!isOpen()) {
        cancel();
        return fail(error_ ? error_ : EBADF);
    }
    bool ok = error_ == 0 && flushBuffer();
    if (ok && earlier_)
        earlier_->GiveSetIdBitsAgain(fd_);
    // A full disk of a network or quota is often told only at the sync or
    // the close.
    if (ok && syncFile(fd_, false) != 0 && errno != EINVAL)
        ok = fail(errno);
    const int closed = fd_ < 0 ? 0 : ::close(fd_);
    fd_ = -1;
    if (ok && closed != 0)
        ok = fail(errno);
    if (ok && rename(temporary_.constData(), target_.constData()) != 0)
        ok = fail(errno);
    if (ok) {
        UnlistTemporary(temporary_);
        temporary_.clear();
        syncFolder();
    }
    cancel();
    return ok;
}

void AtomicFile::syncFolder() {
    // Without it the new name may not be on the disk yet when the power
    // goes, and the earlier file comes back. The file is in place by now:
    // a folder that cannot be synced (a file system that refuses it, a
    // read-only one) changes nothing of that.
    const QByteArray folder = folderOf(target_);
    const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    syncFile(fd, true);
    ::close(fd);
}

void AtomicFile::removeTemporary() {
    if (!temporary_.isEmpty()) {
        unlink(temporary_.constData());
        UnlistTemporary(temporary_);
    }
    temporary_.clear();
}

void AtomicFile::cancel() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    removeTemporary();
    if (lockFd_ >= 0)
        ::close(lockFd_);
    lockFd_ = -1;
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
        if (const int refused = writeProtection(target, status))
            return refused;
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
