#include "core/SaveFailure.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "core/LangManager.h"
#include "platform/Accounts.h"
#include "platform/MessageService.h"
#include "platform/SavePlace.h"

namespace {

// The nearest of `path` and the folders above it that is there, when it
// is no folder (a file, or a link to one); "" otherwise.
QString fileInPlaceOfFolder(const QString& path) {
    QString at = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    for (;;) {
        const QFileInfo entry(at);
        if (entry.exists())
            return entry.isDir() ? QString() : at;
        const QString above = entry.absolutePath();
        if (above == at)
            return QString();
        at = above;
    }
}

// Why a save did not follow the link `stop`: the link named, and what the
// user can do - remove it where he may, else choose another folder, told
// whose it is; his own link that led there he may change.
QString refusedLinkReason(const Platform::LinkStop& stop) {
    const QString link = QDir::toNativeSeparators(stop.link);
    QString told = stop.removable ? LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_OBCE_DOWIAZANIE"), link)
                                  : LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_DOWIAZANIE_INNEGO"), link,
                                                             Platform::AccountName(stop.owner));
    if (!stop.ownLinkBefore.isEmpty())
        told += ' ' + LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_TWOJE_DOWIAZANIE"),
                                               QDir::toNativeSeparators(stop.ownLinkBefore));
    return told;
}

// The reason of a system error the program can name; "" for any other.
// A folder's refusal names the folder alone: no file is involved.
QString knownReason(const QString& path, int systemError, bool folder) {
    // A link is written where it leads: the folder named is that place's.
    const QFileInfo named(path);
    const QFileInfo target(named.isSymLink() ? named.symLinkTarget() : path);
    const QString folderPath = QDir::toNativeSeparators(QFileInfo(target.absolutePath()).absoluteFilePath());
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return GetText(QStringLiteral("ZAPIS_POWOD_BRAK_MIEJSCA"));
    case ENOTDIR: {
        // A file where a folder of the path should be is named as a file:
        // "missing" would send the user looking for a folder that is there.
        const QString file = fileInPlaceOfFolder(folder ? path : target.absolutePath());
        if (!file.isEmpty())
            return LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_PLIK_ZAMIAST_FOLDERU"),
                                            QDir::toNativeSeparators(file));
        [[fallthrough]];
    }
    case ENOENT: {
        // A link whose target is missing (a disk not mounted) is named with
        // where it leads: the folder it stands in is there.
        const Platform::LinkStop stop = Platform::LinkStopOn(path);
        if (stop.kind == Platform::LinkStop::Kind::Dangling)
            return LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_DOWIAZANIE_DONIKAD"),
                                            QDir::toNativeSeparators(stop.link), stop.target);
        return LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_BRAK_FOLDERU"), folderPath);
    }
    case EACCES:
    case EPERM: {
        // A link a save does not follow is named: the folder is not the cause.
        const Platform::LinkStop stop = Platform::LinkStopOn(path);
        if (stop.kind == Platform::LinkStop::Kind::Refused)
            return refusedLinkReason(stop);
        [[fallthrough]];
    }
    case EISDIR:
        return LangManager().FormatText(folder ? QStringLiteral("ZAPIS_POWOD_BRAK_UPRAWNIEN_FOLDER")
                                               : QStringLiteral("ZAPIS_POWOD_BRAK_UPRAWNIEN"),
                                        folderPath);
    case EROFS:
        return LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_TYLKO_DO_ODCZYTU"), folderPath);
    case ENOTSUP:  // rights the disk would not give (KeptAttributes::GiveTo)
        return LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_PRAWA_ODMOWIONE"), folderPath);
    case ETXTBSY:
        return GetText(QStringLiteral("ZAPIS_POWOD_PLIK_W_UZYCIU"));
    case ESTALE:
        return LangManager().FormatText(QStringLiteral("ZAPIS_POWOD_FOLDER_ZAMIENIONY"), folderPath);
    case EIO:
        return GetText(QStringLiteral("ZAPIS_POWOD_BLAD_DYSKU"));
    case ELOOP:
        return GetText(QStringLiteral("ZAPIS_POWOD_ZA_DUZO_DOWIAZAN"));
    default:
        return QString();
    }
}

}  // namespace

QString SaveFailureReason(const QString& path, int systemError) {
    const QString reason = knownReason(path, systemError, false);
    return reason.isEmpty() ? GetText(QStringLiteral("ZAPIS_POWOD_NIEZNANY")) : reason;
}

QString FolderFailureReason(const QString& folder, int systemError) { return knownReason(folder, systemError, true); }

QString SaveFailureMessage(const QString& path, int systemError, const QString& headingKey) {
    return LangManager().FormatText(headingKey, path) + QStringLiteral("\r\n\r\n") +
           SaveFailureReason(path, systemError);
}

void TellSaveFailed(const QString& path, int systemError, const QString& headingKey) {
    Msg::ShowError(SaveFailureMessage(path, systemError, headingKey));
}
