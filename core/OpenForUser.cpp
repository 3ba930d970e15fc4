/*
 * Checks a local path, then hands the path or address to the system's opener and turns a failure
 * into one translated message naming it. The same lambda reports a refusal at once and, passed to
 * the opener, a later one.
 */
#include "core/OpenForUser.h"

#include <QFileInfo>

#include "core/LangManager.h"
#include "platform/MessageService.h"
#include "platform/Shell.h"

bool OpenForUser(const QString& pathOrUrl) {
    const bool address = Platform::IsAddress(pathOrUrl);
    // An address has no file on disk to look for, so only a path is tested here.
    if (!address && !QFileInfo::exists(pathOrUrl)) {
        Msg::ShowError(LangManager().FormatText(QStringLiteral("MSG_PLIK_NIE_ISTNIEJE"), pathOrUrl));
        return false;
    }
    // Captures copies, not references: the opener may call this after OpenForUser has returned.
    const auto tell = [address, pathOrUrl](Platform::ShellOpenFailure what) {
        QString key;
        switch (what) {
        case Platform::ShellOpenFailure::NotOpened:
            key = address ? QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_ADRESU") : QStringLiteral("MSG_NIE_MOZNA_OTWORZYC_PLIKU");
            break;
        case Platform::ShellOpenFailure::ProgramNotStarted:
            key = address ? QStringLiteral("MSG_PROGRAM_ADRESU_NIE_URUCHOMIL_SIE")
                          : QStringLiteral("MSG_PROGRAM_PLIKU_NIE_URUCHOMIL_SIE");
            break;
        case Platform::ShellOpenFailure::Unexplained:
            key = address ? QStringLiteral("MSG_ADRES_NIE_OTWORZYL_SIE") : QStringLiteral("MSG_PLIK_NIE_OTWORZYL_SIE");
            break;
        }
        Msg::ShowError(LangManager().FormatText(key, pathOrUrl));
    };
    // An opener that gives up while the program goes on is told then.
    if (Platform::ShellOpen(pathOrUrl, tell))
        return true;
    // The opener refused at once, so the message is shown before false is returned.
    tell(Platform::ShellOpenFailure::NotOpened);
    return false;
}
