#pragma once
#include <QString>
#include <sys/types.h>

// The system's user accounts and groups (the password and group
// databases, as the system is set up to read them), asked each time: an
// account or a group changed while the program runs is seen at once.
namespace Platform {

// The user's login name; his number where no account has it.
QString AccountName(uid_t user);

// Whether `group` is `user`'s own: the group of his own that systems
// giving each user a private group make (named as he is, his first group,
// no other member listed). False where either is unknown.
bool IsOwnGroup(gid_t group, uid_t user);

}  // namespace Platform
