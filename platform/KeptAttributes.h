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
// that gets the file has the rights of all others, never more.
namespace Platform {

struct KeptAttributes {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;  // rights and the set-ID and sticky bits
    // The access list as the system stores it (system.posix_acl_access);
    // empty when the file has none beyond its rights.
    QByteArray acl;

    // Those of the file at `path` (no link) whose status is `status`;
    // `systemError` gets errno when its access list could not be read.
    static KeptAttributes Of(const QByteArray& path, const struct stat& status, int* systemError);

    // Gives them to the new file open as `fd` before anything is written
    // into it: 0, or errno when its access list could not be given (a full
    // disk) - a file readable by those the earlier one kept out is not
    // saved. An owner or a group the system refuses this user is no
    // failure; the set-ID bits are kept only with the owner or group they
    // name.
    int GiveTo(int fd);
    // Gives the set-ID bits again after the last write, which took them
    // away where the saver is not root.
    void GiveSetIdBitsAgain(int fd) const;

private:
    mode_t given_ = 0;  // the rights the new file got
};

}  // namespace Platform
