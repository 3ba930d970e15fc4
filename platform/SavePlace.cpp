#include "platform/SavePlace.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <linux/openat2.h>
#include <map>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

// The names of `path` put before those still to walk; a path that ends
// with "/" names a folder, which its last "." keeps in mind.
void putFirst(std::deque<QByteArray>& todo, const QByteArray& path) {
    QList<QByteArray> parts = path.split('/');
    if (path.endsWith('/') && path.size() > 1)
        parts.back() = QByteArrayLiteral(".");
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (!part->isEmpty())
            todo.push_front(*part);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) {
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The folder at `path`, opened by the system in one call that refuses
// every link (openat2); -1 with errno where it cannot.
int openFolderWithoutLinks(const QByteArray& path, int flags) {
    struct open_how how {};
    how.flags = quint64(flags | O_DIRECTORY | O_CLOEXEC);
    how.resolve = RESOLVE_NO_SYMLINKS;
    return int(syscall(SYS_openat2, AT_FDCWD, path.constData(), &how, sizeof how));
}

// One step of the walk: the entry itself, a link as a link.
int step(int folder, const char* name) { return openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC); }

void replace(int& fd, int by) {
    if (fd >= 0)
        close(fd);
    fd = by;
}

// The link the last walk of a path refused, by the path: the message of a
// failed save names the link the save met, whatever the path meets later.
// (Kept to the end: a save may come while the program's statics go.)
struct Refusals {
    std::mutex mutex;
    std::map<QByteArray, QByteArray> links;
};
Refusals& refusals() {
    static Refusals* kept = new Refusals;
    return *kept;
}

void remember(const QByteArray& path, bool refused, const QByteArray& link) {
    Refusals& r = refusals();
    const std::lock_guard lock(r.mutex);
    if (refused)
        r.links[path] = link;
    else if (!r.links.empty())
        r.links.erase(path);
}

// A followed link of another user than root and the saver whose text is
// still being walked: what it reaches (when no more than `rest` names are
// left) is looked at (mayLead).
struct FollowedLink {
    uid_t owner;
    size_t rest;
    QByteArray path;
};

// Whether a link of `linkOwner` (neither root nor the saver) may lead a
// save of `saver` to a file or folder of `owner` (for a missing name: the
// folder it would be made in). Root follows a user's link only into that
// user's own things, so no user makes root write into root's files or a
// third one's; any other saver follows another user's link anywhere but
// into his own, so no link planted in a shared folder makes him write
// over his own files.
bool mayLead(uid_t saver, uid_t linkOwner, uid_t owner) { return saver == 0 ? owner == linkOwner : owner != saver; }

// Whether a link of `linkOwner` in the folder of `folder` is one the
// system would not follow there either (protected_symlinks): in a folder
// that is sticky and that everyone may write in, only the follower's own
// links and the folder owner's.
bool planted(const struct stat& folder, uid_t linkOwner, uid_t saver) {
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && linkOwner != saver &&
           linkOwner != folder.st_uid;
}

}  // namespace

