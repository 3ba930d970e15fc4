#include "platform/KeptAttributes.h"

#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/DescriptorPath.h"

namespace {

constexpr char kAccessList[] = "system.posix_acl_access";
constexpr char kDefaultList[] = "system.posix_acl_default";

std::atomic<Platform::AccessListRead> readCall{nullptr};
std::atomic<Platform::AccessListGive> giveCall{nullptr};
std::atomic<Platform::AccessListTakeOff> takeOffCall{nullptr};
std::atomic<Platform::GivingStep> stepCall{nullptr};

// A file system without access lists (or a file without one) has none to
// keep (ENOTSUP is EOPNOTSUPP here).
bool noAccessList(int error) { return error == ENODATA || error == ENOTSUP || error == EOPNOTSUPP; }

void stepDone(int fd) {
    if (const Platform::GivingStep call = stepCall.load())
        call(fd);
}

// Reads the list `name` of the file open as `fd`, which may be a handle
// that only names it (O_PATH): the system reads such a one's lists by its
// path in /proc.
ssize_t readList(int fd, const char* name, void* list, size_t size) {
    if (std::strcmp(name, kAccessList) == 0)
        if (const Platform::AccessListRead call = readCall.load())
            return call(fd, list, size);
    const ssize_t read = fgetxattr(fd, name, list, size);
    if (read >= 0 || errno != EBADF)
        return read;
    const QByteArray path = Platform::DescriptorPath(fd);
    return getxattr(path.constData(), name, list, size);
}

// The list `name` of the file open as `fd`; `systemError` gets errno of a
// read that failed.
QByteArray accessList(int fd, const char* name, int* systemError) {
    *systemError = 0;
    // It may grow between the size and the read: asked again then.
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t size = readList(fd, name, nullptr, 0);
        if (size < 0 && noAccessList(errno))
            return {};
        if (size < 0)
            break;
        QByteArray list(size, Qt::Uninitialized);
        const ssize_t read = readList(fd, name, list.data(), size_t(size));
        if (read >= 0)
            return list.left(read);
        if (noAccessList(errno))
            return {};
        if (errno != ERANGE)
            break;
    }
    *systemError = errno ? errno : EIO;
    return {};
}

// Where the entry of `tag` (the owner's, the owning group's, the mask, the
// others') stands in a stored list; -1 when it has none.
qsizetype entryOffset(const QByteArray& list, quint16 tag) {
    for (qsizetype at = sizeof(posix_acl_xattr_header); at + qsizetype(sizeof(posix_acl_xattr_entry)) <= list.size();
         at += sizeof(posix_acl_xattr_entry))
        if (qFromLittleEndian<quint16>(list.constData() + at) == tag)
            return at;
    return -1;
}

quint16 rightsOf(const QByteArray& list, quint16 tag) {
    const qsizetype at = entryOffset(list, tag);
    return at < 0 ? 0 : qFromLittleEndian<quint16>(list.constData() + at + 2);
}

void setRights(QByteArray& list, quint16 tag, quint16 rights) {
    const qsizetype at = entryOffset(list, tag);
    if (at >= 0)
        qToLittleEndian<quint16>(rights, list.data() + at + 2);
}

// The entry that holds the group's rights of the mode: the mask where the
// list has one.
quint16 groupRightsTag(const QByteArray& list) { return entryOffset(list, ACL_MASK) >= 0 ? ACL_MASK : ACL_GROUP_OBJ; }

// The rights of the mode a list stands for.
mode_t modeOf(const QByteArray& list) {
    return mode_t(rightsOf(list, ACL_USER_OBJ) << 6 | rightsOf(list, groupRightsTag(list)) << 3 |
                  rightsOf(list, ACL_OTHER));
}

// The process's umask, read without changing it (other threads may be
// making files); the usual one where the system does not tell it.
mode_t currentUmask() {
    char status[4096];
    const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    const ssize_t size = fd < 0 ? -1 : read(fd, status, sizeof status - 1);
    if (fd >= 0)
        close(fd);
    if (size > 0) {
        status[size] = 0;
        if (const char* line = std::strstr(status, "\nUmask:"))
            return mode_t(std::strtoul(line + 7, nullptr, 8) & 0777);
    }
    return 022;
}

// Gives the rights to the file open as `fd`: 0, or ENOTSUP where the
// system keeps rights of its own (a disk that fixes them, or shows the file
// as another user's) under which its saver could not open it as `rights`
// let its owner: a file its saver cannot open again is not saved.
int giveRights(int fd, mode_t rights) {
    if (fchmod(fd, rights) == 0)
        return 0;
    const int wanted = (rights & S_IRUSR ? R_OK : 0) | (rights & S_IWUSR ? W_OK : 0);
    const QByteArray path = Platform::DescriptorPath(fd);
    if (wanted == 0 || faccessat(AT_FDCWD, path.constData(), wanted, AT_EACCESS) == 0 || errno != EACCES)
        return 0;
    return ENOTSUP;
}

}  // namespace

