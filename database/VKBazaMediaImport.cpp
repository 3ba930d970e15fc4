/*
 * Settles the path a new photo record stores and copies the media file where that is wanted.
 * ImportMediaFile first fills in the defaults, then returns the source path early in the cases
 * without a copy, and only then searches for a free or identical target name. The two helpers
 * serve that search.
 */
#include <QFileInfo>

#include "core/Globals.h"
#include "core/OnlineHelpers.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "database/MediaImportSettings.h"
#include "database/VKBaza.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"

namespace {

// Names " (2)" .. " (30)" are tried for a different file of the same name.
constexpr int kLastNumberedName = 30;

// The size comparison comes first, so files of different length are not hashed. An empty digest
// counts as no match; otherwise two empty results would pass as equal files.
bool sameContent(const QString& a, const QString& b) {
    if (!SameFileSize(a, b))
        return false;
    const QString digest = FileSha256Hex(a);
    return !digest.isEmpty() && digest == FileSha256Hex(b);
}

// "name (n).ext" beside "name.ext".
QString numberedName(const QString& name, int n) {
    // Only the last dot counts: with n = 2, "a.b.jpg" gives "a.b (2).jpg" and "scan" gives "scan
    // (2)".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

}  // namespace

QString VKBaza::ImportMediaFile(const QString& sourcePath, int copyMode, const QString& folder,
                                const QString& newName, bool showMessages) {
    if (copyMode == -1)
        copyMode = gTrybKopiowaniaMultimediow;
    const QString mediaFolder = folder.isEmpty() ? gFolderMultimediow : folder;
    // Tested before the question below, so no box appears when the folder does not exist.
    if (copyMode == 1 || sourcePath.isEmpty() || !Platform::DirectoryExists(mediaFolder))
        return sourcePath;
    if (copyMode == 2) {
        // Without boxes nobody can agree to the copy.
        if (!showMessages)
            return sourcePath;
        const QString question = sourcePath + QStringLiteral("\r\n\r\n") + GetResourceText(268) +
                                 QStringLiteral(" [") + mediaFolder + QLatin1Char(']');
        if (Msg::AskYesNo(question) != Msg::Yes)
            return sourcePath;
    }

    const QString base = Platform::IncludeTrailingSeparator(Platform::NormalizePath(mediaFolder));
    const QString name = newName.isEmpty() ? Platform::ExtractFileName(sourcePath) : newName;
    // File names are case-sensitive here: only the name is lower-cased, the
    // folder is kept as the user has it.
    QString target = base + name.toLower();
    // The content check stands before the limit check, so an existing " (30)" is still compared;
    // at n = 31 the search then gives up with an empty path.
    for (int n = 2; QFileInfo::exists(target); ++n) {
        if (sameContent(sourcePath, target))
            return target;
        if (n > kLastNumberedName)
            return QString();
        target = base + numberedName(name, n);
    }
    if (!CopyFileTo(sourcePath, target, true)) {
        if (showMessages)
            Msg::ShowError(GetResourceText(267) + mediaFolder + QStringLiteral(" [") + sourcePath +
                           QLatin1Char(']'));
        return QString();
    }
    return target;
}
