#include "platform/FolderWriters.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include "platform/Accounts.h"
#include "platform/KeptAttributes.h"

namespace Platform {

uid_t FolderWriters(int handle, const struct stat& status) {
    if (status.st_mode & S_IWOTH)
        return kSeveralWriters;
    if (status.st_mode & S_IWGRP) {
        if (!IsOwnGroup(status.st_gid, status.st_uid))
            return kSeveralWriters;
        // The group's rights are an access list's mask where it has one:
        // the users and groups it names may write. One that cannot be read
        // may name anyone.
        int unread = 0;
        if (!KeptAttributes::Of(handle, status, &unread).acl.isEmpty() || unread != 0)
            return kSeveralWriters;
    }
    return status.st_uid;
}

bool RightsFixedByMount(int handle) {
    struct statfs disk {};
    if (fstatfs(handle, &disk) != 0)
        return false;
    switch (static_cast<unsigned long>(disk.f_type)) {
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case 0x5346544eUL:  // NTFS (ntfs)
    case 0x7366746eUL:  // NTFS (ntfs3)
    case FUSE_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

}  // namespace Platform
