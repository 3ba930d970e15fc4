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
    // written: 0, or errno when its access list could not be given - a
    // file readable by those the earlier one kept out is not saved - or
    // ENOTSUP where the system keeps rights of its own under which the
    // saver could not open the file as the rights let its owner (a disk
    // that shows every file as another user's: a file its saver cannot
    // open again is not saved). An owner or a group the system refuses
    // this user is no failure, nor rights refused that leave the file
    // open to its saver (a disk that fixes them). The
    // file (its maker's, with no access list: TakeOffAccessList) is never
    // open to anyone more than the earlier one was, at no step: another
    // owner gets it only after its rights are narrowed to his, and the
    // list is given before the rights it would otherwise widen.
    int GiveTo(int fd) const;
};

// Takes off the access list a new file got from its folder's default
// list, so that the file stays its maker's alone while it is written: 0,
// or errno when a list stays on it. A file system that keeps no lists, or
// lets none be taken off (a mount that fixes owner and rights), is no
// failure where the file shows none.
int TakeOffAccessList(int fd);

// The calls that read the access list of the file open as `fd` (fgetxattr),
// give it one (fsetxattr) and take it off (fremovexattr). Tests put in ones
// that fail as a failing disk or a file system without lists does; nullptr
// puts the system's back. Each returns the call it replaced.
using AccessListRead = ssize_t (*)(int fd, void* list, size_t size);
using AccessListGive = int (*)(int fd, const void* list, size_t size);
using AccessListTakeOff = int (*)(int fd);
AccessListRead SetAccessListRead(AccessListRead call);
AccessListGive SetAccessListGive(AccessListGive call);
AccessListTakeOff SetAccessListTakeOff(AccessListTakeOff call);

// Called with the file after each step of GiveTo (the rights narrowed, the
// owner, the list, the rights): tests look at the file between the steps.
// nullptr: none. Returns the call it replaced.
using GivingStep = void (*)(int fd);
GivingStep SetGivingStep(GivingStep call);

}  // namespace Platform
