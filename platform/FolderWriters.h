#pragma once
#include <sys/stat.h>
#include <sys/types.h>

// Who may add, rename or remove the entries of a folder - and so decides
// what stands there, links too, whoever made them: its owner; the members
// of its group where the group may write (a group of the owner's own, as
// systems that give each user a private group make it, counts as his);
// everyone where everyone may; and, where the folder's access list lets
// others write (the group rights are then its mask), those it names.
// Root, who may change any folder, is not counted.
namespace Platform {

constexpr uid_t kSeveralWriters = uid_t(-1);

// 0 where no one but root may change the folder open as `handle` (any
// handle, one that only names it too) with the status `status`; the one
// user who may; else kSeveralWriters.
uid_t FolderWriters(int handle, const struct stat& status);

// Whether the disk of the folder open as `handle` shows every file with
// the owner and rights its mount gives (FAT, exFAT, NTFS, FUSE mounts such
// as ntfs-3g or bindfs, Windows shares): there the rights are the mount's,
// not the folder's, and its owner cannot narrow them.
bool RightsFixedByMount(int handle);

}  // namespace Platform
