/*
 * Builds the file path and web addresses of the help menu from the running edition's settings and
 * hands them to OpenForUser.
 */
#include "projects/Help.h"

#include "core/Globals.h"
#include "core/LangManager.h"
#include "core/OpenForUser.h"
#include "platform/Paths.h"

QString HelpFilePath() {
    return Platform::IncludeTrailingSeparator(ProgramFolder) + QStringLiteral("help_") + ProductCode +
           QStringLiteral(".pdf");
}

namespace {
QString editionSite() {
    // The host name comes from the language texts, so both web addresses depend on the edition and
    // on a text that holds no scheme.
    return QStringLiteral("https://") + GetText(IsEditionYV() ? QStringLiteral("PROGRAM_NAME_WWW_YV")
                                                                : QStringLiteral("PROGRAM_NAME_WWW_ZT"));
}
}  // namespace

QString OnlineHelpUrl() { return editionSite() + QStringLiteral("/pomoc"); }

QString VideoTutorialUrl() { return editionSite() + QStringLiteral("/poradnik"); }

void OpenHelpFile() { OpenForUser(HelpFilePath()); }

void OpenOnlineHelp() { OpenForUser(OnlineHelpUrl()); }

void OpenVideoTutorial() { OpenForUser(VideoTutorialUrl()); }
