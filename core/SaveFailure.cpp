#include "core/SaveFailure.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <initializer_list>

#include "core/LangManager.h"
#include "platform/MessageService.h"

namespace {
// True when the writer's error is the system's text of one of the codes
// (Qt's file errors are qt_error_string of the call's errno).
bool isSystemError(const QString& writerError, std::initializer_list<int> codes) {
    const QString text = writerError.trimmed();
    for (const int code : codes)
        if (!text.isEmpty() && text == qt_error_string(code))
            return true;
    return false;
}
}  // namespace

QString SaveFailureReason(const QString& path, const QString& writerError) {
    // A link is written where it leads: the reason is that place's.
    const QFileInfo named(path);
    const QFileInfo target(named.isSymLink() ? named.symLinkTarget() : path);
    const QFileInfo folder(target.absolutePath());
    const QString folderPath = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (isSystemError(writerError, {ENOSPC, EDQUOT, EFBIG}))
        return GetText(QStringLiteral("ZAPIS_POWOD_BRAK_MIEJSCA"));
    if (!folder.isDir())
        return LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_BRAK_FOLDERU"), folderPath);
    if (target.isDir() || !folder.isWritable() || (target.exists() && !target.isWritable()) ||
        isSystemError(writerError, {EACCES, EPERM, EROFS}))
        return LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_BRAK_UPRAWNIEN"), folderPath);
    return GetText(QStringLiteral("ZAPIS_POWOD_NIEZNANY"));
}

QString SaveFailureMessage(const QString& path, const QString& writerError, const QString& headingKey) {
    return LangManager().FormatText(headingKey, path) + QStringLiteral("\r\n\r\n") +
           SaveFailureReason(path, writerError);
}

void TellSaveFailed(const QString& path, const QString& writerError, const QString& headingKey) {
    Msg::ShowError(SaveFailureMessage(path, writerError, headingKey));
}
