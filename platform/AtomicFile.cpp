#include "platform/AtomicFile.h"

#include <QFile>
#include <algorithm>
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
#include <tuple>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CleanStop.h"
#include "platform/DescriptorPath.h"
#include "platform/KeptAttributes.h"
#include "platform/RandomName.h"

namespace {

std::atomic<Platform::FileWriteCall> writeCall{nullptr};
std::atomic<Platform::FileSyncCall> syncCall{nullptr};

// Puts all of `size` bytes into the file open as `fd`: 0, or errno of the
// write that failed (EIO where nothing was written without a cause).
int writeAll(int fd, const char* data, qsizetype size) {
    const Platform::FileWriteCall call = writeCall.load();
    while (size > 0) {
        const ssize_t written = call ? call(fd, data, size_t(size)) : ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 && errno != 0 ? errno : EIO;
        data += written;
        size -= written;
    }
    return 0;
}

int syncFile(int fd, bool folder) {
    if (const Platform::FileSyncCall call = syncCall.load())
        return call(fd, folder);
    return fsync(fd);
}

// Small writes (a PDF's objects) are gathered into blocks of this size.
constexpr qsizetype kBlock = 256 * 1024;

// Why the file at `name` in `folder`, open as `file` with the status
// `status`, may not be replaced by this user: 0 when it may. A file no one
// may write was marked read-only on purpose, which root (who may write
// anything) respects too.
int writeProtection(int folder, const QByteArray& name, int file, const struct stat& status) {
    if ((status.st_mode & 0222) == 0)
        return EACCES;
    if (access(Platform::DescriptorPath(file).constData(), W_OK) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // No /proc: the name as it stands.
    return faccessat(folder, name.constData(), W_OK, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

// What keeps the file at `place` from being replaced: 0 when nothing.
int replaceError(const Platform::SavePlace& place) {
    if (const int error = place.Error())
        return error;
    if (place.Existing() >= 0) {
        const struct stat& status = place.ExistingStatus();
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        // A pipe or a device is never replaced by a file.
        if (!S_ISREG(status.st_mode))
            return EINVAL;
        if (const int refused = writeProtection(place.FolderHandle(), place.Name(), place.Existing(), status))
            return refused;
    }
    return faccessat(place.FolderHandle(), ".", W_OK, 0) == 0 ? 0 : errno;
}

// Whether the new file open as `fd` is shown as another user's and its
// rights are refused to its maker (root may give any).
bool rightsRefused(int fd) {
    struct stat made;
    return fstat(fd, &made) == 0 && made.st_uid != geteuid() && fchmod(fd, made.st_mode & 07777) != 0 &&
           errno == EPERM;
}

// A temporary file's name is the file's name, "." and six characters:
// three at random and three that these and the name give (a name that
// fills a file name leaves that room, core/FileNames.h). The three tell
// this writer's leftovers from other programs' files.
using Platform::kNameCharacterCount;
using Platform::kNameCharacters;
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
    for (int i = kRandomCharacters; i < kEndingCharacters; ++i, hash /= kNameCharacterCount)
        mark += kNameCharacters[hash % kNameCharacterCount];
    return mark;
}

// The longest file name of the file systems, in bytes.
constexpr qsizetype kLongestName = NAME_MAX;

QByteArray temporaryName(const QByteArray& name) {
    const QByteArray random = Platform::RandomNameCharacters(kRandomCharacters);
    // A name that fills a file name by itself is cut before a character
    // (a UTF-8 continuation byte is never the first one kept out).
    qsizetype kept = std::min(name.size(), kLongestName - kEndingCharacters - 1);
    while (kept > 0 && kept < name.size() && (quint8(name[kept]) & 0xC0) == 0x80)
        --kept;
    const QByteArray stem = name.left(kept);
    return stem + '.' + random + markOf(stem, random.constData());
}

bool isTemporaryName(const QByteArray& entry) {
    const qsizetype dot = entry.size() - kEndingCharacters - 1;
    if (dot < 1 || entry[dot] != '.')
        return false;
    const char* ending = entry.constData() + dot + 1;
    for (int i = 0; i < kEndingCharacters; ++i)
        if (!Platform::IsNameCharacter(ending[i]))
            return false;
    return markOf(entry.left(dot), ending) == QByteArray(ending + kRandomCharacters, kEndingCharacters - kRandomCharacters);
}

// A leftover is older than this: a save just begun may not hold its lock yet.
constexpr time_t kLeftoverAge = 60;

void removeLeftovers(int folder) {
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing < 0 ? nullptr : fdopendir(listing);
    if (!dir) {
        if (listing >= 0)
            close(listing);
        return;
    }
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryName(name))
            continue;
        const int fd = openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status;
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == getuid() &&
            now - status.st_mtime > kLeftoverAge && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlinkat(folder, name.constData(), 0);
        close(fd);
    }
    closedir(dir);
}

// A folder's leftovers are looked for at the first save there in a run:
// the folder at `path` (a folder made again there, or another one, is
// another). (Kept to the end: a save may come while the program's statics
// go.)
void removeLeftoversOnce(int folder, const QByteArray& path) {
    using Seen = std::tuple<QByteArray, dev_t, ino_t>;
    static std::mutex* mutex = new std::mutex;
    static std::set<Seen>* done = new std::set<Seen>;
    struct stat status;
    if (fstat(folder, &status) != 0)
        return;
    {
        const std::lock_guard lock(*mutex);
        if (!done->insert({path, status.st_dev, status.st_ino}).second)
            return;
    }
    removeLeftovers(folder);
}

}  // namespace

