/*
 * Builds the rows of a file list from a folder listing, orders them, and turns a click on a column
 * header into the next sort parameter. One number carries both column and direction, so the
 * comparison and the header switch must agree on the offset SortDescending. Dates compare as
 * texts, which works because they run from year down to minute. A separate step moves PDF files
 * from the data root to the publications folder.
 */
#include "projects/ProjectList.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include "core/Globals.h"
#include "core/UserCollator.h"
#include "platform/FileFind.h"
#include "platform/Paths.h"
#include "platform/SavePlace.h"

std::vector<FileListItem> ListFolderFiles(const QString& folder, const QString& extension) {
    std::vector<FileListItem> items;
    const QString base = Platform::IncludeTrailingSeparator(folder);
    for (const FileFindRecord& record : Platform::FindFiles(folder, "*." + extension)) {
        if (record.isDirectory)
            continue;
        QString name = record.name;
        // Only the last dot cuts, so "a.b.pdf" shows as "a.b".
        const int dot = int(name.lastIndexOf('.'));
        if (dot >= 0)
            name.truncate(dot);
        items.push_back({record.lastWriteTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                         name.trimmed(), base + record.name});
    }
    return items;
}

namespace {
const QCollator& collator() {
    static const QCollator instance = UserCollator();
    return instance;
}
}  // namespace

int CompareFileListItems(const FileListItem& a, const FileListItem& b, int sortParameter) {
    // 11 gives descending with key 1, 2 gives ascending with key 2. The bare offset 10 is not
    // above itself and matches no column, so the rows come out equal.
    const bool descending = sortParameter > SortDescending;
    const int key = descending ? sortParameter - SortDescending : sortParameter;
    int result = 0;
    if (key == SortByDate)
        result = collator().compare(a.Data, b.Data);
    else if (key == SortByName)
        result = collator().compare(a.Nazwa, b.Nazwa);
    return descending ? -result : result;
}

void SortFileList(std::vector<FileListItem>& items, int sortParameter) {
    // Equal rows keep their listing order in both directions, because descending negates the
    // comparison and does not reverse the list.
    std::stable_sort(items.begin(), items.end(), [sortParameter](const FileListItem& a, const FileListItem& b) {
        return CompareFileListItems(a, b, sortParameter) < 0;
    });
}

int NextSortParameter(int current, int tag) {
    if (tag == 0)
        return current;
    // With tag 1, current 1 gives 11 and 11 gives 1 again; with tag 2, current 11 gives 2.
    return current == tag ? tag + SortDescending : tag;
}

void MovePdfFilesToPublicationsFolder() {
    // From a folder's handle to the other's, each found as a save finds its
    // folder: a link planted on the way gets no file.
    const Platform::SavePlace from(QFile::encodeName(DataRoot), Platform::SavePlace::Kind::Folder);
    const Platform::SavePlace to(QFile::encodeName(PublicationsFolder), Platform::SavePlace::Kind::Folder);
    if (from.Error() != 0 || to.Error() != 0)
        return;
    for (const FileFindRecord& record : Platform::FindFiles(DataRoot, QStringLiteral("*.pdf"))) {
        if (record.isDirectory)
            continue;
        const QByteArray name = QFile::encodeName(record.name);
        struct stat status;
        // Only ENOENT proves the name free. A symbolic link of that name, even a dangling one,
        // counts as taken, and any other error leaves the file where it is.
        if (fstatat(to.FolderHandle(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
            continue;
        // The flag makes the kernel refuse a name that appeared since the check above. Errors
        // other than EINVAL, such as EXDEV between two file systems, leave the file in the data
        // root.
        if (renameat2(from.FolderHandle(), name.constData(), to.FolderHandle(), name.constData(), RENAME_NOREPLACE) !=
                0 &&
            errno == EINVAL)  // a file system that cannot tell a name taken meanwhile
            renameat(from.FolderHandle(), name.constData(), to.FolderHandle(), name.constData());
    }
}
