#include "platform/FolderWriters.h"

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

}  // namespace Platform
