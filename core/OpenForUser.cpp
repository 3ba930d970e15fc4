#include "core/OpenForUser.h"

#include <QFileInfo>

#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/Shell.h"

bool OpenForUser(const QString& pathOrUrl) {
    const bool address = Platform::IsAddress(pathOrUrl);
    if (!address && !QFileInfo::exists(pathOrUrl)) {
        Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_PLIK_NIE_ISTNIEJE"), pathOrUrl));
        return false;
    }
    const auto tell = [address, pathOrUrl] {
        Msg::ShowError(LangManager().FormatText(
            address ? QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_ADRESU") : QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_PLIKU"),
            pathOrUrl));
    };
    // An opener that gives up while the program goes on is told then.
    if (Platform::ShellOpen(pathOrUrl, tell))
        return true;
    tell();
    return false;
}
