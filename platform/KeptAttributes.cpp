#include "platform/KeptAttributes.h"

#include <QtEndian>
#include <cerrno>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr char kAccessList[] = "system.posix_acl_access";

// A file system without access lists (or a file without one) has none to keep.
bool noAccessList(int error) { return error == ENODATA || error == ENOTSUP; }

// The list of the file at `path`; `systemError` gets errno of a read that failed.
QByteArray readAccessList(const QByteArray& path, int* systemError) {
    *systemError = 0;
    // It may grow between the size and the read: asked again then.
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t size = getxattr(path.constData(), kAccessList, nullptr, 0);
        if (size < 0 && noAccessList(errno))
            return {};
        if (size < 0)
            break;
        QByteArray list(size, Qt::Uninitialized);
        const ssize_t read = getxattr(path.constData(), kAccessList, list.data(), size_t(size));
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

// Where the entry of `tag` (the owner's, the owning group's, the others')
// stands in a stored list; -1 when it has none.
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

}  // namespace

namespace Platform {

KeptAttributes KeptAttributes::Of(const QByteArray& path, const struct stat& status, int* systemError) {
    KeptAttributes kept;
    kept.owner = status.st_uid;
    kept.group = status.st_gid;
    kept.mode = status.st_mode & 07777;
    kept.acl = readAccessList(path, systemError);
    return kept;
}

int KeptAttributes::GiveTo(int fd) {
    struct stat made;
    if (fstat(fd, &made) != 0)
        return errno;
    if (made.st_uid != owner || made.st_gid != group) {
        // Root gives the owner back; a user may keep the group he belongs to.
        if (fchown(fd, owner, group) != 0 && made.st_gid != group)
            fchown(fd, uid_t(-1), group);
        if (fstat(fd, &made) != 0)
            return errno;
    }
    const bool ownerKept = made.st_uid == owner;
    const bool groupKept = made.st_gid == group;
    mode_t rights = mode;
    if (!ownerKept)
        rights = (rights & ~mode_t(S_ISUID)) | S_IWUSR;
    if (!groupKept)
        rights = (rights & ~mode_t(S_ISGID | S_IRWXG)) | ((rights & S_IRWXO) << 3);
    // A list the folder gave the new file is not the earlier file's.
    if (acl.isEmpty())
        fremovexattr(fd, kAccessList);
    // After the change of owner, which takes the set-ID bits away.
    fchmod(fd, rights);
    given_ = rights;
    if (acl.isEmpty())
        return 0;
    QByteArray list = acl;
    if (!ownerKept)
        setRights(list, ACL_USER_OBJ, rightsOf(list, ACL_USER_OBJ) | ACL_WRITE);
    if (!groupKept)
        setRights(list, ACL_GROUP_OBJ, rightsOf(list, ACL_OTHER));
    if (fsetxattr(fd, kAccessList, list.constData(), size_t(list.size()), 0) != 0 && !noAccessList(errno))
        return errno;
    // The list sets the rights it stands for (the mask as the group's).
    if (fstat(fd, &made) == 0)
        given_ = made.st_mode & 07777;
    return 0;
}

void KeptAttributes::GiveSetIdBitsAgain(int fd) const {
    if (given_ & (S_ISUID | S_ISGID))
        fchmod(fd, given_);
}

}  // namespace Platform
