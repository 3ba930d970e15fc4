#pragma once
#include <QByteArray>
#include <sys/stat.h>
#include <vector>

// Removal of the program's own folders (run folders, ended runs' folders)
// through handles, never by path: a folder is entered only as a handle
// opened without following a link, and every name in it is removed in
// that handle. A folder swapped for a link to another one, at any depth
// and at any moment, costs that other folder nothing: the link itself is
// what goes.
namespace Platform {

// The names the folder open as `folder` holds (without "." and "..").
std::vector<QByteArray> FolderEntryNames(int folder);

// Removes everything the folder open as `folder` holds.
void RemoveFolderContents(int folder);

// Removes the folder `name` of the folder open as `parent` with all it
// holds, where a folder of the saver's stands there (a link, a file or
// another user's folder are left), or, when `expected` is given, only the
// folder of that identity (one the caller made: a folder put in its place
// is left). False when nothing was removed.
bool RemoveFolderAt(int parent, const QByteArray& name, const struct stat* expected = nullptr);

// The same for a folder's path: the folder above is opened by the path as
// it stands (a HandlePath reaches the handle it names), the last name is
// never followed.
bool RemoveFolderAtPath(const QByteArray& path);

}  // namespace Platform
