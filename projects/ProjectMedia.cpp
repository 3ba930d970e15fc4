/*
 * Works out which folder holds a project's copied media and copies photos into it under prefixed,
 * lower-cased names. A photo that was copied, or is already there, comes back as a bare file name;
 * one that has to stay outside comes back as its unchanged source path, so the caller can store
 * either result.
 */
#include "projects/ProjectMedia.h"

#include <QFile>
#include <QFileInfo>

#include "core/FileBytes.h"
#include "core/Globals.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "platform/Paths.h"
#include "projects/GFWachlarzProjekt.h"

const QString LocalPhotoPrefix = QStringLiteral("local_");

QString ProjectMediaFolder(const GF_WachlarzProjekt* project, const QString& projectFileName, bool create) {
    QString key;
    // With a ProjektUUID the file name plays no part, so the folder stays the same when the
    // project file gets another name.
    if (project != nullptr && !project->ProjektUUID.isEmpty()) {
        key = project->ProjektUUID;
    } else {
        // The project's name may be stored with or without its folder.
        const QString name = Platform::ExtractFileName(Platform::NormalizePath(projectFileName));
        const QString ext = Platform::ExtractFileExt(name);
        key = name.left(name.size() - ext.size());
    }
    const QString folder = Platform::IncludeTrailingSeparator(DataRoot) + QStringLiteral("Multimedia/files_") + key;
    if (create)
        Platform::ForceDirectories(folder);
    return folder;
}

namespace {

// A-Z lowered, every other character kept.
QString lowerAscii(const QString& text) {
    // Works on a copy; "ŻUK.JPG" becomes "Żuk.jpg", since only the plain Latin capitals move by
    // 32.
    QString out = text;
    for (QChar& c : out)
        if (c >= 'A' && c <= 'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

// "local_a.jpg" with 2 gives "local_a (2).jpg".
QString numbered(const QString& path, int n) {
    const QString ext = Platform::ExtractFileExt(path);
    return path.left(path.size() - ext.size()) + QStringLiteral(" (%1)").arg(n) + ext;
}

}  // namespace

QString CopyPhotoToProjectFolder(const QString& source, const QString& folder, bool* copyFailed) {
    // Cleared first, so that every early return below reports no failed copy.
    if (copyFailed)
        *copyFailed = false;
    // A photo that is no regular file is told, and never copied.
    if (source.isEmpty() || !NamedFileReadable(source, kLargestPictureFile))
        return QString();
    if (!Platform::DirectoryExists(folder))
        return source;
    // Only the file name is lowered: the folder must keep its own spelling
    // on a case-sensitive file system.
    const QString target = Platform::NormalizePath(Platform::IncludeTrailingSeparator(folder) + LocalPhotoPrefix +
                                                   lowerAscii(Platform::ExtractFileName(Platform::NormalizePath(source))));
    const auto copyTo = [&](const QString& candidate) {
        if (!CopyFileTo(source, candidate, false)) {
            if (copyFailed)
                *copyFailed = true;
            return source;
        }
        return Platform::ExtractFileName(candidate);
    };
    if (!QFileInfo::exists(target))
        return copyTo(target);
    if (SameFileSize(source, target))
        return Platform::ExtractFileName(target);
    // Counting starts at 2 because the plain name stands for the first copy. When all 29 numbered
    // names are taken the source path is returned and copyFailed stays false, as no copy was
    // tried.
    for (int n = 2; n <= 30; ++n) {
        const QString candidate = numbered(target, n);
        if (!QFileInfo::exists(candidate))
            return copyTo(candidate);
    }
    return source;
}
