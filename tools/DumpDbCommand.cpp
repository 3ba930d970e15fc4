// relavo-dev dump-db FILE: loads a Kinmara database file into the family
// database as the relatives-tree run does and prints it as JSON (persons,
// unions with children and ceremonies, a count per record kind).
#include <QTextStream>

#include "database/DatabaseDump.h"
#include "database/DatabaseGlobals.h"
#include "database/TDM.h"
#include "platform/MessageService.h"
#include "tools/Commands.h"

namespace {

int runDumpDb(const QStringList& args) {
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: relavo-dev dump-db FILE\n";
        return 2;
    }
    InitializeDevStartup();
    // Messages go to the error stream instead of boxes.
    const Msg::Answerer previous = Msg::SetAnswerer([&err](const Msg::Request& request) {
        err << request.text << "\n";
        return Msg::Reply{Msg::Ok, QString()};
    });
    gAktualnaBaza = &gBazaGlobalna;
    gBazaGlobalna.ZGedcom = false;
    const bool loaded = DM.LoadDatabase(gBazaGlobalna, args[0]);
    Msg::SetAnswerer(previous);
    if (!loaded)
        return 1;
    QTextStream(stdout) << QString::fromUtf8(DatabaseToJson(gBazaGlobalna));
    return 0;
}

const DevCommandRegistration registration("dump-db", "FILE  (a Kinmara database loaded into the family database, as JSON)",
                                          runDumpDb);

}  // namespace
