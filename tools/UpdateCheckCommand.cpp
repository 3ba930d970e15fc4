// relavo-dev update-check [CODE VERSION]: asks the update server (the
// maker's, or QUORVANE_SERVER_URL) as the edition CODE (ZT) of VERSION (the
// edition's own) would, and prints the addresses and the answer. Nothing is
// scheduled: no settings file is written.
#include <QTextStream>

#include "core/Globals.h"
#include "projects/UpdateCheck.h"
#include "tools/Commands.h"

namespace {

int runUpdateCheck(const QStringList& args) {
    QTextStream out(stdout);
    InitializeDevStartup();
    if (args.size() >= 1)
        ProductCode = args.at(0).toUpper();
    if (args.size() >= 2)
        ProgramVersion = args.at(1);
    SettingsIniPath.clear();  // the probe never moves the schedule
    out << "check: " << UpdateCheckUrl().toString() << "\n";
    out << "page: " << UpdatePageUrl().toString() << "\n";
    const bool newer = CheckForNewVersion();
    out << (newer ? "another version is available\n" : "no other version reported\n");
    return 0;
}

const DevCommandRegistration registration("update-check",
                                          "[CODE VERSION]  (asks the update server as that edition would)",
                                          runUpdateCheck);

}  // namespace
