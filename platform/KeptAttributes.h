#pragma once
#include <QByteArray>
#include <sys/stat.h>
#include <sys/types.h>

// What a file that takes the place of another keeps of it: the owner, the
// group, the rights and the access list (ACL), so that a save by root (or
// by another user the file lets write) does not take the file over nor
// lock its owner out. They are kept as far as the system lets this user
// give them: root gives the owner back; a user keeps the group where he
// belongs to it. Where the owner cannot be kept, the new owner (who could
// write the file) may write it again; where the group cannot, the group
// that gets the file has the rights of all others, never more. A saved
// file is never a program run with its owner's or group's rights: the
// set-UID and set-GID bits are never given. A new file gets what the system
// gives a file made in its folder: the usual rights (less the umask) or
// the folder's default access list.
namespace Platform {

struct KeptAttributes {
    bool ownerKept = false;  // false for a new file: the saver's own
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;  // the rights and the sticky bit
    // The access list as the system stores it (system.posix_acl_access);
    // empty when the file has none beyond its rights.
    QByteArray acl;

    // Those of the earlier file, open as `file` (a handle that need not let
    // it be read) with the status `status`; `systemError` gets errno when
    // its access list could not be read.
    static KeptAttributes Of(int file, const struct stat& status, int* systemError);
    // Those of a new file in the folder open as `folder`; `systemError`
    // gets errno when the folder's default list could not be read.
    static KeptAttributes OfNewFile(int folder, int* systemError);

    // Sets the rights (permission bits) as chmod would: an access list
    // keeps its named entries, under the new group rights as its mask.
    void SetRights(mode_t rights);

    // Gives them to the new file open as `fd` once its last byte is
    // written: 0, or errno when its access list could not be given or an
    // inherited one taken off - a file readable by those the earlier one
    // kept out is not saved. An owner or a group the system refuses this
    // user is no failure.
    int GiveTo(int fd) const;
};

// Takes off the access list a new file got from its folder's default
// list, so that the file stays its maker's alone while it is written.
void DropInheritedAccessList(int fd);

// The calls that read the access list of the file open as `fd` (fgetxattr)
// and give it one (fsetxattr). Tests put in ones that fail as a failing
// disk does; nullptr puts the system's back. Each returns the call it
// replaced.
using AccessListRead = ssize_t (*)(int fd, void* list, size_t size);
using AccessListGive = int (*)(int fd, const void* list, size_t size);
AccessListRead SetAccessListRead(AccessListRead call);
AccessListGive SetAccessListGive(AccessListGive call);

}  // namespace Platform
