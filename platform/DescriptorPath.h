#pragma once
#include <QByteArray>

// Paths that reach a file or folder through the handle it is open as
// (/proc/<process>/fd/<handle>), for the calls and programs that take only
// a path: they reach what the handle holds, whatever its path becomes.
namespace Platform {

// Whether the system shows a process's handles as paths.
bool HasDescriptorPaths();

// The path of the file open as `fd`, for this process's own calls.
QByteArray DescriptorPath(int fd);

// The path of the entry `name` of the folder open as `folder`, for a
// program this one starts (its /proc/self is its own); `fallback` where
// the system has no such paths.
QByteArray DescriptorPathForChild(int folder, const QByteArray& name, const QByteArray& fallback);

// The path of the entry `name` of the folder open as `folder`, so that a
// later removal of the entry goes to that folder whatever its path
// becomes; `fallback` where the system has no such paths.
QByteArray HandlePath(int folder, const QByteArray& name, const QByteArray& fallback);

}  // namespace Platform
