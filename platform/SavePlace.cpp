#include "platform/SavePlace.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <linux/openat2.h>
#include <map>
#include <mutex>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "platform/FolderWriters.h"

namespace {

std::atomic<quint64> placesFound{0};
std::atomic<quint64> placesWalked{0};
std::atomic<quint64> namesStepped{0};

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

// The folder above `folder` as a walk's path reaches it: each name there is
// a real folder (a link's name gives way to its text), so ".." takes the
// last one off.
QByteArray above(const QByteArray& folder) {
    const qsizetype slash = folder.lastIndexOf('/');
    if (folder.isEmpty() || folder.mid(slash + 1) == "..")
        return joined(folder, "..");
    if (folder == "/")
        return folder;
    return slash < 0 ? QByteArray() : slash == 0 ? QByteArrayLiteral("/") : folder.left(slash);
}

// The folder at `path`, opened by the system in one call that refuses
// every link (openat2); -1 with errno where it cannot.
int openFolderWithoutLinks(const QByteArray& path, int flags) {
    struct open_how how {};
    how.flags = quint64(flags | O_DIRECTORY | O_CLOEXEC);
    how.resolve = RESOLVE_NO_SYMLINKS;
    return int(syscall(SYS_openat2, AT_FDCWD, path.constData(), &how, sizeof how));
}

// The entry itself, a link as a link.
int entry(int folder, const char* name) { return openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC); }

void replace(int& fd, int by) {
    if (fd >= 0)
        close(fd);
    fd = by;
}

// The link at which the last walk of a path stopped, by the path: the
// message of a failed save names the link the save met, whatever the path
// meets later. (Kept to the end: a save may come while the program's
// statics go.)
struct Stops {
    std::mutex mutex;
    std::map<QByteArray, Platform::LinkStop> links;
};
Stops& stops() {
    static Stops* kept = new Stops;
    return *kept;
}

void remember(const QByteArray& path, const Platform::LinkStop& stop) {
    Stops& s = stops();
    const std::lock_guard lock(s.mutex);
    if (stop.kind != Platform::LinkStop::Kind::None)
        s.links[path] = stop;
    else if (!s.links.empty())
        s.links.erase(path);
}

// ---- Which links a walk follows: the three rules, and where they lead ----

// Where a link followed may lead the save once its text is walked: to the
// thing it names, or (for a missing name) the folder it would be made in.
struct Lead {
    enum Kind { Anywhere, OnlyInto, NeverInto } kind = Anywhere;
    uid_t user = 0;  // whose things
    bool allows(uid_t owner) const { return kind == Anywhere || (kind == OnlyInto) == (owner == user); }
};

// Who may change the folder a link stands in (FolderWriters: the system's
// accounts may be asked), asked once a walk for a folder: a path's links
// mostly stand in one.
class FolderWritersOnce {
public:
    uid_t of(int folder, const struct stat& status) {
        if (!known_ || status.st_dev != device_ || status.st_ino != inode_) {
            writers_ = Platform::FolderWriters(folder, status);
            device_ = status.st_dev;
            inode_ = status.st_ino;
            known_ = true;
        }
        return writers_;
    }

private:
    bool known_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    uid_t writers_ = 0;
};

// 1. Planted links, as the system's protected_symlinks: in a folder that
// is sticky and that everyone may write in, only the follower's own links
// and the folder owner's are followed.
bool planted(const struct stat& folder, uid_t linkOwner, uid_t saver) {
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && linkOwner != saver &&
           linkOwner != folder.st_uid;
}

// 2. Root: whoever may rename things in the link's folder decides where a
// link there stands, whoever made it, and a user's link decides where its
// text leads. Root follows it only where that is one user at most, and
// only into that user's own things; a link root made in a folder no one
// else may change leads anywhere.
std::optional<Lead> rootLead(int folder, const struct stat& folderStatus, uid_t linkOwner, FolderWritersOnce& asked) {
    const uid_t writers = asked.of(folder, folderStatus);
    if (writers == Platform::kSeveralWriters || (writers != 0 && linkOwner != 0 && linkOwner != writers))
        return std::nullopt;
    const uid_t steering = writers != 0 ? writers : linkOwner;
    if (steering == 0)
        return Lead{};
    return Lead{Lead::OnlyInto, steering};
}

