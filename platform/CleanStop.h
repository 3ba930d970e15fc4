#pragma once
#include <QByteArray>
#include <functional>
#include <sys/types.h>

// What a run makes for a while and removes itself - the atomic writer's
// temporary files, run folders - is listed here as long as it exists, and
// so are the programs that end with this one (Graphviz's dot). A run
// stopped by the user or the system (SIGTERM: a plain kill, SIGHUP: a
// logout, SIGINT: Ctrl+C) then still ends cleanly: those programs end, the
// listed files and folders go, and the run ends by the same signal. A run
// killed outright (SIGKILL, a crash) cannot; later runs remove what it
// left (RemoveLeftoverTemporaries, RemoveEndedRunFolders).
namespace Platform {

enum class TemporaryKind { File, Folder };

// Runs `make`, which creates a temporary file or folder and gives its path
// ("" when it made none), and lists what it made; a stop never falls
// between the two. The path is best given through the handle of the folder
// it was made in (HandlePath, platform/DescriptorPath.h), which stays open
// while it is listed: a stop removes it there, never following a link at
// its name (a folder through its handle, platform/FolderRemoval.h).
QByteArray MakeListedTemporary(TemporaryKind kind, const std::function<QByteArray()>& make);
// Takes a path off the list once it is removed or has taken a file's place.
void UnlistTemporary(const QByteArray& path);

// A program started to work for this one, ended on a stop.
void ListEndingChild(pid_t pid);
void UnlistEndingChild(pid_t pid);

// From now on SIGTERM, SIGHUP and SIGINT end the program cleanly. The
// handler only writes the signal to a pipe; a thread of its own does the
// rest, since the program's thread may be drawing a book for minutes
// without coming back to its event loop. Every program calls it once at
// its start (the editions, the probe).
void EndCleanlyOnStop();

}  // namespace Platform