namespace Platform {

FileWriteCall SetFileWriteCall(FileWriteCall call) { return writeCall.exchange(call); }

FileSyncCall SetFileSyncCall(FileSyncCall call) { return syncCall.exchange(call); }

void RemoveLeftoverTemporaries(const QString& folder) {
    const SavePlace place(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder), SavePlace::Kind::Folder);
    if (place.Error() == 0)
        removeLeftovers(place.FolderHandle());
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
    place_ = std::make_unique<SavePlace>(QFile::encodeName(path_), SavePlace::Kind::File);
    // The temporary file is made when the bytes come (a book's pages are
    // drawn and written first): what stands in its way is told now.
    if (const int refused = replaceError(*place_))
        return fail(refused);
    int unreadable = 0;
    attributes_ = place_->Existing() >= 0
                      ? KeptAttributes::Of(place_->Existing(), place_->ExistingStatus(), &unreadable)
                      : KeptAttributes::OfNewFile(place_->FolderHandle(), &unreadable);
    if (unreadable)
        return fail(unreadable);
    buffer_.reserve(kBlock);
    QIODevice::open(WriteOnly | Unbuffered);
    return true;
}

bool AtomicFile::createTemporary() {
    removeLeftoversOnce(place_->FolderHandle(), place_->StoppedAt());
    // Its maker's alone while it is written: the rights no one else has,
    // and no list from the folder's default one.
    if (!makeTemporary(0600))
        return false;
    // A disk that shows a new file as another user's (a share that makes
    // every file one user's) lets no one but root give it rights after:
    // made so, it would stay closed to its maker. It gets the rights it is
    // to have as it is made, no more than the earlier file has; an access
    // list could not be given at all.
    if (rightsRefused(fd_)) {
        ::close(fd_);
        fd_ = -1;
        removeTemporary();
        if (!given().acl.isEmpty())
            return fail(ENOTSUP);
        if (!makeTemporary(given().mode & 0777))
            return false;
    }
    if (const int listed = TakeOffAccessList(fd_)) {
        ::close(fd_);
        fd_ = -1;
        removeTemporary();
        return fail(listed);
    }
    lockFd_ = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (lockFd_ >= 0)
        flock(lockFd_, LOCK_EX | LOCK_NB);
    return true;
}