// 3. Any other saver: a link someone else set - another user's, or root's
// in a folder another user may change - never leads into the saver's own
// files or folders; his own links, and root's where no one else may move
// them, lead anywhere.
Lead saverLead(int folder, const struct stat& folderStatus, uid_t linkOwner, uid_t saver, FolderWritersOnce& asked) {
    if (linkOwner == saver)
        return {};
    if (linkOwner == 0) {
        const uid_t writers = asked.of(folder, folderStatus);
        if (writers == 0 || writers == saver)
            return {};
    }
    return Lead{Lead::NeverInto, saver};
}

// Where a link of `linkOwner` met in the folder open as `folder` may lead
// a save of `saver`; nothing where it is not followed at all.
std::optional<Lead> leadOf(int folder, const struct stat& folderStatus, uid_t linkOwner, uid_t saver,
                           FolderWritersOnce& asked) {
    if (planted(folderStatus, linkOwner, saver))
        return std::nullopt;
    return saver == 0 ? rootLead(folder, folderStatus, linkOwner, asked)
                      : saverLead(folder, folderStatus, linkOwner, saver, asked);
}

bool inMyGroups(gid_t group) {
    if (group == getegid())
        return true;
    gid_t groups[NGROUPS_MAX];
    const int count = getgroups(NGROUPS_MAX, groups);
    for (int i = 0; i < count; ++i)
        if (groups[i] == group)
            return true;
    return false;
}

// Whether `saver` may take a link of `linkOwner` away from the folder of
// `folder` (for the message: "remove the link" is advice he can follow).
bool mayRemove(const struct stat& folder, uid_t linkOwner, uid_t saver) {
    if (saver == 0)
        return true;
    const mode_t rights = folder.st_uid == saver       ? S_IWUSR | S_IXUSR
                          : inMyGroups(folder.st_gid) ? S_IWGRP | S_IXGRP
                                                       : S_IWOTH | S_IXOTH;
    if ((folder.st_mode & rights) != rights)
        return false;
    return !(folder.st_mode & S_ISVTX) || linkOwner == saver || folder.st_uid == saver;
}

}  // namespace

namespace Platform {

// A walk of a path a name at a time, from "/" or the working folder, into
// the place's handles, following links by the rules above. Its steps: the
// start; each name, which is "." or "..", missing, a link, or what the
// walk reaches (a folder it enters, the file); the end.
class SavePlace::Walk {
public:
    Walk(SavePlace& place, Kind kind, bool makeFolders)
        : p_(place), kind_(kind), makeFolders_(makeFolders), saver_(geteuid()) {}

    void Run(const QByteArray& path) {
        placesWalked.fetch_add(1, std::memory_order_relaxed);
        if (!start(path))
            return;
        while (!todo_.empty()) {
            const QByteArray part = todo_.front();
            todo_.pop_front();
            const bool last = todo_.empty();
            const QByteArray here = joined(reached_, part);
            if (part == "." || part == "..") {
                if (!dots(part, last, here))
                    return;
                continue;
            }
            int next = step(part);
            if (next < 0 && errno == ENOENT) {
                if (last && kind_ == Kind::File) {
                    newFile(part);
                    break;
                }
                if (!madeFolder(part, here))
                    return;
                next = step(part);
            }
            struct stat status;
            if (!looked(next, status, here))
                return;
            if (S_ISLNK(status.st_mode)) {
                if (!follow(next, status, here))
                    return;
                continue;
            }
            if (last && kind_ == Kind::File) {
                existingFile(part, next, status);
                break;
            }
            if (!enter(next, status, here, last))
                return;
        }
        end();
    }

private:
    // A link whose text is still being walked: once no more than `rest`
    // names are left, it has led where its text leads.
    struct FollowedLink {
        Lead lead;
        size_t rest;
        QByteArray path;  // as the path reaches it
        QByteArray text;
        uid_t owner;
        struct stat folder;  // of the folder it stands in
    };

    int step(const QByteArray& name) {
        namesStepped.fetch_add(1, std::memory_order_relaxed);
        return entry(p_.folder_, name.constData());
    }

