#include "platform/FolderRemoval.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Deeper folders are left: each level holds a handle, and the program's
// folders are a level or two deep.
constexpr int kDeepest = 64;

void removeContents(int folder, int depth) {
    for (const QByteArray& name : Platform::FolderEntryNames(folder)) {
        struct stat status;
        if (fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(status.st_mode)) {
            unlinkat(folder, name.constData(), 0);
            continue;
        }
        if (depth >= kDeepest)
            continue;
        const int inner = openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) {
            // Swapped for a link (or a file) since it was looked at: that
            // name alone goes.
            if (errno == ELOOP || errno == ENOTDIR)
                unlinkat(folder, name.constData(), 0);
            continue;
        }
        removeContents(inner, depth + 1);
        close(inner);
        unlinkat(folder, name.constData(), AT_REMOVEDIR);
    }
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

namespace Platform {

std::vector<QByteArray> FolderEntryNames(int folder) {
    std::vector<QByteArray> names;
    // The listing gets a handle of its own: closedir closes it.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return names;
    DIR* dir = fdopendir(listed);
    if (!dir) {
        close(listed);
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

void RemoveFolderContents(int folder) {
    if (folder >= 0)
        removeContents(folder, 0);
}

bool RemoveFolderAt(int parent, const QByteArray& name, const struct stat* expected) {
    if (parent < 0 || name.isEmpty() || name.contains('/'))
        return false;
    const int folder = openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    struct stat status;
    // The folder known as made (by its identity), else a folder of the
    // saver's.
    const bool ours = fstat(folder, &status) == 0 && S_ISDIR(status.st_mode) &&
                      (expected ? sameFile(status, *expected) : status.st_uid == geteuid());
    if (ours)
        removeContents(folder, 0);
    close(folder);
    if (!ours)
        return false;
    // The name is removed only while it still names that folder (a folder
    // put there meanwhile is another's business; a link is never a folder
    // to this call).
    struct stat now;
    if (fstatat(parent, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, status))
        return false;
    return unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0;
}

bool RemoveFolderAtPath(const QByteArray& path) {
    QByteArray whole = path;
    while (whole.size() > 1 && whole.endsWith('/'))
        whole.chop(1);
    const qsizetype slash = whole.lastIndexOf('/');
    if (slash < 0)
        return false;
    const QByteArray above = slash == 0 ? QByteArray("/") : whole.left(slash);
    const int parent = open(above.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return false;
    const bool removed = RemoveFolderAt(parent, whole.mid(slash + 1));
    close(parent);
    return removed;
}

}  // namespace Platform
