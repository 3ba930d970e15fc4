#include "projects/Help.h"

#include "core/Globals.h"
#include "core/LangManager.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

QString HelpFilePath() { return Platform::IncludeTrailingSeparator(ProgramFolder) + QStringLiteral("help.pdf"); }

QString OnlineHelpUrl() {
    const QString site = GetText(IsEditionYV() ? QStringLiteral("PROGRAM_NAME_WWW_YV")
                                               : QStringLiteral("PROGRAM_NAME_WWW_ZT"));
    return QStringLiteral("https://") + site + QStringLiteral("/pomoc");
}

void OpenHelpFile() { Platform::ShellOpen(HelpFilePath()); }

void OpenOnlineHelp() { Platform::ShellOpen(OnlineHelpUrl()); }