namespace Platform {

AccessListRead SetAccessListRead(AccessListRead call) { return readCall.exchange(call); }

AccessListGive SetAccessListGive(AccessListGive call) { return giveCall.exchange(call); }

KeptAttributes KeptAttributes::Of(int file, const struct stat& status, int* systemError) {
    KeptAttributes kept;
    kept.ownerKept = true;
    kept.owner = status.st_uid;
    kept.group = status.st_gid;
    kept.mode = status.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID);
    kept.acl = accessList(file, kAccessList, systemError);
    return kept;
}

KeptAttributes KeptAttributes::OfNewFile(int folder, int* systemError) {
    KeptAttributes made;
    QByteArray list = accessList(folder, kDefaultList, systemError);
    if (list.isEmpty()) {
        made.mode = 0666 & ~currentUmask();
        return made;
    }
    // As the system makes a file of the usual rights under a default list:
    // the umask does not count, the list's rights are bounded by rw-.
    for (const quint16 tag : {quint16(ACL_USER_OBJ), groupRightsTag(list), quint16(ACL_OTHER)})
        setRights(list, tag, rightsOf(list, tag) & (ACL_READ | ACL_WRITE));
    made.mode = modeOf(list);
    // A list of the owner, the group and the others alone is the mode.
    if (list.size() > qsizetype(sizeof(posix_acl_xattr_header) + 3 * sizeof(posix_acl_xattr_entry)))
        made.acl = list;
    return made;
}

void KeptAttributes::SetRights(mode_t rights) {
    mode = (mode & ~mode_t(0777)) | (rights & 0777);
    if (acl.isEmpty())
        return;
    setRights(acl, ACL_USER_OBJ, quint16((rights >> 6) & 7));
    setRights(acl, groupRightsTag(acl), quint16((rights >> 3) & 7));
    setRights(acl, ACL_OTHER, quint16(rights & 7));
}

int KeptAttributes::GiveTo(int fd) const {
    struct stat made;
    if (fstat(fd, &made) != 0)
        return errno;
    mode_t rights = mode & 07777 & ~mode_t(S_ISUID | S_ISGID);
    bool ownerGiven = true;
    bool groupGiven = true;
    if (ownerKept && (made.st_uid != owner || made.st_gid != group)) {
        // The file (0600, no list) would open to another owner with the
        // maker's rights: first only his own rights, none for the group.
        if (made.st_uid != owner) {
            fchmod(fd, rights & S_IRWXU);
            stepDone(fd);
        }
        // Root gives the owner back; a user may keep the group he belongs to.
        if (fchown(fd, owner, group) != 0 && made.st_gid != group)
            fchown(fd, uid_t(-1), group);
        stepDone(fd);
        if (fstat(fd, &made) != 0)
            return errno;
        ownerGiven = made.st_uid == owner;
        groupGiven = made.st_gid == group;
    }
    if (!ownerGiven)
        rights |= S_IWUSR;
    if (!groupGiven)
        rights = (rights & ~mode_t(S_IRWXG)) | ((rights & S_IRWXO) << 3);
    // A file system that refuses the rights (one that fixes them) keeps its
    // own, where they let the saver open the file.
    if (acl.isEmpty()) {
        const int refused = giveRights(fd, rights);
        stepDone(fd);
        return refused;
    }
    // The list sets the rights with it, at once: the rights given first
    // would open the file to those it keeps out (chmod makes the group's
    // rights the list's mask).
    QByteArray list = acl;
    if (!ownerGiven)
        setRights(list, ACL_USER_OBJ, rightsOf(list, ACL_USER_OBJ) | ACL_WRITE);
    if (!groupGiven)
        setRights(list, ACL_GROUP_OBJ, rightsOf(list, ACL_OTHER));
    const AccessListGive call = giveCall.load();
    const int given = call ? call(fd, list.constData(), size_t(list.size()))
                           : fsetxattr(fd, kAccessList, list.constData(), size_t(list.size()), 0);
    if (given != 0) {
        if (!noAccessList(errno))
            return errno;
        // A file system without lists: the rights alone.
        const int refused = giveRights(fd, rights);
        stepDone(fd);
        return refused;
    }
    stepDone(fd);
    // The sticky bit, under the rights the list gave.
    if (rights & S_ISVTX) {
        fchmod(fd, (rights & ~mode_t(0777)) | modeOf(list));
        stepDone(fd);
    }
    return 0;
}

int TakeOffAccessList(int fd) {
    const AccessListTakeOff call = takeOffCall.load();
    if ((call ? call(fd) : fremovexattr(fd, kAccessList)) == 0)
        return 0;
    const int error = errno;
    if (error == ENODATA)
        return 0;
    // A file system that keeps none, or refuses to take one off (a mount
    // that fixes owner and rights): as good where the file shows none.
    if (error == EPERM || noAccessList(error)) {
        const ssize_t size = readList(fd, kAccessList, nullptr, 0);
        if (size < 0 && noAccessList(errno))
            return 0;
    }
    return error;
}

AccessListTakeOff SetAccessListTakeOff(AccessListTakeOff call) { return takeOffCall.exchange(call); }

GivingStep SetGivingStep(GivingStep call) { return stepCall.exchange(call); }

}  // namespace Platform
