#include "projects/ProjectList.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>

#include "core/Globals.h"
#include "core/UserCollator.h"
#include "platform/FileFind.h"
#include "platform/Paths.h"

std::vector<FileListItem> ListFolderFiles(const QString& folder, const QString& extension) {
    std::vector<FileListItem> items;
    const QString base = Platform::IncludeTrailingSeparator(folder);
    for (const FileFindRecord& record : Platform::FindFiles(folder, "*." + extension)) {
        if (record.isDirectory)
            continue;
        QString name = record.name;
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
    std::stable_sort(items.begin(), items.end(), [sortParameter](const FileListItem& a, const FileListItem& b) {
        return CompareFileListItems(a, b, sortParameter) < 0;
    });
}

int NextSortParameter(int current, int tag) {
    if (tag == 0)
        return current;
    return current == tag ? tag + SortDescending : tag;
}

void MovePdfFilesToPublicationsFolder() {
    const QString target = Platform::IncludeTrailingSeparator(PublicationsFolder);
    for (const FileFindRecord& record : Platform::FindFiles(DataRoot, QStringLiteral("*.pdf"))) {
        if (record.isDirectory || QFile::exists(target + record.name))
            continue;
        QFile::rename(Platform::IncludeTrailingSeparator(DataRoot) + record.name, target + record.name);
    }
}