    // The status of what `handle` holds; else the walk stops at `here` with
    // the system's error, the handle closed.
    bool looked(int handle, struct stat& status, const QByteArray& here) {
        if (handle >= 0 && fstat(handle, &status) == 0)
            return true;
        const int error = errno;
        if (handle >= 0)
            close(handle);
        p_.stoppedAt_ = here;
        return p_.fail(error);
    }

    bool openRoot() {
        replace(p_.folder_, open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        reached_ = "/";
        return p_.folder_ >= 0 && fstat(p_.folder_, &p_.folderStatus_) == 0;
    }

    void enterFolder(int next, const struct stat& status, const QByteArray& as) {
        replace(p_.folder_, next);
        p_.folderStatus_ = status;
        reached_ = as;
    }

    // From "/" for a whole path, else from the working folder.
    bool start(const QByteArray& path) {
        if (path.isEmpty())
            return p_.fail(ENOENT);
        putFirst(todo_, path);
        if (path.startsWith('/'))
            return openRoot() || p_.fail(errno);
        p_.folder_ = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        return (p_.folder_ >= 0 && fstat(p_.folder_, &p_.folderStatus_) == 0) || p_.fail(errno);
    }

    // "." stays, ".." goes up; either may end a link's text.
    bool dots(const QByteArray& part, bool last, const QByteArray& here) {
        if (part == "..") {
            const int up = openat(p_.folder_, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            struct stat status;
            if (!looked(up, status, here))
                return false;
            enterFolder(up, status, above(reached_));
        }
        if (last && kind_ == Kind::File)
            return p_.fail(EISDIR);
        return settle(p_.folderStatus_.st_uid);
    }

    // A missing file name: the file is new, made in the folder reached -
    // unless a link names it, whose target is missing.
    void newFile(const QByteArray& part) {
        p_.name_ = part;
        const std::optional<FollowedLink> innermost =
            followed_.empty() ? std::nullopt : std::optional<FollowedLink>(followed_.back());
        if (settle(p_.folderStatus_.st_uid) && innermost)
            dangling(*innermost);
    }

    // A missing folder, made where that may be: never through a link (its
    // text names a folder that is not there, as on a disk not mounted),
    // never where a link still being walked may not lead.
    bool madeFolder(const QByteArray& part, const QByteArray& here) {
        for (const FollowedLink& link : followed_)
            if (!link.lead.allows(p_.folderStatus_.st_uid))
                return refuse(link);
        if (!followed_.empty())
            return dangling(followed_.back());
        if (!makeFolders_) {
            p_.stoppedAt_ = here;
            p_.missingFolder_ = true;
            return p_.fail(ENOENT);
        }
        // Made by another program meanwhile is as good.
        if (mkdirat(p_.folder_, part.constData(), 0777) != 0 && errno != EEXIST) {
            p_.stoppedAt_ = here;
            return p_.fail(errno);
        }
        return true;
    }

    // A link: followed, by the rules, with its text walked in place of its
    // name.
    bool follow(int link, const struct stat& status, const QByteArray& here) {
        if (++links_ > kMostLinks) {
            close(link);
            p_.stoppedAt_ = here;
            return p_.fail(ELOOP);
        }
        QByteArray text(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = readlinkat(link, "", text.data(), size_t(text.size()));
        close(link);
        if (size <= 0) {
            p_.stoppedAt_ = here;
            return p_.fail(size < 0 ? errno : ENOENT);
        }
        text.truncate(size);
        FollowedLink followed{{}, todo_.size(), here, text, status.st_uid, p_.folderStatus_};
        const std::optional<Lead> lead = leadOf(p_.folder_, p_.folderStatus_, status.st_uid, saver_, writers_);
        if (!lead)
            return refuse(followed);
        followed.lead = *lead;
        if (status.st_uid == saver_)
            ownLink_ = here;
        followed_.push_back(std::move(followed));
        putFirst(todo_, text);
        if (text.startsWith('/') && !openRoot())
            return p_.fail(errno);
        // A link to "/" has reached it already.
        return settle(p_.folderStatus_.st_uid);
    }

    // A folder on the way: entered.
    bool enter(int next, const struct stat& status, const QByteArray& here, bool last) {
        if (!settle(status.st_uid)) {
            close(next);
            return false;
        }
        if (!S_ISDIR(status.st_mode)) {
            close(next);
            // As the system tells a folder made there: the last one is
            // there already, one under a file cannot be.
            p_.stoppedAt_ = last ? here : joined(here, todo_.front());
            return p_.fail(last && makeFolders_ ? EEXIST : ENOTDIR);
        }
        enterFolder(next, status, here);
        return true;
    }

    // The file that stands at the last name.
    void existingFile(const QByteArray& part, int next, const struct stat& status) {
        p_.name_ = part;
        p_.existing_ = next;
        p_.existingStatus_ = status;
        settle(status.st_uid);
    }

    // What the walk reached, owned by `owner`, ends the text of the links
    // whose rest is reached: each may lead there or not.
    bool settle(uid_t owner) {
        for (; !followed_.empty() && todo_.size() <= followed_.back().rest; followed_.pop_back())
            if (!followed_.back().lead.allows(owner))
                return refuse(followed_.back());
        return true;
    }

    bool refuse(const FollowedLink& link) { return stop(link, LinkStop::Kind::Refused, EACCES); }
    bool dangling(const FollowedLink& link) { return stop(link, LinkStop::Kind::Dangling, ENOENT); }

    bool stop(const FollowedLink& link, LinkStop::Kind kind, int error) {
        p_.stoppedAt_ = link.path;
        LinkStop& stop = p_.stop_;
        stop.kind = kind;
        stop.link = QFile::decodeName(link.path);
        stop.target = QFile::decodeName(link.text);
        stop.owner = link.owner;
        stop.removable = mayRemove(link.folder, link.owner, saver_);
        stop.ownLinkBefore = ownLink_ != link.path ? QFile::decodeName(ownLink_) : QString();
        return p_.fail(error);
    }

    void end() {
        if (p_.error_ != 0)
            return;
        if (kind_ == Kind::File && p_.name_.isEmpty()) {
            p_.fail(EISDIR);  // "/" alone
            return;
        }
        p_.stoppedAt_ = reached_;
        // A handle that lists and syncs the folder, where the saver may read it.
        const int readable = openat(p_.folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (readable >= 0)
            replace(p_.folder_, readable);
    }

    SavePlace& p_;
    const Kind kind_;
    const bool makeFolders_;
    const uid_t saver_;
    std::deque<QByteArray> todo_;
    QByteArray reached_;  // the folder as the path reaches it
    std::vector<FollowedLink> followed_;
    int links_ = 0;
    QByteArray ownLink_;  // the last of the saver's own links followed
    FolderWritersOnce writers_;
};

bool SavePlace::fail(int code) {
    error_ = code ? code : EIO;
    return false;
}

SavePlace::SavePlace(const QByteArray& path, Kind kind, bool makeFolders)
    : SavePlace(path, kind, makeFolders, Looking::Remembered) {}

SavePlace::SavePlace(const QByteArray& path, Kind kind, bool makeFolders, Looking looking) {
    placesFound.fetch_add(1, std::memory_order_relaxed);
    if (!openWithoutLinks(path, kind))
        Walk(*this, kind, makeFolders).Run(path);
    if (looking == Looking::Remembered)
        remember(path, stop_);
}

SavePlace::Counts SavePlace::CountsSoFar() {
    return {placesFound.load(std::memory_order_relaxed), placesWalked.load(std::memory_order_relaxed),
            namesStepped.load(std::memory_order_relaxed)};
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
        existing = entry(folder, name.constData());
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
    // Else the path, walked again, tells what it names now: another folder
    // (where a link names a file that is not there now, the folder it
    // would be in), or a link the walk does not follow.
    const SavePlace now(path, kind);
    const bool fileGone = now.LinkDangling() && !now.Name().isEmpty();
    if (now.Error() != 0 && !fileGone)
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

LinkStop LinkStopOn(const QString& path) {
    const QByteArray walked = QFile::encodeName(path);
    {
        Stops& s = stops();
        const std::lock_guard lock(s.mutex);
        const auto found = s.links.find(walked);
        if (found != s.links.end())
            return found->second;
    }
    const SavePlace place(walked, SavePlace::Kind::File, false, SavePlace::Looking::Only);
    return place.Stop();
}

QString RefusedLinkOn(const QString& path) {
    const LinkStop stop = LinkStopOn(path);
    return stop.kind == LinkStop::Kind::Refused ? stop.link : QString();
}

}  // namespace Platform
