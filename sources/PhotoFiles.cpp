// Photo files of the genealogy model: "[#]" paths below the database's
// multimedia folder, and pictures named by internet address, kept as local
// copies in the photo cache after the user agrees to download them.
#include "core/ImageHelpers.h"
#include "core/LangManager.h"
#include "core/Miniatury.h"
#include "core/OnlineHelpers.h"
#include "platform/MessageService.h"
#include "platform/Paths.h"
#include "sources/VK_Baza.h"

namespace {

enum DownloadAnswer { AnswerYes = 100, AnswerYesToAll = 101, AnswerNo = 102, AnswerNoToAll = 103 };

// The extension of an address's last path part with its dot (".jpg"), ""
// when it has none. Only letters and digits count, so the cached name is
// always a plain file name.
QString addressExtension(const QString& address) {
    const qsizetype dot = address.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString extension = address.mid(dot);
    for (qsizetype i = 1; i < extension.size(); ++i)
        if (!extension[i].isLetterOrNumber())
            return QString();
    return extension;
}

}  // namespace

QString VK_Baza::GetPhotoFile(int mediaId, bool mayDownload) {
    const VK_Miltimedia* media = FindMedia(mediaId);
    if (!media)
        return QString();
    const QString address = media->Plik;
    if (!PobieranieWlaczone || !IsInternetAddress(address) || !mayDownload || FolderZdjec.isEmpty())
        return address;
    const QString extension = addressExtension(address);
    if (extension.size() != 4 && extension.size() != 5)
        return address;
    // Named by the database and the address: two databases never share a copy.
    const QString cached =
        Platform::IncludeTrailingSeparator(FolderZdjec) + GetTextMD5(PlikBazy + address) + extension;
    if (Platform::FileExists(cached))
        return cached;

    bool download = TakNaWszystkie;
    if (!download) {
        switch (AskDownloadPhoto(address)) {
        case AnswerYes:
            download = true;
            break;
        case AnswerYesToAll:
            download = true;
            TakNaWszystkie = true;
            break;
        case AnswerNoToAll:
            PobieranieWlaczone = false;
            break;
        default:
            break;
        }
    }
    if (download && DownloadToFile(address, cached, true) && Platform::FileExists(cached))
        return cached;
    return address;
}

int VK_Baza::AskDownloadPhoto(const QString& address) {
    // Blanks around single slashes let a long address wrap in the box.
    QString shown = address;
    shown.replace(QLatin1String("/"), QLatin1String(" / "));
    shown.replace(QLatin1String(" /  / "), QLatin1String("//"));
    const int choice = Msg::TaskChoice(GetText(QStringLiteral("MSG_POBIERANIE_ZDJEC")),
                                       GetText(QStringLiteral("MSG_POBRAC_ZDJECIE")) + QStringLiteral("\n\n") + shown,
                                       {GetText(QStringLiteral("BUTTON_TAK")),
                                        GetText(QStringLiteral("BUTTON_TAK_NA_WSZYSTKIE")),
                                        GetText(QStringLiteral("BUTTON_NIE")),
                                        GetText(QStringLiteral("BUTTON_NIE_NA_WSZYSTKIE"))});
    return choice >= 0 && choice <= 3 ? AnswerYes + choice : -1;
}

QString VK_Baza::ResolveMediaPath(const QString& storedPath) const {
    if (!storedPath.startsWith(QLatin1String("[#]")))
        return storedPath;
    QString rest = storedPath.mid(4);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return Platform::ExtractFilePath(OtwartyPlik) + QStringLiteral("multimedia/") + rest;
}