namespace Platform {

bool SavePlace::fail(int code) {
    error_ = code ? code : EIO;
    return false;
}

SavePlace::SavePlace(const QByteArray& path, Kind kind, bool makeFolders) {
    if (!openWithoutLinks(path, kind))
        walk(path, kind, makeFolders);
    remember(path, linkRefused_, stoppedAt_);
}

bool SavePlace::openWithoutLinks(const QByteArray& path, Kind kind) {
    // The usual path, with no link on the way and nothing to make, the
    // system opens at once, refusing every link (a walk a name at a time
    // costs a few calls a name); any other goes the whole walk, which also
    // tells what stands in the way.
    QByteArray folderPath = path;
    QByteArray name;
    if (kind == Kind::File) {
        const qsizetype slash = path.lastIndexOf('/');
        name = path.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..")
            return false;
        folderPath = slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
    }
    if (folderPath.isEmpty())
        return false;
    const int folder = openFolderWithoutLinks(folderPath, O_RDONLY);
    if (folder < 0)
        return false;
    struct stat folderStatus;
    int existing = -1;
    struct stat existingStatus {};
    bool found = fstat(folder, &folderStatus) == 0;
    if (found && kind == Kind::File) {
        existing = step(folder, name.constData());
        found = existing >= 0 ? fstat(existing, &existingStatus) == 0 && !S_ISLNK(existingStatus.st_mode)
                              : errno == ENOENT;
    }
    if (!found) {
        if (existing >= 0)
            close(existing);
        close(folder);
        return false;
    }
    folder_ = folder;
    folderStatus_ = folderStatus;
    name_ = name;
    existing_ = existing;
    existingStatus_ = existingStatus;
    stoppedAt_ = kind == Kind::File && !path.contains('/') ? QByteArray() : folderPath;
    return true;
}

void SavePlace::walk(const QByteArray& path, Kind kind, bool makeFolders) {
    if (path.isEmpty()) {
        fail(ENOENT);
        return;
    }
    const uid_t saver = geteuid();
    std::deque<QByteArray> todo;
    putFirst(todo, path);
    const auto openRoot = [&] {
        replace(folder_, open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        return folder_ >= 0 && fstat(folder_, &folderStatus_) == 0;
    };
    QByteArray reached;  // the folder as the path reaches it
    if (path.startsWith('/')) {
        if (!openRoot()) {
            fail(errno);
            return;
        }
        reached = "/";
    } else {
        folder_ = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_ < 0 || fstat(folder_, &folderStatus_) != 0) {
            fail(errno);
            return;
        }
    }
    std::vector<FollowedLink> followed;
    int links = 0;
    const auto refuse = [&](const QByteArray& link) {
        stoppedAt_ = link;
        linkRefused_ = true;
        return fail(EACCES);
    };
    // What the walk reached, owned by `owner`, ends the text of the links
    // whose rest is reached; each may lead there or not (mayLead).
    const auto settle = [&](uid_t owner) {
        for (; !followed.empty() && todo.size() <= followed.back().rest; followed.pop_back())
            if (!mayLead(saver, followed.back().owner, owner))
                return refuse(followed.back().path);
        return true;
    };
    // A name missing in the folder reached would be made there, as if
    // each link still being walked led to that folder.
    const auto mayMakeHere = [&] {
        for (const FollowedLink& link : followed)
            if (!mayLead(saver, link.owner, folderStatus_.st_uid))
                return refuse(link.path);
        return true;
    };
    const auto enter = [&](int next, const struct stat& status, const QByteArray& as) {
        replace(folder_, next);
        folderStatus_ = status;
        reached = as;
    };

    while (!todo.empty()) {
        const QByteArray part = todo.front();
        todo.pop_front();
        const bool last = todo.empty();
        const QByteArray here = joined(reached, part);
        if (part == "." || part == "..") {
            if (part == "..") {
                const int up = openat(folder_, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
                struct stat status;
                if (up < 0 || fstat(up, &status) != 0) {
                    stoppedAt_ = here;
                    fail(errno);
                    if (up >= 0)
                        close(up);
                    return;
                }
                enter(up, status, here);
            }
            if (last && kind == Kind::File) {
                fail(EISDIR);
                return;
            }
            if (!settle(folderStatus_.st_uid))
                return;
            continue;
        }
        int next = step(folder_, part.constData());
        if (next < 0 && errno == ENOENT) {
            if (last && kind == Kind::File) {
                name_ = part;
                settle(folderStatus_.st_uid);
                break;
            }
            if (!mayMakeHere())
                return;
            if (!makeFolders) {
                stoppedAt_ = here;
                missingFolder_ = true;
                fail(ENOENT);
                return;
            }
            // Made by another program meanwhile is as good.
            if (mkdirat(folder_, part.constData(), 0777) != 0 && errno != EEXIST) {
                stoppedAt_ = here;
                fail(errno);
                return;
            }
            next = step(folder_, part.constData());
        }
        struct stat status;
        if (next < 0 || fstat(next, &status) != 0) {
            stoppedAt_ = here;
            fail(errno);
            if (next >= 0)
                close(next);
            return;
        }
        if (S_ISLNK(status.st_mode)) {
            stoppedAt_ = here;
            if (++links > kMostLinks) {
                close(next);
                fail(ELOOP);
                return;
            }
            if (planted(folderStatus_, status.st_uid, saver)) {
                close(next);
                refuse(here);
                return;
            }
            QByteArray text(PATH_MAX, Qt::Uninitialized);
            const ssize_t size = readlinkat(next, "", text.data(), size_t(text.size()));
            close(next);
            if (size <= 0) {
                fail(size < 0 ? errno : ENOENT);
                return;
            }
            text.truncate(size);
            // Root's links and the saver's own lead anywhere.
            if (status.st_uid != 0 && status.st_uid != saver)
                followed.push_back({status.st_uid, todo.size(), here});
            putFirst(todo, text);
            if (text.startsWith('/')) {
                if (!openRoot()) {
                    fail(errno);
                    return;
                }
                reached = "/";
            }
            // A link to "/" has reached it already.
            if (!settle(folderStatus_.st_uid))
                return;
            stoppedAt_.clear();
            continue;
        }
        if (last && kind == Kind::File) {
            name_ = part;
            existing_ = next;
            existingStatus_ = status;
            settle(status.st_uid);
            break;
        }
        if (!settle(status.st_uid)) {
            close(next);
            return;
        }
        if (!S_ISDIR(status.st_mode)) {
            close(next);
            // As the system tells a folder made there: the last one is
            // there already, one under a file cannot be.
            stoppedAt_ = last ? here : joined(here, todo.front());
            fail(last && makeFolders ? EEXIST : ENOTDIR);
            return;
        }
        enter(next, status, here);
    }
    if (error_ != 0)
        return;
    if (kind == Kind::File && name_.isEmpty()) {
        fail(EISDIR);  // "/" alone
        return;
    }
    stoppedAt_ = reached;
    // A handle that lists and syncs the folder, where the saver may read it.
    const int readable = openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0)
        replace(folder_, readable);
}

int SavePlace::StillNamedBy(const QByteArray& path, Kind kind) const {
    if (error_ != 0)
        return error_;
    // The folder's own path, as the walk reached it, has no link on it:
    // opened again refusing every link, it names the folder found unless
    // a folder on it was moved or swapped (for another, or for a link).
    const int again = openFolderWithoutLinks(stoppedAt_.isEmpty() ? QByteArrayLiteral(".") : stoppedAt_, O_PATH);
    if (again >= 0) {
        struct stat status;
        const bool same = fstat(again, &status) == 0 && status.st_dev == folderStatus_.st_dev &&
                          status.st_ino == folderStatus_.st_ino;
        close(again);
        if (same)
            return 0;
    }
    // Else the path, walked again, tells what it names now: another folder,
    // or a link the walk does not follow.
    const SavePlace now(path, kind);
    if (now.Error() != 0)
        return now.Error();
    const struct stat& found = now.FolderStatus();
    return found.st_dev == folderStatus_.st_dev && found.st_ino == folderStatus_.st_ino ? 0 : ESTALE;
}

SavePlace::~SavePlace() {
    if (existing_ >= 0)
        close(existing_);
    if (folder_ >= 0)
        close(folder_);
}

QString RefusedLinkOn(const QString& path) {
    const QByteArray walked = QFile::encodeName(path);
    {
        Refusals& r = refusals();
        const std::lock_guard lock(r.mutex);
        const auto found = r.links.find(walked);
        if (found != r.links.end())
            return QFile::decodeName(found->second);
    }
    const SavePlace place(walked, SavePlace::Kind::File);
    return place.LinkRefused() ? QFile::decodeName(place.StoppedAt()) : QString();
}

}  // namespace Platform