bool AtomicFile::makeTemporary(mode_t rights) {
    const int folder = place_->FolderHandle();
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        int error = 0;
        const QByteArray name = temporaryName(place_->Name());
        listed_ = MakeListedTemporary(TemporaryKind::File, [&] {
            fd_ = openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rights);
            error = errno;
            const QByteArray& at = place_->StoppedAt();
            return fd_ < 0 ? QByteArray()
                           : HandlePath(folder, name, at.isEmpty() || at.endsWith('/') ? at + name : at + '/' + name);
        });
        if (fd_ >= 0)
            temporary_ = name;
        else if (error != EEXIST)
            return fail(error);
    }
    return fd_ >= 0 || fail(EEXIST);
}

const KeptAttributes& AtomicFile::given() {
    if (rights_)
        attributes_->SetRights(*rights_);
    return *attributes_;
}

bool AtomicFile::flushBuffer() {
    if (fd_ < 0 && !createTemporary())
        return false;
    if (const int failed = writeAll(fd_, buffer_.constData(), buffer_.size()))
        return fail(failed);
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
    // After the last byte: no one else could open the file while it was
    // written, and the system takes no right away from it any more.
    if (ok)
        if (const int refused = given().GiveTo(fd_))
            ok = fail(refused);
    // The bytes and the attributes given. A full disk of a network or quota
    // is often told only at the sync or the close.
    if (ok && syncFile(fd_, false) != 0 && errno != EINVAL)
        ok = fail(errno);
    const int closed = fd_ < 0 ? 0 : ::close(fd_);
    fd_ = -1;
    if (ok && closed != 0)
        ok = fail(errno);
    ok = ok && stillInPlace();
    const int folder = place_ ? place_->FolderHandle() : -1;
    if (ok && renameat(folder, temporary_.constData(), folder, place_->Name().constData()) != 0)
        ok = fail(errno);
    if (ok) {
        UnlistTemporary(listed_);
        temporary_.clear();
        listed_.clear();
        syncFolder();
    }
    cancel();
    return ok;
}

bool AtomicFile::stillInPlace() {
    // The folder its path names now: where that is another folder (the
    // folder moved, or swapped for another or for a link), the file goes
    // to neither.
    if (const int moved = place_->StillNamedBy(QFile::encodeName(path_), SavePlace::Kind::File))
        return fail(moved);
    return true;
}

void AtomicFile::syncFolder() {
    // Without it the new name may not be on the disk yet when the power
    // goes, and the earlier file comes back. The file is in place by now:
    // a folder that cannot be synced (a file system that refuses it, a
    // read-only one, a folder this user may not read) changes nothing of
    // that.
    syncFile(place_->FolderHandle(), true);
}

void AtomicFile::removeTemporary() {
    if (!temporary_.isEmpty() && place_)
        unlinkat(place_->FolderHandle(), temporary_.constData(), 0);
    if (!listed_.isEmpty())
        UnlistTemporary(listed_);
    temporary_.clear();
    listed_.clear();
}

void AtomicFile::cancel() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    removeTemporary();
    if (lockFd_ >= 0)
        ::close(lockFd_);
    lockFd_ = -1;
    place_.reset();
    attributes_.reset();
    buffer_.clear();
    if (isOpen())
        QIODevice::close();
}

int ReplaceError(const QString& path) {
    if (path.isEmpty())
        return ENOENT;
    const SavePlace place(QFile::encodeName(path), SavePlace::Kind::File);
    // A folder still to be made is made where the nearest folder there
    // lets it be made.
    if (place.Error() == ENOENT && place.MissingFolder())
        return faccessat(place.FolderHandle(), ".", W_OK, 0) == 0 ? 0 : errno;
    return replaceError(place);
}

int WriteFileIn(int folder, const QByteArray& name, const QByteArray& bytes) {
    int fd = -1;
    QByteArray temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(name);
        fd = openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    int error = writeAll(fd, bytes.constData(), bytes.size());
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        error = errno;
    if (error != 0)
        unlinkat(folder, temporary.constData(), 0);
    return error;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, int* systemError) {
    AtomicFile file(path);
    const bool ok = file.open() && file.write(bytes) == bytes.size() && file.commit();
    if (systemError)
        *systemError = ok ? 0 : file.SystemError();
    return ok;
}

}  // namespace Platform
